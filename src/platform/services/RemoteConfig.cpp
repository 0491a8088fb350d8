/*
 * Fetches a JSON configuration from a server and falls back on the last cached reply when that
 * does not work out. fetch tries the server first, and its failure branches end in fromCache,
 * which carries the reason into the answer. Server and cache text both pass through read, so they
 * meet the same limits and the same validator.
 */
#include "platform/services/RemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Storage.h"

namespace engine {

RemoteConfig::RemoteConfig(Storage& storage, std::string cacheName, std::string url,
                           std::chrono::milliseconds timeout, Validator validate)
    : storage_(storage),
      cacheName_(std::move(cacheName)),
      url_(std::move(url)),
      timeout_(timeout),
      validate_(std::move(validate)) {}

JsonParseResult RemoteConfig::read(const std::string& text) const {
    JsonParseResult parsed;
    // Size is tested before parsing, so an oversized text costs no parse: 65536 bytes still pass,
    // 65537 do not.
    if (text.size() > MAX_REPLY_BYTES) {
        parsed.error = std::to_string(text.size()) + " bytes, at most " + std::to_string(MAX_REPLY_BYTES);
        return parsed;
    }
    parsed = Json::parse(text, MAX_DEPTH);
    if (parsed.ok() && !parsed.value.isObject()) parsed.error = "not a JSON object";
    if (parsed.ok() && validate_) parsed.error = validate_(parsed.value);
    // A refused text yields an empty object, so values that failed the validator do not leak out
    // beside the error.
    if (!parsed.ok()) parsed.value = Json::object();
    return parsed;
}

const char* RemoteConfig::toString(Origin origin) {
    switch (origin) {
        case Origin::Default: return "defaults";
        case Origin::Cached: return "cache";
        case Origin::Remote: return "server";
    }
    return "?";
}

RemoteConfig::Answer RemoteConfig::fromCache(std::string why) const {
    Answer answer;
    answer.error = std::move(why);
    std::optional<std::string> text = storage_.readText(cacheName_);
    // With no cache the answer keeps its initial state: origin Default, no values, and the reason
    // the server was not used.
    if (!text) return answer;
    JsonParseResult cached = read(*text);
    if (!cached.ok()) {
        Log::error("remote configuration cache " + cacheName_ + " is unusable (" + cached.error +
                   "); using the defaults");
        return answer;
    }
    answer.origin = Origin::Cached;
    answer.values = std::move(cached.value);
    return answer;
}

// The coroutine holds `scene` and `answer` by reference and uses this object after the wait, so
// all three must outlive it.
Routine RemoteConfig::fetch(Scene& scene, Answer& answer) {
    if (url_.empty()) {
        answer = fromCache("offline");
        co_return;
    }
    WebRequest request = WebRequest::get(url_);
    request.setTimeout(timeout_);
    request.setMaxBytes(MAX_REPLY_BYTES);
    co_await request.send(scene);
    if (request.result() != WebResult::Success) {
        answer = fromCache(std::string(engine::toString(request.result())) + ": " + request.error());
        co_return;
    }
    JsonParseResult parsed = read(request.text());
    if (!parsed.ok()) {
        answer = fromCache("the server's configuration is refused: " + parsed.error);
        co_return;
    }
    // The text as it came: it parsed within the limits, so it reads back the same.
    if (IoResult written = storage_.writeAtomic(cacheName_, request.text()); !written)
        Log::warning("remote configuration not cached: " + written.error);
    // Reached even if the cache write failed: that costs only a warning, and the fresh values are
    // still used.
    answer.origin = Origin::Remote;
    answer.values = std::move(parsed.value);
    answer.error.clear();
}

}  // namespace engine
