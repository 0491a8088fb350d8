/*
 * Covers what can end a tween other than running out: a kill through its handle, a kill by target,
 * the loss of its target and the end of its scene. Tweens move only when the fixture steps its
 * scene, 0.05 s at a time, so progress can be worked out exactly. Handles stay usable after their
 * tween is over and then report it as inactive. Counters and flags captured by the callbacks show
 * which of them fired, so they must outlive the frames that follow.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.05f;

// Stands in for a UI image: tweened through its public fields.
struct FakeImage : Component {
    Color color = Color::white();
    float fillAmount = 0;
};

struct TweenControl : ::testing::Test {
    Scene scene;
    // Members are initialised in the order they are declared, so scene has to stay above object,
    // and object above t.
    GameObject& object = scene.createObject("object");
    Transform& t = object.transform();

    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.step(kFrame);
    }
    TweenSystem& system() { return scene.system<TweenSystem>(); }
};

}  // namespace

TEST_F(TweenControl, KillStopsWhereItIsAndKillCompleteJumpsToTheEnd) {
    GameObject& other = scene.createObject("other");
    int stoppedCompletions = 0, completedCompletions = 0;
    // Linear makes the stopping point easy to work out: 4 frames are 0.2 s of 1 s, so x stands at
    // 2 of 10.
    Tween stopped = tween::localMoveXTo(t, 10, 1.f).setEase(Ease::Linear).onComplete([&] { ++stoppedCompletions; });
    Tween completed = tween::localMoveXTo(other.transform(), 10, 1.f).onComplete([&] { ++completedCompletions; });
    frames(4);
    stopped.kill();
    completed.kill(true);
    EXPECT_NEAR(t.localPosition.x, 2, 1e-3f);
    EXPECT_EQ(other.transform().localPosition.x, 10);
    EXPECT_EQ(completedCompletions, 1);
    EXPECT_FALSE(stopped.isActive());
    EXPECT_FALSE(completed.isActive());

    // 30 frames are 1.5 s, longer than either tween, so one that was still alive would move or
    // fire here.
    frames(30);
    EXPECT_NEAR(t.localPosition.x, 2, 1e-3f);
    EXPECT_EQ(stoppedCompletions, 0);
    EXPECT_EQ(completedCompletions, 1);
    completed.kill(true);  // already over: nothing more
    EXPECT_EQ(completedCompletions, 1);
}

TEST_F(TweenControl, KillCompleteOfATweenStillInItsDelayStartsAndEndsIt) {
    t.localScale = {2, 2, 2};
    // One frame covers 0.05 s of the 3 s delay, so the tween has not begun when it is killed.
    Tween tw = tween::scaleTo(t, 0.f, 0.5f).setDelay(3);
    frames(1);
    tw.kill(true);
    EXPECT_EQ(t.localScale, Vec3::zero());
}

TEST_F(TweenControl, NullAndStaleHandlesAreSafe) {
    Tween none;
    EXPECT_FALSE(none.isActive());
    none.kill();
    none.kill(true);
    // Setters on an empty handle must still return something that can be chained.
    none.setEase(Ease::OutBack).setDelay(1).onComplete([] {});
    Sequence noSequence;
    noSequence.append(none).appendInterval(1).kill();

    // The tween lasts two frames, so after three its handle tests false, and completing it again
    // must leave the scale alone.
    Tween done = tween::scaleTo(t, 2.f, 0.1f);
    frames(3);
    EXPECT_FALSE(done);
    done.kill(true);
    EXPECT_EQ(t.localScale, Vec3(2, 2, 2));
}

TEST_F(TweenControl, KillTweensOfStopsOnlyThatTarget) {
    GameObject& other = scene.createObject("other");
    FakeImage& image = object.addComponent<FakeImage>();
    int completions = 0;
    tween::scaleTo(t, 2.f, 1.f).onComplete([&] { ++completions; });
    tween::punchPosition(t, {0, 10, 0}, 1.f);
    tween::fadeTo(image, 0, 1.f);
    Tween untouched = tween::scaleTo(other.transform(), 2.f, 1.f);
    frames(2);

    EXPECT_TRUE(tween::isTweening(t));
    // The result counts the scale and the punch. The fade targets the image, so it is left running
    // although both sit on the same object.
    EXPECT_EQ(tween::killTweensOf(t), 2);
    EXPECT_FALSE(tween::isTweening(t));
    EXPECT_TRUE(tween::isTweening(image));  // a component is a target of its own
    EXPECT_TRUE(untouched.isActive());
    const Vec3 scaleWhenKilled = t.localScale;
    frames(30);
    EXPECT_EQ(t.localScale, scaleWhenKilled);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenControl, KillTweensOfWithCompleteEndsThemAndFiresTheirCallbacks) {
    std::vector<int> order;
    tween::scaleTo(t, 2.f, 1.f).onComplete([&] { order.push_back(1); });
    tween::localMoveTo(t, {5, 5, 0}, 2.f).onComplete([&] { order.push_back(2); });
    frames(1);
    EXPECT_EQ(tween::killTweensOf(t, true), 2);
    // Callbacks fire in the order the tweens were created.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(t.localScale, Vec3(2, 2, 2));
    EXPECT_EQ(t.localPosition, Vec3(5, 5, 0));
}

TEST_F(TweenControl, KillingAnObjectsTweensCoversItsTransformAndSequencesHoldingThem) {
    GameObject& other = scene.createObject("other");
    tween::scaleTo(t, 2.f, 1.f);
    // One child on t is enough to end the whole sequence, so the child on other goes too and no
    // active tween remains.
    Sequence s = tween::sequence(scene)
                     .append(tween::scaleTo(other.transform(), 2.f, 0.5f))
                     .append(tween::localMoveXTo(t, 3, 0.5f));
    frames(1);
    EXPECT_EQ(tween::killTweensOf(object), 2);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(system().activeCount(), 0);
}

TEST_F(TweenControl, CallbacksMayStartAndKillTweens) {
    // Declared out here because the callback assigns it, and it is read after the callback has
    // returned.
    Tween second;
    Tween victim = tween::scaleTo(scene.createObject("victim").transform(), 5.f, 1.f);
    tween::localMoveXTo(t, 1, 0.1f).onComplete([&] {
        victim.kill();
        // The new tween does not move in the frame that starts it: x is still exactly 1 after the
        // second frame, and two more frames bring it back to 0.
        second = tween::localMoveXTo(t, 0, 0.1f);  // the usual chain: back again
    });
    frames(2);
    EXPECT_EQ(t.localPosition.x, 1);
    EXPECT_FALSE(victim.isActive());
    EXPECT_TRUE(second.isActive());
    frames(2);
    EXPECT_EQ(t.localPosition.x, 0);
}

TEST_F(TweenControl, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    bool laterRan = false;
    // Both tweens last exactly one frame and so end in the same step, the throwing one created
    // first.
    tween::scaleTo(t, 2.f, 0.05f).onComplete([] { throw std::runtime_error("boom"); });
    tween::scaleTo(scene.createObject("b").transform(), 2.f, 0.05f).onComplete([&] { laterRan = true; });
    frames(1);
    EXPECT_TRUE(log.contains("boom"));
    EXPECT_TRUE(laterRan);
}

TEST_F(TweenControl, DestroyedTargetMidTweenIsDroppedWithoutTouchingIt) {
    GameObject& doomed = scene.createObject("doomed");
    FakeImage& image = doomed.addComponent<FakeImage>();
    GameObject& child = scene.createObject("child", &doomed);
    int calls = 0;
    Tween onTransform = tween::scaleTo(doomed.transform(), 2.f, 1.f).onComplete([&] { ++calls; });
    // Four frames are 0.2 s, so the fade is past its 0.1 s delay and really running when its
    // target goes.
    Tween onImage = tween::fadeTo(image, 0, 1.f).onUpdate([&] { ++calls; }).setDelay(0.1f);
    Tween onChild = tween::punchScale(child.transform(), {1, 1, 1}, 1.f);
    Sequence owned = tween::sequence(doomed).appendInterval(1).appendCallback([&] { ++calls; });
    frames(4);
    // The fade has already counted updates; from here on any call would come after the
    // destruction.
    calls = 0;
    destroy(&doomed);
    // No frame has run since destroy, yet the tweens on the object, its component and its child
    // are gone, as is the sequence bound to it.
    EXPECT_EQ(system().activeCount(), 0);
    frames(40);  // the memory is freed at the end of the first of these frames
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(onTransform.isActive());
    EXPECT_FALSE(onImage.isActive());
    EXPECT_FALSE(onChild.isActive());
    EXPECT_FALSE(owned.isActive());
    onTransform.kill(true);
    EXPECT_EQ(system().activeCount(), 0);
}

TEST_F(TweenControl, DestroyedComponentTargetIsDroppedOnTheNextFrame) {
    FakeImage& image = object.addComponent<FakeImage>();
    bool completed = false;
    Tween tw = tween::fillTo(image, 1, 0.5f).onComplete([&] { completed = true; });
    frames(2);
    destroy(&image);
    frames(20);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tw.isActive());
    // Even with completion asked for, nothing is found to finish, so the callback cannot fire
    // late.
    EXPECT_EQ(tween::killTweensOf(object, true), 0);
}

TEST_F(TweenControl, TweensDieWithTheScene) {
    Tween tw;
    {
        Scene local;
        tw = tween::scaleTo(local.createObject("o").transform(), 2.f, 1.f);
        local.step(kFrame);
        EXPECT_TRUE(tw.isActive());
    }
    // The handle outlives the scene that ran its tween. It must notice this by itself, and the
    // kill below must do nothing.
    EXPECT_FALSE(tw.isActive());
    tw.kill(true);
}
