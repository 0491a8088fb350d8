#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/TweenCore.h"

namespace engine {
class RandomSource;
}

namespace engine::tween::detail {

// A path of offsets around the start value: 0 at the beginning and at the end.
using OffsetPath = std::function<Vec3(float share)>;

// Punch: `vibrato` swings, the first reaching the full vector, each later one
// smaller, every other one to the far side scaled by `elasticity`.
OffsetPath punchPath(Vec3 punch, int vibrato, float elasticity);
// Shake: `vibrato` jumps to points up to `strength` away, each roughly opposite
// the last (within `randomness` degrees), shrinking when `fadeOut` is set.
// The points are drawn here, from `random` or, without one, from a fixed seed.
OffsetPath shakePath(Vec3 strength, int vibrato, float randomness, bool fadeOut, RandomSource* random);

// A vector value (position, scale, euler angles) moved along an offset path
// around the value it had when the tween started, and put back exactly on it
// at the end.
class OffsetTweenCore final : public TweenCore {
public:
    OffsetTweenCore(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                    OffsetPath path, float duration, bool snapping);
    double duration() const override { return duration_; }

protected:
    void startup() override;
    void render(float eased) override;

private:
    std::function<Vec3()> getter_;
    std::function<void(Vec3)> setter_;
    OffsetPath path_;
    float duration_;
    bool snapping_;
    Vec3 start_{};
};

}  // namespace engine::tween::detail
