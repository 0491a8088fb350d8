#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace zarnikel::testing {

struct LoopbackRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
};

struct LoopbackReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain";
    std::string location;             // set: a redirect there (status 302 unless given)
    std::chrono::milliseconds delay{0};  // answer late (cut short when the server stops)
    std::map<std::string, std::string> headers;  // more headers, e.g. Content-Encoding
    // Set: the body is sent chunked, a piece each `pace`, for as long as this
    // gives one (returns true) and the client reads; `body` is not used.
    std::function<bool(std::string& piece)> stream;
    std::chrono::milliseconds pace{0};

    static LoopbackReply text(std::string body, int status = 200) {
        LoopbackReply r;
        r.status = status;
        r.body = std::move(body);
        return r;
    }
    static LoopbackReply bytes(std::string body, std::string contentType) {
        LoopbackReply r = text(std::move(body));
        r.contentType = std::move(contentType);
        return r;
    }
    static LoopbackReply redirect(std::string location, int status = 302) {
        LoopbackReply r;
        r.status = status;
        r.location = std::move(location);
        return r;
    }
    static LoopbackReply streamed(std::function<bool(std::string&)> pieces, std::chrono::milliseconds pace = {}) {
        LoopbackReply r;
        r.stream = std::move(pieces);
        r.pace = pace;
        return r;
    }
    LoopbackReply with(std::string header, std::string value) const {
        LoopbackReply r = *this;
        r.headers[std::move(header)] = std::move(value);
        return r;
    }
    LoopbackReply after(std::chrono::milliseconds wait) const {
        LoopbackReply r = *this;
        r.delay = wait;
        return r;
    }
};

// A real HTTP server on 127.0.0.1 with a free port, for the whole life of the
// object. It serves the files under `root` (by default tests/fixtures/server,
// laid out like the game server) and the routes a test adds, which win over
// files. Everything else is a 404. Routes match the path only; the query is
// handed to the route.
class LoopbackServer {
public:
    using Handler = std::function<LoopbackReply(const LoopbackRequest&)>;

    explicit LoopbackServer(std::filesystem::path root = fixturesRoot());
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    static std::filesystem::path fixturesRoot();

    int port() const;
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "") const;

    void route(const std::string& path, Handler handler);
    void route(const std::string& path, LoopbackReply reply);
    // Requests received for that path (files and routes alike).
    int hits(const std::string& path) const;

    // An address on loopback where nothing listens (a refused connection).
    static std::string closedPortUrl(const std::string& path = "/");

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zarnikel::testing
