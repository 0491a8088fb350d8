#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using namespace engine;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard curves, worked out from their formulas.
const EasePoint kPoints[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InSine, 0.5f, 0.2928932f},
    {Ease::OutSine, 0.5f, 0.7071068f},
    {Ease::InOutSine, 0.25f, 0.1464466f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::OutCirc, 0.5f, 0.8660254f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InBack, 0.5f, -0.0876975f},   // dips below the start first
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::OutBack, 0.5801f, 1.1f},      // the classic 10 % overshoot at its peak
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},  // first touch of the floor
    {Ease::OutElastic, 0.1f, 1.25f},    // first overshoot
    {Ease::OutElastic, 0.5f, 1.015625f},
};

}  // namespace

TEST(Ease, StandardCurvesAtCharacteristicPoints) {
    for (const EasePoint& p : kPoints)
        EXPECT_NEAR(easeValue(p.ease, p.t), p.expected, 1e-4f) << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_EQ(easeValue(ease, 0), 0.f) << e;
        EXPECT_EQ(easeValue(ease, 1), 1.f) << e;
        EXPECT_EQ(easeValue(ease, -0.5f), 0.f) << e;  // out of range is clamped
        EXPECT_EQ(easeValue(ease, 1.5f), 1.f) << e;
    }
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }
