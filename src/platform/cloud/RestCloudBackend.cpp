/*
 * Turns reads, writes and queries of the cloud tree into HTTP requests to the game server. They
 * share one call routine, which fetches a token, sends the request, parses the reply and repeats
 * the request once if the token had expired. Failures come back as outcomes with a text that
 * starts with the error's name. An abort flag, once set, stays set: the running request is asked
 * to stop and later calls return as cancelled.
 */
#include "platform/cloud/RestCloudBackend.h"

#include "platform/net/HttpCall.h"

namespace engine {

namespace {

// The server's error: {"error": "Name: text"} for the tree, {"error": {"name", "message"}} for accounts.
std::string errorText(const Json& body, const std::string& fallback) {
    const Json error = body.get("error");
    if (error.isString()) return error.asString();
    if (error.isObject()) return error.getString("name") + ": " + error.getString("message");
    return fallback;
}

}  // namespace

// Trailing slashes are dropped because the addresses below add one before the path.
RestCloudBackend::RestCloudBackend(std::string baseUrl, TokenSource tokens) : baseUrl_(std::move(baseUrl)), tokens_(std::move(tokens)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

RestCloudBackend::Reply RestCloudBackend::call(const std::string& method, const std::string& address, const std::string& body) {
    Reply reply;
    // The second round happens after an expired token and nothing else, so other failures are not
    // sent twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (aborted_) {
            reply.outcome = CloudOutcome::cancelled();
            return reply;
        }
        // The first round takes the token at hand, the second asks for a refreshed one. No token
        // source counts as not signed in.
        const auto token = tokens_ ? tokens_(attempt > 0) : std::nullopt;
        if (!token) {
            reply.outcome = CloudOutcome::failed("NotSignedIn: sign in first");
            return reply;
        }
        HttpCallOrder order;
        order.method = method;
        order.url = address;
        order.body = body;
        order.headers.push_back("Authorization: Bearer " + *token);
        order.shouldAbort = [this] { return aborted_.load(); };
        const HttpCallReply http = performHttpCall(order);
        // Tested before the reply is read, so an abort during the request gives cancelled and not
        // a network error. For a write this does not tell whether the server carried it out.
        if (aborted_) {
            reply.outcome = CloudOutcome::cancelled();
            return reply;
        }
        auto parsed = Json::parse(http.body);
        if (http.result == WebResult::Success) {
            if (!parsed.ok()) {
                reply.outcome = CloudOutcome::failed(std::string("Malformed: the server's reply: ") + parsed.error);
                return reply;
            }
            reply.body = std::move(parsed.value);
            // Clears the failure that an expired first round left here.
            reply.outcome = {};
            return reply;
        }
        const std::string error = errorText(parsed.value, http.error);
        reply.outcome = CloudOutcome::failed(http.status == 0 ? "NetworkError: " + error : error);
        // rfind with position 0 tests for a prefix. A 401 with "TokenExpired: ..." goes round
        // again, while a 401 with another name returns at once.
        if (http.status != 401 || error.rfind("TokenExpired", 0) != 0) return reply;
    }
    // Reached when both rounds met an expired token; the reply holds the second failure.
    return reply;
}

CloudValue RestCloudBackend::get(const CloudPath& path) {
    auto reply = call("GET", baseUrl_ + "/" + path.urlEncoded() + ".json", "");
    CloudValue value;
    static_cast<CloudOutcome&>(value) = reply.outcome;
    value.value = std::move(reply.body);
    return value;
}

CloudOutcome RestCloudBackend::put(const CloudPath& path, const Json& value) {
    return call("PUT", baseUrl_ + "/" + path.urlEncoded() + ".json", value.dump()).outcome;
}

CloudOutcome RestCloudBackend::remove(const CloudPath& path) {
    return call("DELETE", baseUrl_ + "/" + path.urlEncoded() + ".json", "").outcome;
}

CloudQueryResult RestCloudBackend::query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                                         std::size_t limitToFirst) {
    // The child's name is sent as a JSON string, quotes included, and then percent-encoded: score
    // becomes %22score%22.
    std::string address = baseUrl_ + "/" + path.urlEncoded() + ".json?orderBy=" + percentEncode(Json(child).dump());
    if (startAt) address += "&startAt=" + percentEncode(startAt->dump());
    address += "&limitToFirst=" + std::to_string(limitToFirst);
    auto reply = call("GET", address, "");
    CloudQueryResult result;
    static_cast<CloudOutcome&>(result) = reply.outcome;
    if (!result.ok()) return result;
    // Null stands for a place with no data and gives a successful result without entries.
    if (!reply.body.isObject() && !reply.body.isNull()) {
        static_cast<CloudOutcome&>(result) = CloudOutcome::failed("Malformed: a query's reply is not an object");
        return result;
    }
    // An object's members have no order of their own on the way: sort them by the same rules.
    for (const auto& key : reply.body.keys()) result.entries.emplace_back(key, reply.body.get(key));
    sortEntriesByChild(result.entries, child);
    // Cut after sorting, so that the first entries in order are the ones kept.
    if (result.entries.size() > limitToFirst) result.entries.resize(limitToFirst);
    return result;
}

}  // namespace engine
