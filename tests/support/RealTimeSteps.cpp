/*
 * Bounds a scene's stepping by the wall clock, using a predicate that also watches a deadline.
 */
#include "support/RealTimeSteps.h"

#include <thread>

#include "platform/core/Scene.h"

namespace zarnikel::testing {

bool runUntilWithin(engine::Scene& scene, const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    bool timedOut = false;
    scene.runUntil(
        [&] {
            // Tested before the deadline, so work that finishes on the last frame still counts as
            // done.
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) {
                // Returning true is what ends runUntil, so this flag tells giving up from success.
                timedOut = true;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return false;
        },
        1e9);
    return !timedOut;
}

}  // namespace zarnikel::testing
