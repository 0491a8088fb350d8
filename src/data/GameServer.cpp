/*
 * Turns a path into a size- and time-limited request, and wraps one such request in a ServerCall.
 * The call notes at construction whether the server was offline, and its accessors test that flag
 * before they read the request.
 */
#include "data/GameServer.h"

#include "board/Constants_quilmar.h"

GameServer GameServer::configured() { return GameServer(Constants_quilmar::serverHost()); }

std::string GameServer::url(std::string_view path) const {
    if (offline() || !path.starts_with('/')) return {};
    return host_ + std::string(path);
}

engine::WebRequest GameServer::get(std::string_view path, std::string_view query) const {
    // The query is added only to a real address; otherwise "?id=3" alone would make a non-empty
    // address out of a refused path.
    const std::string address = url(path);
    // No address: the transfer refuses it at once, as a connection error.
    engine::WebRequest request = engine::WebRequest::get(address.empty() ? address : address + std::string(query));
    request.setTimeout(timeout_);
    request.setMaxBytes(MAX_REPLY_BYTES);
    return request;
}

ServerCall::ServerCall(const GameServer& server, std::string_view path, std::string_view query)
    : offline_(server.offline()), request_(server.get(path, query)) {
    url_ = request_.url();
}

engine::WaitAwaiter ServerCall::send(engine::Scene& scene) {
    // Offline there is nothing to wait for; the next frame is soon enough.
    if (offline_) return engine::nextFrame();
    return request_.send(scene);
}

bool ServerCall::ok() const { return !offline_ && request_.result() == engine::WebResult::Success; }

engine::WebResult ServerCall::result() const {
    return offline_ ? engine::WebResult::ConnectionError : request_.result();
}

long ServerCall::responseCode() const { return offline_ ? 0 : request_.responseCode(); }

const std::string& ServerCall::text() const {
    // The function returns a reference, so the empty text needs an object that outlives the call.
    static const std::string none;
    return offline_ ? none : request_.text();
}

std::string ServerCall::error() const {
    if (offline_) return GameServer::OFFLINE_ERROR;
    if (request_.result() == engine::WebResult::Success) return {};
    return std::string(engine::toString(request_.result())) + ": " + request_.error();
}

std::string ServerCall::textRefusal() const {
    if (!ok()) return error();
    // The match is case-sensitive and covers the whole body, so "Error" anywhere refuses the text.
    // The log message quotes at most the first 200 bytes.
    if (text().find("Error") != std::string::npos) return "the server answered: " + text().substr(0, 200);
    return {};
}
