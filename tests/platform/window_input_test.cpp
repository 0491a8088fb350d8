/*
 * Feeds hand-written events to TouchTracker, WheelPinch and FrameTimes and checks what they report
 * back. The touch and pinch tests each tell one continuous story on a single object, so an
 * expectation depends on the calls before it, and adding or moving one shifts the later ones.
 * TouchTracker::frame() is no plain getter: it hands out the current touches and moves their
 * phases on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/FrameTimes.h"
#include "platform/window/TouchTracker.h"
#include "platform/window/WheelPinch.h"

using namespace engine;

namespace {
std::vector<TouchPhase> phases(const std::vector<Touch>& touches) {
    std::vector<TouchPhase> out;
    for (const Touch& t : touches) out.push_back(t.phase);
    return out;
}
using P = std::vector<TouchPhase>;
}  // namespace

TEST(TouchTracker, FingersGoThroughTheirPhasesOncePerFrame) {
    TouchTracker t;
    t.down(1001, {10, 20});
    auto frame = t.frame();
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].fingerId, 0);
    EXPECT_EQ(frame[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame[0].position, (Vec2{10, 20}));

    EXPECT_EQ(phases(t.frame()), (P{TouchPhase::Stationary}));
    t.move(1001, {15, 20});
    t.down(2002, {300, 300});
    frame = t.frame();
    EXPECT_EQ(phases(frame), (P{TouchPhase::Moved, TouchPhase::Began}));
    EXPECT_EQ(frame[1].fingerId, 1);

    t.up(1001, {16, 21});
    frame = t.frame();
    EXPECT_EQ(phases(frame), (P{TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(frame[0].position, (Vec2{16, 21}));
    // The ended touch was reported once and is now gone; the one left is 2002.
    EXPECT_EQ(phases(t.frame()), (P{TouchPhase::Stationary}));

    // The freed id is taken again; a tap within one frame still shows both ends.
    t.down(3003, {1, 1});
    t.up(3003, {1, 1});
    frame = t.frame();
    EXPECT_EQ(phases(frame), (P{TouchPhase::Stationary, TouchPhase::Began}));
    // Touches come in order of arrival, not of id: 2002 with id 1 stays first, 3003 with the
    // reused id 0 follows.
    EXPECT_EQ(frame[1].fingerId, 0);
    EXPECT_EQ(phases(t.frame()), (P{TouchPhase::Stationary, TouchPhase::Ended}));

    // Losing the window cancels what is down; then nothing is left.
    t.cancelAll();
    EXPECT_EQ(phases(t.frame()), (P{TouchPhase::Canceled}));
    EXPECT_TRUE(t.frame().empty());
    EXPECT_TRUE(t.empty());

    // Events for fingers never seen down are ignored.
    t.move(77, {1, 1});
    t.up(77, {1, 1});
    EXPECT_TRUE(t.frame().empty());
}

TEST(WheelPinch, CtrlAndTheWheelZoomFromOneAndReleasingCtrlEndsThePinch) {
    WheelPinch pinch;
    EXPECT_EQ(pinch.scale(), std::nullopt);
    pinch.wheel(1, false);
    EXPECT_EQ(pinch.scale(), std::nullopt) << "a plain wheel scrolls, it does not zoom";
    pinch.wheel(1, true);
    EXPECT_FLOAT_EQ(*pinch.scale(), 1.1f);
    pinch.wheel(2, true);
    // Steps multiply: 1.1 to the power 1 + 2 is 1.331, and three steps back return to 1.
    EXPECT_NEAR(*pinch.scale(), 1.331f, 1e-4f);
    pinch.wheel(-3, true);
    EXPECT_NEAR(*pinch.scale(), 1.0f, 1e-4f);
    pinch.ctrlReleased();
    EXPECT_EQ(pinch.scale(), std::nullopt);
    pinch.wheel(-1, true);
    EXPECT_NEAR(*pinch.scale(), 1 / 1.1f, 1e-4f) << "a new pinch starts again from 1";
    for (int i = 0; i < 1000; ++i) pinch.wheel(5, true);
    EXPECT_LE(*pinch.scale(), 20) << "bounded however far the wheel spins";
    // A wheel step without Ctrl ends the pinch too, even when no release was reported.
    pinch.wheel(1, false);
    EXPECT_EQ(pinch.scale(), std::nullopt);
}

TEST(FrameTimes, PercentilesByNearestRank) {
    FrameTimes times;
    EXPECT_EQ(times.percentile(0.5), 0);
    // Added in falling order, so percentile() can't rely on the order of arrival.
    for (int i = 100; i >= 1; --i) times.add(i / 1000.0);
    EXPECT_DOUBLE_EQ(times.percentile(0.5), 0.050);
    // The result is one of the samples, not a blend: rank 99 of 100 is 0.099. A share of 0 gives
    // the smallest.
    EXPECT_DOUBLE_EQ(times.percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(times.percentile(1), 0.100);
    EXPECT_DOUBLE_EQ(times.percentile(0), 0.001);
}
