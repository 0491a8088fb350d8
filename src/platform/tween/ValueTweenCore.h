#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

namespace engine::tween::detail {

inline float wrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}

// A value read through a getter when the tween starts and moved to its end
// through a setter. The target's life is checked before every call, so the
// getter and setter may hold plain references to it.
template <class V>
class ValueTweenCore final : public TweenCore {
public:
    ValueTweenCore(TweenTarget target, std::function<V()> getter, std::function<void(V)> setter, V end,
                   float duration)
        : TweenCore(std::move(target)),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          end_(end),
          duration_(duration > 0 ? duration : 0) {}

    double duration() const override { return duration_; }

    // Euler angles: each axis turns the short way round (at most 180 degrees).
    bool shortestAngles = false;

protected:
    void startup() override {
        start_ = getter_ ? getter_() : end_;
        to_ = end_;
        if constexpr (std::is_same_v<V, Vec3>) {
            if (shortestAngles)
                to_ = start_ + Vec3{wrapAngle(end_.x - start_.x), wrapAngle(end_.y - start_.y),
                                    wrapAngle(end_.z - start_.z)};
        }
    }

    void render(float eased) override {
        if (!setter_) return;
        // The ends are set as given, not recomputed, so a finished tween is exact.
        if (eased == 1)
            setter_(end_);
        else if (eased == 0)
            setter_(start_);
        else
            setter_(lerp(start_, to_, eased));
    }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V end_;
    V start_{};
    V to_{};
    float duration_;
};

}  // namespace engine::tween::detail
