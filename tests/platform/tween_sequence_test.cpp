/*
 * Checks how a sequence places tweens, pauses and callbacks on one time line and plays them back.
 * Appended items follow each other, joined ones run beside the item before, and inserted ones
 * start at a given time; delay, ease and loops then act on the whole line. The tests advance the
 * scene in steps of 0.01 s and compare either values at chosen moments or the fixture's log of
 * events with their times. Tweens handed to a sequence are driven by it and end with it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

struct FakeImage : Component {
    Color color = Color::white();
};

struct Sequences : ::testing::Test {
    Scene scene;
    GameObject& object = scene.createObject("object");
    Transform& t = object.transform();
    std::vector<std::string> log;

    // Notes an event with the scene time, in hundredths of a second.
    std::function<void()> note(std::string what) {
        // The time is read when the callback runs, not when note is called. Rounding hides float
        // drift, so an event at about 0.2 s is logged as "b@20".
        return [this, what] { log.push_back(what + "@" + std::to_string(std::lround(scene.time().time * 100))); };
    }
};

}  // namespace

TEST_F(Sequences, CallbacksIntervalsAndTweensRunInTimeOrder) {
    tween::sequence(scene)
        .appendCallback(note("a"))
        .appendInterval(0.2f)
        .appendCallback(note("b"))
        .append(tween::localMoveXTo(t, 1, 0.1f).onComplete(note("move")))
        .appendInterval(0.1f)
        .appendCallback(note("c"))
        .insertCallback(0.05f, note("inserted"))
        .onComplete(note("done"));
    scene.runFor(1.0, 0.01f);
    // "a" sits at time 0 but fires in the first step, hence 1. The move runs from 0.2 to 0.3 s and
    // the pause ends at 0.4 s, where "c" still comes before "done".
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "inserted@5", "b@20", "move@30", "c@40", "done@40"}));
    EXPECT_EQ(t.localPosition.x, 1);
}

TEST_F(Sequences, AFadeThroughBlackStartsEachFadeWhereTheLastEnded) {
    // To opaque in 0.15 s, then, after a 0.15 s hold, clear again in 0.15 s.
    FakeImage& black = object.addComponent<FakeImage>();
    black.color = Color::clear();
    // The second fade starts at 0.15 + 0.15 = 0.3 s and ends at 0.45 s. It must take its start
    // value then: when it was created the picture was still clear, and a fade from there to 0
    // would show nothing.
    tween::sequence(scene)
        .append(tween::fadeTo(black, 1, 0.15f))
        .append(tween::fadeTo(black, 0, 0.15f).setDelay(0.15f));
    scene.runFor(0.15, 0.01f);
    EXPECT_EQ(black.color.a, 1);
    scene.runFor(0.15, 0.01f);
    EXPECT_EQ(black.color.a, 1);
    scene.runFor(0.075, 0.01f);
    EXPECT_GT(black.color.a, 0.1f);
    EXPECT_LT(black.color.a, 0.9f);
    scene.runFor(0.075, 0.01f);
    EXPECT_EQ(black.color.a, 0);
}

TEST_F(Sequences, JoinAndInsertRunTogether) {
    GameObject& other = scene.createObject("other");
    Sequence s = tween::sequence(scene)
                     .append(tween::scaleTo(t, 2.f, 0.2f).setEase(Ease::Linear))
                     .join(tween::scaleTo(other.transform(), 3.f, 0.2f).setEase(Ease::Linear))
                     .insert(0.1f, tween::localMoveYTo(t, 4, 0.2f).setEase(Ease::Linear));
    // The two scales fill 0 to 0.2 s and the inserted move 0.1 to 0.3 s, so the line grows to 0.3
    // s. At 0.1 s the scales are half way, at 1.5 and 2, and the move is only about to start.
    EXPECT_NEAR(s.duration(), 0.3f, 1e-6f);
    scene.runFor(0.1, 0.01f);
    EXPECT_NEAR(t.localScale.x, 1.5f, 1e-3f);
    EXPECT_NEAR(other.transform().localScale.x, 2.f, 1e-3f);
    EXPECT_NEAR(t.localPosition.y, 0, 1e-3f);
    scene.runFor(0.2, 0.01f);
    EXPECT_EQ(t.localPosition.y, 4);
    EXPECT_FALSE(s.isActive());
}

TEST_F(Sequences, DelayAndEaseActOnTheWholeTimeLine) {
    int steps = 0;
    Sequence s = tween::sequence(scene)
                     .append(tween::localMoveXTo(t, 1, 0.5f).setEase(Ease::Linear))
                     .append(tween::localMoveXTo(t, 2, 0.5f).setEase(Ease::Linear))
                     .setDelay(0.5f)
                     .setEase(Ease::InQuad)
                     .onUpdate([&] { ++steps; });
    scene.runFor(0.5, 0.01f);
    EXPECT_EQ(t.localPosition.x, 0);
    EXPECT_EQ(steps, 1);  // the frame the delay ended in
    scene.runFor(0.5, 0.01f);  // half the time line, eased: a quarter of it
    // A quarter of the 1 s line is 0.25 s, half of the first move, so x is near 0.5. One step
    // changes x by about 0.02 here, which the tolerance allows for.
    EXPECT_NEAR(t.localPosition.x, 0.5f, 0.03f);
    scene.runFor(0.5, 0.01f);
    EXPECT_EQ(t.localPosition.x, 2);
}

TEST_F(Sequences, KillingASequenceKillsItsChildren) {
    int completions = 0;
    Tween child = tween::scaleTo(t, 2.f, 0.5f).onComplete([&] { ++completions; });
    Sequence s = tween::sequence(scene).append(child).appendCallback([&] { ++completions; });
    scene.runFor(0.2, 0.01f);
    EXPECT_TRUE(child.isActive());
    // A plain kill fires neither the child's completion nor the callback queued behind it.
    s.kill();
    EXPECT_FALSE(child.isActive());
    const Vec3 scale = t.localScale;
    scene.runFor(1, 0.01f);
    EXPECT_EQ(t.localScale, scale);
    EXPECT_EQ(completions, 0);
}

TEST_F(Sequences, KillAndCompleteRunsTheRestInOrder) {
    FakeImage& image = object.addComponent<FakeImage>();
    Sequence s = tween::sequence(scene)
                     .append(tween::scaleTo(t, 2.f, 0.5f).onComplete(note("scale")))
                     .appendCallback(note("between"))
                     .append(tween::colorTo(image, Color{1, 0, 0, 1}, 0.5f).onComplete(note("colour")))
                     .onComplete(note("done"));
    scene.runFor(0.1, 0.01f);
    // Only the first scale has begun at this point. The rest is run within the call, so every
    // event carries the same time.
    s.kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"scale@10", "between@10", "colour@10", "done@10"}));
    EXPECT_EQ(t.localScale, Vec3(2, 2, 2));
    EXPECT_EQ(image.color, Color(1, 0, 0, 1));
}

TEST_F(Sequences, AChildWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
    GameObject& doomed = scene.createObject("doomed");
    Sequence s = tween::sequence(scene)
                     .append(tween::scaleTo(doomed.transform(), 2.f, 0.2f).onComplete(note("doomed")))
                     .append(tween::scaleTo(t, 2.f, 0.2f))
                     .onComplete(note("done"));
    scene.runFor(0.1, 0.01f);
    destroy(&doomed);
    scene.runFor(0.5, 0.01f);
    // The dead child keeps its 0.2 s on the time line, so the end still comes at 0.2 + 0.2 = 0.4
    // s. Its own completion does not fire.
    EXPECT_EQ(log, (std::vector<std::string>{"done@40"}));
    EXPECT_EQ(t.localScale, Vec3(2, 2, 2));
}

TEST_F(Sequences, RestartLoopsReplayFromTheStartAndFireCallbacksEachTime) {
    tween::sequence(scene)
        .append(tween::localMoveXTo(t, 1, 0.1f))
        .appendCallback(note("end"))
        .setLoops(3);
    scene.runFor(0.15, 0.01f);
    // The second loop is half done, where the default OutQuad gives 0.75. Without a return to the
    // start, x would have stayed at 1.
    EXPECT_LT(t.localPosition.x, 0.9f);  // back at the start of the second loop
    scene.runFor(0.5, 0.01f);
    EXPECT_EQ(log, (std::vector<std::string>{"end@10", "end@20", "end@30"}));
    EXPECT_EQ(t.localPosition.x, 1);
}

TEST_F(Sequences, ATweenGoesInOneSequenceOnly) {
    LogCapture capture;
    Tween tw = tween::scaleTo(t, 2.f, 0.2f);
    Sequence first = tween::sequence(scene).append(tw);
    // tw already belongs to first, so this append is refused with a warning, and so is appending a
    // sequence to itself. That makes two warnings and leaves second empty.
    Sequence second = tween::sequence(scene).append(tw);
    second.append(second);
    EXPECT_EQ(capture.count(LogLevel::Warning), 2);
    EXPECT_NEAR(first.duration(), 0.2f, 1e-6f);
    EXPECT_EQ(second.duration(), 0);
}

TEST_F(Sequences, YoyoLoopsPlayTheTimeLineBackward) {
    GameObject& other = scene.createObject("other");
    // One pass takes 0.3 s, and the two passes count as one run: "done" comes once, at 0.6 s.
    tween::sequence(scene)
        .append(tween::localMoveXTo(t, 1, 0.1f).setEase(Ease::Linear))
        .append(tween::localMoveXTo(t, 2, 0.1f).setEase(Ease::Linear))
        .append(tween::scaleTo(other.transform(), 3.f, 0.1f).setEase(Ease::Linear))
        .setLoops(2, LoopType::Yoyo)
        .onComplete(note("done"));
    scene.runFor(0.3, 0.01f);
    EXPECT_EQ(t.localPosition.x, 2);
    EXPECT_EQ(other.transform().localScale.x, 3);
    scene.runFor(0.15, 0.01f);  // back through the scale and half the second move
    EXPECT_EQ(other.transform().localScale.x, 1);
    // After 0.15 s of the way back the line stands at 0.15 s, the middle of the move from 1 to 2.
    // Each child must therefore return to the value it started from, not to the object's first
    // one.
    EXPECT_NEAR(t.localPosition.x, 1.5f, 1e-3f);
    scene.runFor(0.2, 0.01f);
    EXPECT_EQ(t.localPosition.x, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"done@60"}));
}
