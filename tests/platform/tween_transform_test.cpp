/*
 * Checks the values that tweens write to a transform: scale, position in several spaces, size,
 * rotation, punches and shakes. Each test starts a tween, steps the scene by a fixed time and
 * compares the transform with a value worked out by hand. Values on the way are mostly compared
 * with a tolerance, while end values are often compared exactly, because a tween must land on its
 * target without rounding error. Punches and shakes have to finish where they began.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.05f;

struct TransformTweens : ::testing::Test {
    Scene scene;
    GameObject& object = scene.createObject("object");
    Transform& t = object.transform();

    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step(kFrame);
    }
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST_F(TransformTweens, ScaleFollowsTheVirtualClockAndEndsExactly) {
    int completions = 0;
    Tween tw = tween::scaleTo(t, Vec3::zero(), 0.5f).onComplete([&] { ++completions; });
    frames(5);  // half way: the default ease (OutQuad) has covered 3/4
    expectNear(t.localScale, Vec3{0.25f, 0.25f, 0.25f});
    EXPECT_TRUE(tw.isActive());
    frames(5);
    EXPECT_EQ(t.localScale, Vec3::zero());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.isActive());
    frames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TransformTweens, EaseIsApplied) {
    tween::scaleTo(t, 2.f, 1.f).setEase(Ease::Linear);
    // Five frames are a quarter of the second, so Linear gives 1.25. The default OutQuad would
    // already stand at 1.4375.
    frames(5);
    expectNear(t.localScale, Vec3{1.25f, 1.25f, 1.25f});
}

TEST_F(TransformTweens, DelayWaitsAndTakesTheStartValueWhenItEnds) {
    tween::localMoveTo(t, {10, 0, 0}, 0.5f).setDelay(0.5f).setEase(Ease::Linear);
    // Nine frames are 0.45 s, just short of the 0.5 s delay.
    frames(9);
    EXPECT_EQ(t.localPosition, Vec3::zero());
    t.localPosition = {5, 0, 0};  // moved by someone else before the tween starts
    frames(6);                    // delay over, then half the tween
    // Half way from 5 to 10 is 7.5; a start value taken at creation would give 5 instead.
    expectNear(t.localPosition, {7.5f, 0, 0});
    frames(5);
    EXPECT_EQ(t.localPosition, Vec3(10, 0, 0));
}

TEST_F(TransformTweens, MovesInWorldLocalAndAnchoredSpace) {
    GameObject& parent = scene.createObject("parent");
    parent.transform().localPosition = {100, 0, 0};
    parent.transform().localScale = {2, 2, 2};
    object.setParent(&parent, false);

    tween::moveXTo(t, 120, 0.2f);
    frames(4);
    EXPECT_NEAR(t.position().x, 120, 1e-3f);
    // The parent sits at 100 with scale 2, so world 120 is local (120 - 100) / 2 = 10.
    EXPECT_NEAR(t.localPosition.x, 10, 1e-3f);

    parent.transform().sizeDelta = {400, 200};
    t.anchorMin = t.anchorMax = {0.5f, 1};
    t.setAnchoredPosition({0, 100});
    // Both tweens run on the same transform at once and must not disturb each other, nor the
    // anchored x that neither of them targets.
    tween::anchoredMoveYTo(t, -50, 0.2f);
    tween::sizeTo(t, {300, 50}, 0.2f);
    frames(4);
    EXPECT_NEAR(t.anchoredPosition().y, -50, 1e-3f);
    EXPECT_NEAR(t.anchoredPosition().x, 0, 1e-3f);
    EXPECT_EQ(t.sizeDelta, Vec2(300, 50));
}

TEST_F(TransformTweens, RotateTakesTheShortWayRound) {
    t.localEulerAngles = {0, 350, 0};
    tween::rotateTo(t, {0, 10, 0}, 0.4f).setEase(Ease::Linear);
    frames(4);
    EXPECT_NEAR(t.localEulerAngles.y, 360, 1e-3f);  // half of a 20 degree turn, not of 340
    frames(4);
    // The short way passes through 360 towards 370, yet the end is stored as the 10 that was asked
    // for.
    EXPECT_EQ(t.localEulerAngles, Vec3(0, 10, 0));
}

TEST_F(TransformTweens, TweenOnAnInactiveObjectStillRuns) {
    object.setActive(false);
    tween::scaleTo(t, 3.f, 0.2f);
    frames(4);
    EXPECT_EQ(t.localScale, Vec3(3, 3, 3));
}

TEST_F(TransformTweens, PunchSwingsAroundItsStartAndReturnsExactly) {
    const Vec3 start{1, 1, 1};
    t.localScale = start;
    // The 100 steps below cover the full second, and Linear keeps the swings evenly spaced in
    // time.
    tween::punchScale(t, {0.5f, 0, 0}, 1.f, 4, 1).setEase(Ease::Linear);
    std::vector<float> offsets;
    for (int i = 0; i < 100; ++i) {
        scene.step(0.01f);
        offsets.push_back(t.localScale.x - start.x);
        EXPECT_EQ(t.localScale.y, 1.f);
    }
    const float highest = *std::max_element(offsets.begin(), offsets.end());
    const float lowest = *std::min_element(offsets.begin(), offsets.end());
    EXPECT_NEAR(highest, 0.5f, 5e-3f);  // up to the vector
    EXPECT_LT(lowest, -0.2f);            // and to the far side
    EXPECT_GE(lowest, -0.5f);
    // Four swings on alternating sides change sign at least three times. An offset of exactly 0
    // counts as not positive.
    int crossings = 0;
    for (std::size_t i = 1; i < offsets.size(); ++i)
        if ((offsets[i - 1] > 0) != (offsets[i] > 0)) ++crossings;
    EXPECT_GE(crossings, 3);  // four swings
    EXPECT_EQ(t.localScale, start);
}

TEST_F(TransformTweens, PunchWithoutElasticityNeverCrossesItsStart) {
    t.localEulerAngles = {0, 0, 0};
    tween::punchRotation(t, {0, 360, 0}, 0.4f, 10, 0).setEase(Ease::OutCirc);
    // Starting from 0 means that only an angle below the start can change this.
    float lowest = 0;
    for (int i = 0; i < 30; ++i) {
        scene.step(1.f / 60);
        lowest = std::min(lowest, t.localEulerAngles.y);
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_EQ(t.localEulerAngles, Vec3::zero());
}

TEST_F(TransformTweens, ShakeIsRepeatableWithASeededSourceAndEndsAtItsStart) {
    // Each run begins at the same position, so the paths can be compared. random is passed by
    // address and dies with the lambda; the 30 steps of 1/60 s cover the 0.5 s shake, so it is
    // over by then.
    auto run = [&](std::uint32_t seed) {
        t.localPosition = {10, 20, 0};
        SeededRandom random(seed);
        tween::shakePosition(t, 0.5f, Vec3{20, 5, 0}, 10, 90, false, true, &random);
        std::vector<Vec3> path;
        for (int i = 0; i < 30; ++i) {
            scene.step(1.f / 60);
            path.push_back(t.localPosition);
            // The offset on each axis stays within that axis's strength, 20 and 5; the extra 0.001
            // is for rounding.
            EXPECT_LE(std::fabs(t.localPosition.x - 10), 20.001f);
            EXPECT_LE(std::fabs(t.localPosition.y - 20), 5.001f);
        }
        EXPECT_EQ(t.localPosition, Vec3(10, 20, 0));
        return path;
    };
    const auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
}

TEST_F(TransformTweens, ShakeWithSnappingStaysOnWholeUnits) {
    // Ten steps are about 0.17 s of the 0.3 s, so the checks all fall while the shake is still
    // running.
    tween::shakePosition(t, 0.3f, 10.f, 6, 90, true);
    for (int i = 0; i < 10; ++i) {
        scene.step(1.f / 60);
        EXPECT_EQ(t.localPosition.x, std::round(t.localPosition.x));
        EXPECT_EQ(t.localPosition.y, std::round(t.localPosition.y));
    }
}

TEST_F(TransformTweens, ShakeWithoutASourceFollowsOneFixedPattern) {
    auto run = [&] {
        t.localEulerAngles = Vec3::zero();
        tween::shakeRotation(t, 0.2f, Vec3{0, 0, 30});
        std::vector<Vec3> path;
        // Twelve steps of 1/60 s are the whole 0.2 s, so the last entry of the path is the resting
        // angle.
        for (int i = 0; i < 12; ++i) {
            scene.step(1.f / 60);
            path.push_back(t.localEulerAngles);
        }
        return path;
    };
    const auto first = run();
    EXPECT_EQ(first, run());
    // Two runs that never moved would also be equal, so this makes sure that the shake really
    // turns the object.
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](Vec3 v) { return std::fabs(v.z) > 1; }));
    EXPECT_EQ(first.back(), Vec3::zero());
}
