#pragma once

#include <chrono>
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

    // `url` empty: no server (offline). The cache is `cacheName` in `storage`.
    RemoteConfig(Storage& storage, std::string cacheName, std::string url,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30));

    // One fetch. The answer is handed to `answer` on the main thread; a server
    // reply that is not a JSON object is not used and does not touch the cache.
    Routine fetch(Scene& scene, Answer& answer);

    static const char* toString(Origin origin);

private:
    Answer fromCache(std::string why) const;

    Storage& storage_;
    std::string cacheName_;
    std::string url_;
    std::chrono::milliseconds timeout_;
};

}  // namespace engine
