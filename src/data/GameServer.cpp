#include "data/GameServer.h"

#include "board/Constants_quilmar.h"

GameServer GameServer::configured() { return GameServer(Constants_quilmar::serverHost()); }

std::string GameServer::url(std::string_view path) const {
    if (offline()) return {};
    return host_ + std::string(path);
}

engine::WebRequest GameServer::get(std::string_view path, std::string_view query) const {
    engine::WebRequest request = engine::WebRequest::get(url(path) + std::string(query));
    request.setTimeout(timeout_);
    request.setMaxBytes(MAX_REPLY_BYTES);
    return request;
}

ServerCall::ServerCall(const GameServer& server, std::string_view path, std::string_view query)
    : offline_(server.offline()), url_(server.url(path) + std::string(query)), request_(server.get(path, query)) {}

engine::WaitAwaiter ServerCall::send(engine::Scene& scene) {
    // Offline there is nothing to wait for; the next frame is soon enough.
    if (offline_) return engine::nextFrame();
    return request_.send(scene);
}

bool ServerCall::ok() const { return !offline_ && request_.result() == engine::WebResult::Success; }

const std::string& ServerCall::text() const {
    static const std::string none;
    return offline_ ? none : request_.text();
}

std::string ServerCall::error() const {
    if (offline_) return GameServer::OFFLINE_ERROR;
    if (request_.result() == engine::WebResult::Success) return {};
    return std::string(engine::toString(request_.result())) + ": " + request_.error();
}
