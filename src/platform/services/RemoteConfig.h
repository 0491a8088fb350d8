#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Routine.h"
#include "platform/formats/Json.h"

namespace engine {

class Scene;
class Storage;

// Remote configuration: a JSON object of values fetched from an address and
// kept in a cache file, so a start without the network still gets the last
// values the server gave. The caller keeps its own defaults.
class RemoteConfig {
public:
    enum class Origin {
        Default,  // neither the server nor a cache answered: no values
        Cached,   // the server did not answer; the last values it gave
        Remote,   // the server's answer, now also in the cache
    };

    struct Answer {
        Origin origin = Origin::Default;
        Json values = Json::object();
        std::string error;  // why the server's answer was not used; empty for Remote
    };

    // A configuration is a handful of values: anything larger or deeper is
    // refused as it stands, before it is parsed or cached.
    static constexpr std::uint64_t MAX_REPLY_BYTES = 64 * 1024;
    static constexpr std::size_t MAX_DEPTH = 64;

    // The caller's own checks of an answer's values: the reason it cannot be
    // used, or "" when it can. A refused reply is not cached.
    using Validator = std::function<std::string(const Json& values)>;

    // `url` empty: no server (offline). The cache is `cacheName` in `storage`.
    RemoteConfig(Storage& storage, std::string cacheName, std::string url,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30), Validator validate = {});

    // One fetch. The answer is handed to `answer` on the main thread. A server
    // reply that is not a JSON object, is too large or too deep, or that the
    // validator refuses is not used and does not touch the cache; the cache
    // then answers, held to the same checks. The cache keeps the reply's text
    // as it came.
    Routine fetch(Scene& scene, Answer& answer);

    // The reply's text read and checked as above: the values, or why not.
    JsonParseResult read(const std::string& text) const;

    static const char* toString(Origin origin);

private:
    Answer fromCache(std::string why) const;

    Storage& storage_;
    std::string cacheName_;
    std::string url_;
    std::chrono::milliseconds timeout_;
    Validator validate_;
};

}  // namespace engine
