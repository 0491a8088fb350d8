#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace zarnikel::testing {

namespace {

// The comparison is case-sensitive: ".PNG" falls through to the generic binary type.
std::string contentTypeOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".txt") return "text/plain";
    if (ext == ".json") return "application/json";
    if (ext == ".xml") return "text/xml";
    if (ext == ".png") return "image/png";
    if (ext == ".html") return "text/html";
    return "application/octet-stream";
}

// Only paths that stay inside the served folder.
bool safeRelative(const std::filesystem::path& relative) {
    // Works on whole path components: "a..b" passes, while "a/../b" is refused even though it
    // would end inside the folder.
    for (const auto& part : relative)
        if (part == ".." || part.string().find('\0') != std::string::npos) return false;
    return true;
}

}  // namespace

struct LoopbackServer::Impl {
    std::filesystem::path root;
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    std::atomic<bool> loopEnded{false};

    // Guards routes and hits, which the test may touch while requests are being answered.
    mutable std::mutex mutex;
    std::map<std::string, Handler> routes;
    std::map<std::string, int> hits;

    void answer(const httplib::Request& req, httplib::Response& res) {
        LoopbackRequest request;
        request.path = req.path;
        for (const auto& [key, value] : req.params) request.query.emplace(key, value);
        for (const auto& [key, value] : req.headers) request.headers.emplace(key, value);

        // Copied under the lock and called after it is released, so a handler may itself call
        // route or hits without deadlock, and a slow one does not block other requests.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Counted before the lookup, so requests that end in a 404 count too. The key is the
            // path without its query.
            ++hits[req.path];
            auto it = routes.find(req.path);
            if (it != routes.end()) handler = it->second;
        }
        LoopbackReply reply;
        if (handler) {
            reply = handler(request);
        } else if (!serveFile(req.path, reply)) {
            reply.status = 404;
            reply.body = "not found: " + req.path;
        }

        const auto until = std::chrono::steady_clock::now() + reply.delay;
        // Sleeps in 5 ms slices so that a long delay ends soon after the server is told to stop.
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));

        if (!reply.location.empty()) {
            // A status in the 300s is kept and any other becomes 302, so a reply left at 200 still
            // redirects. The body and extra headers are not sent.
            res.set_redirect(reply.location, reply.status >= 300 && reply.status < 400 ? reply.status : 302);
            return;
        }
        res.status = reply.status;
        for (const auto& [name, value] : reply.headers) res.set_header(name, value);
        if (reply.stream) {
            auto pieces = reply.stream;
            const auto pace = reply.pace;
            // The provider runs after this function has returned, when reply is gone, so it holds
            // its own copies of the producer and the pace.
            res.set_chunked_content_provider(reply.contentType, [this, pieces, pace](size_t, httplib::DataSink& sink) {
                std::string piece;
                // The producer returns false when it has no more pieces, which ends the body
                // normally.
                if (stopping || !pieces(piece)) {
                    sink.done();
                    return true;
                }
                const auto until = std::chrono::steady_clock::now() + pace;
                while (!stopping && std::chrono::steady_clock::now() < until)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                // Returning false makes the library abandon the transfer, here on a stop or a
                // failed write.
                return !stopping && sink.write(piece.data(), piece.size());
            });
            return;
        }
        res.set_content(reply.body, reply.contentType);
    }

    bool serveFile(const std::string& urlPath, LoopbackReply& reply) const {
        // Drops the leading slash; joining an absolute path to root would discard root. A request
        // for "/" becomes empty and is not served.
        std::filesystem::path relative = std::filesystem::path(urlPath).relative_path();
        if (relative.empty() || !safeRelative(relative)) return false;
        const std::filesystem::path file = root / relative;
        std::error_code ec;
        // The overload with an error code reports a missing file as false and does not throw.
        if (!std::filesystem::is_regular_file(file, ec)) return false;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        reply.body = content.str();
        reply.contentType = contentTypeOf(file);
        return true;
    }
};

LoopbackServer::LoopbackServer(std::filesystem::path root) : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(root);
    // The Impl keeps one heap address, so the callbacks can hold a raw pointer until the
    // destructor has joined the thread.
    Impl* impl = impl_.get();
    // One pattern takes every GET path and answer looks the route up itself, so routes can be
    // added or replaced while the server runs.
    impl_->server.Get(".*", [impl](const httplib::Request& req, httplib::Response& res) { impl->answer(req, res); });
    // The system picks a free port, so servers in tests that run side by side do not collide.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("loopback server: cannot bind a port");
    // The socket already listens: requests made before the loop starts wait in its backlog.
    impl_->thread = std::thread([impl] {
        impl->server.listen_after_bind();
        impl->loopEnded = true;
    });
}

LoopbackServer::~LoopbackServer() {
    // Raised before stop, so that replies still waiting out a delay or a pace give up and do not
    // hold up the join.
    impl_->stopping = true;
    // The server's stop only closes a loop that already runs: a stop that comes before the
    // thread reaches it is lost, so it is asked again until the loop has ended.
    while (!impl_->loopEnded) {
        impl_->server.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (impl_->thread.joinable()) impl_->thread.join();
}

std::filesystem::path LoopbackServer::fixturesRoot() { return std::filesystem::path(ZARNIKEL_FIXTURES_DIR) / "server"; }

int LoopbackServer::port() const { return impl_->port; }

std::string LoopbackServer::url(const std::string& path) const {
    // The path is appended as it is, so it needs its own leading slash.
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

void LoopbackServer::route(const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[path] = std::move(handler);
}

void LoopbackServer::route(const std::string& path, LoopbackReply reply) {
    route(path, [reply](const LoopbackRequest&) { return reply; });
}

int LoopbackServer::hits(const std::string& path) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->hits.find(path);
    return it == impl_->hits.end() ? 0 : it->second;
}

std::string LoopbackServer::closedPortUrl(const std::string& path) {
    // Bind a port, then let it go: nothing listens there for the test's short life.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the kernel for a free one, and getsockname then reads back which it chose.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    // Reached when any of the socket calls failed, since port is set only if all succeed.
    if (port == 0) port = 9;  // discard: closed on any test machine
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace zarnikel::testing
