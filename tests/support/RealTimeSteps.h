#pragma once

#include <chrono>
#include <functional>

namespace engine {
class Scene;
}

namespace zarnikel::testing {

// Steps the scene (scene.runUntil) until `done` holds, for work that really
// runs on other threads (transfers, pool tasks). Between frames it yields the
// CPU for a moment; after `limit` of real time it gives up and answers false,
// so a hung transfer fails its test instead of hanging it.
bool runUntilWithin(engine::Scene& scene, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace zarnikel::testing
