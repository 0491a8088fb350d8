#pragma once

namespace engine {

// The standard easing curves (Robert Penner's set). Each maps the share of a
// tween's time that has passed (0..1) to the share of the way the value has
// moved; Back and Elastic leave 0..1 on the way, every curve gives exactly 0
// at 0 and 1 at 1.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses until it is told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve's value at t; t is clamped to 0..1.
float easeValue(Ease ease, float t);

}  // namespace engine
