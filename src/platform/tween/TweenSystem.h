#pragma once

#include <memory>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/tween/Tween.h"

namespace engine {

namespace tween::detail {
class TweenCore;
}

// Runs every tween of a scene (`scene.system<TweenSystem>()`), once per frame
// after the late updates, from the scene's clock: a tween's time is the scene
// time since it was made, so it never waits on the real clock and it keeps
// going while its object is inactive. Tweens whose object is destroyed are
// dropped without a further call.
class TweenSystem : public FrameSystem {
public:
    void lateUpdate(Scene& scene) override;
    void objectDestroyed(GameObject& object) override;

    // Starts running a new tween made at scene time `now`.
    Tween add(std::shared_ptr<tween::detail::TweenCore> core, double now);

    // Kills every running tween of that target (matched by address; an
    // object's also covers its transform's), and every sequence holding one.
    // Returns how many were killed.
    int killTweensOf(const void* key, bool complete = false);
    bool isTweening(const void* key) const;
    void killAll(bool complete = false);
    // Running top-level tweens and sequences.
    int activeCount() const;

private:
    template <class Pick>
    int killWhere(Pick pick, bool complete);
    void compact();

    std::vector<std::shared_ptr<tween::detail::TweenCore>> tweens_;
};

}  // namespace engine
