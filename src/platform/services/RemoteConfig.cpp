#include "platform/services/RemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/Storage.h"

namespace engine {

RemoteConfig::RemoteConfig(Storage& storage, std::string cacheName, std::string url,
                           std::chrono::milliseconds timeout)
    : storage_(storage), cacheName_(std::move(cacheName)), url_(std::move(url)), timeout_(timeout) {}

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
    if (!text) return answer;
    JsonParseResult cached = Json::parse(*text);
    if (!cached.ok() || !cached.value.isObject()) {
        Log::error("remote configuration cache " + cacheName_ + " is unreadable; using the defaults");
        return answer;
    }
    answer.origin = Origin::Cached;
    answer.values = std::move(cached.value);
    return answer;
}

Routine RemoteConfig::fetch(Scene& scene, Answer& answer) {
    if (url_.empty()) {
        answer = fromCache("offline");
        co_return;
    }
    WebRequest request = WebRequest::get(url_);
    request.setTimeout(timeout_);
    co_await request.send(scene);
    if (request.result() != WebResult::Success) {
        answer = fromCache(std::string(engine::toString(request.result())) + ": " + request.error());
        co_return;
    }
    JsonParseResult parsed = Json::parse(request.text());
    if (!parsed.ok() || !parsed.value.isObject()) {
        answer = fromCache("the server's configuration is not a JSON object" +
                           (parsed.ok() ? std::string() : ": " + parsed.error));
        co_return;
    }
    if (IoResult written = storage_.writeAtomic(cacheName_, parsed.value.dump(2)); !written)
        Log::warning("remote configuration not cached: " + written.error);
    answer.origin = Origin::Remote;
    answer.values = std::move(parsed.value);
    answer.error.clear();
}

}  // namespace engine
