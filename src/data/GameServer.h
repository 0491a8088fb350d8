#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/WebRequest.h"

// The game server as the downloads see it: a host (scheme, host and port,
// no trailing slash) and the limit of one call. An empty host means there is
// no server: the game runs on its built-in content and every call fails at
// once, without touching the network.
class GameServer {
public:
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{30000};
    // Every reply of the game server (level documents, texts, the week, the
    // shop) is a few hundred kilobytes at most; a larger one is refused.
    static constexpr std::uint64_t MAX_REPLY_BYTES = 4ull << 20;

    GameServer() = default;
    explicit GameServer(std::string host, std::chrono::milliseconds timeout = DEFAULT_TIMEOUT)
        : host_(std::move(host)), timeout_(timeout) {}
    // The host configured for this run (Constants_quilmar::serverHost).
    static GameServer configured();

    bool offline() const { return host_.empty(); }
    const std::string& host() const { return host_; }
    // The host followed by `path`; empty (a call that fails at once) offline
    // or when `path` does not start with "/".
    std::string url(std::string_view path) const;
    // A GET of the path (and query, e.g. "?id=3"), its time and size limits set.
    engine::WebRequest get(std::string_view path, std::string_view query = {}) const;

    static constexpr const char* OFFLINE_ERROR = "no game server configured (offline)";

private:
    std::string host_;
    std::chrono::milliseconds timeout_ = DEFAULT_TIMEOUT;
};

// One call to the game server, awaited in a routine:
//
//   ServerCall call(server, Constants_quilmar::PATH_ONLINE_SHOP);
//   co_await call.send(scene());
//   if (!call.ok()) ...
//
// Offline, it ends at once as failed with GameServer::OFFLINE_ERROR.
class ServerCall {
public:
    ServerCall(const GameServer& server, std::string_view path, std::string_view query = {});

    engine::WaitAwaiter send(engine::Scene& scene);
    bool ok() const;                  // a reply with a success status
    // How the call ended: offline counts as a connection error. Nothing here
    // tries again; each caller decides.
    engine::WebResult result() const;
    long responseCode() const;  // the HTTP status; 0 when no reply came
    const std::string& text() const;  // the body ("" when offline)
    std::string error() const;        // what went wrong, for the log
    // For a text download: empty when the call succeeded and the server did
    // not answer "Error"; otherwise what went wrong, for the log.
    std::string textRefusal() const;
    const std::string& url() const { return url_; }

private:
    bool offline_;
    std::string url_;
    engine::WebRequest request_;
};
