/*
 * Builds offset paths for punches and shakes, and plays one around a start value. The path
 * functions do their setup once and return a closure that maps a share of 0..1 to an offset.
 * startup() records the value the offsets are added to, so it has to run before render(). Each
 * render adds to that recorded value and not to the current one, so offsets never pile up.
 */
#include "platform/tween/OffsetTweenCore.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/RandomSource.h"

namespace engine::tween::detail {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr std::uint32_t kFixedShakeSeed = 0x5EEDu;
}  // namespace

OffsetPath punchPath(Vec3 punch, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const float back = std::clamp(elasticity, 0.f, 1.f);
    // With vibrato 4, elasticity 0.5 and share 0.375, along is 1.5 and k is 1: amplitude 0.75,
    // side -0.5 and a sine of 1 give -0.375 of the punch. The sine is 0 where swings meet, so
    // changing sides causes no jump.
    return [=](float share) {
        // The negated test also sends NaN to the zero offset.
        if (!(share > 0) || share >= 1) return Vec3::zero();
        const float along = share * swings;
        const int k = std::min(static_cast<int>(along), swings - 1);
        const float amplitude = 1.f - static_cast<float>(k) / swings;
        const float side = k % 2 == 0 ? 1.f : -back;
        return punch * (amplitude * side * std::sin(kPi * (along - k)));
    };
}

OffsetPath shakePath(Vec3 strength, int vibrato, float randomness, bool fadeOut, RandomSource* random) {
    const int jumps = std::max(1, vibrato);
    const float spread = std::clamp(randomness, 0.f, 180.f);
    // Lives only for this call, which is enough: the closure keeps the finished points and no
    // random source. Without a given source, equal arguments therefore give the same shake.
    SeededRandom fixed(kFixedShakeSeed);
    RandomSource& source = random ? *random : fixed;

    // Points 0 and jumps + 1 are the start itself.
    std::vector<Vec3> points{Vec3::zero()};
    float angle = source.value() * 360.f;
    for (int i = 0; i < jumps; ++i) {
        // Half a turn plus up to spread either way: with randomness 90, a draw of 0.75 turns by
        // 180 + 45 = 225 degrees.
        if (i > 0) angle += 180.f + (source.value() * 2 - 1) * spread;
        // With 4 jumps the fading amplitudes are 1, 0.75, 0.5 and 0.25.
        const float amplitude = fadeOut ? 1.f - static_cast<float>(i) / jumps : 1.f;
        const float rad = angle * kPi / 180.f;
        const Vec3 direction{std::cos(rad), std::sin(rad), std::cos(rad - kPi / 4)};
        points.push_back(strength * direction * amplitude);
    }
    points.push_back(Vec3::zero());

    return [points = std::move(points)](float share) {
        if (!(share > 0) || share >= 1) return Vec3::zero();
        // Four jumps make 6 points and 5 equal stretches: share 0.5 gives along 2.5, halfway from
        // point 2 to point 3. As share is below 1 here, i + 1 stays within the list.
        const float along = share * static_cast<float>(points.size() - 1);
        const auto i = static_cast<std::size_t>(along);
        return lerp(points[i], points[i + 1], along - static_cast<float>(i));
    };
}

OffsetTweenCore::OffsetTweenCore(TweenTarget target, std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                                 OffsetPath path, float duration, bool snapping)
    : TweenCore(std::move(target)),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      path_(std::move(path)),
      duration_(duration > 0 ? duration : 0),
      snapping_(snapping) {}

void OffsetTweenCore::startup() { start_ = getter_(); }

void OffsetTweenCore::render(float eased) {
    // Overshooting eases would run the path past its end; the path is held to it.
    const float share = std::clamp(eased, 0.f, 1.f);
    // Sets the recorded start itself, without snapping, so a fractional start value comes back
    // exactly.
    if (share >= 1 || share <= 0) {
        setter_(start_);
        return;
    }
    Vec3 value = start_ + path_(share);
    // Rounds the sum and not the offset: 0.4 + 1.3 = 1.7 is set as 2.
    if (snapping_) value = {std::round(value.x), std::round(value.y), std::round(value.z)};
    setter_(value);
}

}  // namespace engine::tween::detail
