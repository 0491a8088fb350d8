#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace engine {

// A cheap handle to a running tween (or sequence). Copies refer to the same
// tween; a default handle, or one whose tween has finished, been killed or
// lost its object, is inactive and every call on it does nothing.
//
//   Tween t = tween::scaleTo(transform(), Vec3::zero(), 0.5f).setEase(Ease::InBack).onComplete([this] { hide(); });
//   t.kill();  // stops where it is; kill(true) jumps to the end and fires onComplete
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<tween::detail::TweenCore> core) : core_(core) {}

    Tween& setEase(Ease ease);
    // Seconds before it starts; it reads its start value only then.
    Tween& setDelay(float seconds);
    // Plays `loops` times (-1: for ever, not inside a sequence); the delay is
    // waited once. Completion comes after the last loop.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> action);
    // After every change of the value.
    Tween& onUpdate(std::function<void()> action);

    // Stops the tween where it is; with `complete` it first jumps to the end
    // value and fires onComplete (an endless one ends its current loop).
    void kill(bool complete = false);
    bool isActive() const;
    explicit operator bool() const { return isActive(); }

    // The tween itself, for the engine's own use (sequences).
    std::shared_ptr<tween::detail::TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<tween::detail::TweenCore> core_;
};

}  // namespace engine
