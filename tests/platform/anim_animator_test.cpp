/*
 * Small scenes are stepped by fixed times to check the animator's state machine, its scale curves
 * and the particle emitter. Setting a trigger or parameter just stores it; the state changes when
 * the scene steps, so the tests set first, step, then look. Expected values follow from clip
 * lengths, speeds and rates multiplied by the stepped time.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"

using namespace engine;
using Condition = AnimatorController::Condition;

namespace {

std::shared_ptr<AnimatorController> controller() {
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "rest";
    c->states = {{"rest", 1, true}, {"jump", 0.5f, false}, {"wave_left", 1, false}, {"wave_right", 1, false},
                 {"sit", 1, true}};
    // An empty source state matches from any state, and an empty trigger means the transition
    // waits for its conditions or exit time alone. The two "wave" entries share a trigger and are
    // told apart by "side". The exit time is in clip lengths, so 1 means that "jump" leaves after
    // its full 0.5 seconds.
    c->transitions = {
        {"", "jump", "jump", {}},
        {"", "wave_left", "wave", {{"side", Condition::Kind::Equals, 0}}},
        {"", "wave_right", "wave", {{"side", Condition::Kind::Equals, 1}}},
        {"jump", "rest", "", {}, true, 1},
        {"rest", "sit", "", {{"tired", Condition::Kind::IfTrue, 0}}},
        {"sit", "rest", "", {{"tired", Condition::Kind::IfFalse, 0}}},
    };
    return c;
}

struct AnimScene {
    Scene scene;
    // This initializer uses scene, so scene must stay declared above it.
    Animator& animator = scene.createObject("cat").addComponent<Animator>();
    AnimScene() { animator.controller = controller(); }
    void frame() { scene.step(0.1f); }
};

}  // namespace

TEST(Animator, TriggersMoveStatesAndAreRecordedInOrder) {
    AnimScene a;
    EXPECT_EQ(a.animator.currentState(), "rest");
    a.animator.setTrigger("jump");
    EXPECT_TRUE(a.animator.isTriggerSet("jump"));
    a.frame();
    EXPECT_EQ(a.animator.currentState(), "jump");
    EXPECT_FALSE(a.animator.isTriggerSet("jump")) << "the transition used it";
    // Five frames of 0.1 s cover the 0.5 s clip.
    for (int i = 0; i < 5; ++i) a.frame();
    EXPECT_EQ(a.animator.currentState(), "rest") << "a one-shot clip leaves at its exit time";

    // Set before the step that consumes the trigger; with side left at its default of 0 the cat
    // would wave left.
    a.animator.setInteger("side", 1);
    a.animator.setTrigger("wave");
    a.frame();
    EXPECT_EQ(a.animator.currentState(), "wave_right");
    a.animator.setTrigger("nobody_listens");
    a.frame();
    EXPECT_TRUE(a.animator.isTriggerSet("nobody_listens")) << "kept until something uses it";
    // The record keeps used and unused triggers alike, apart from the set of those still pending.
    EXPECT_EQ(a.animator.firedTriggers(), (std::vector<std::string>{"jump", "wave", "nobody_listens"}));
    EXPECT_EQ(a.animator.lastTrigger(), "nobody_listens");
    a.animator.resetTriggers();
    EXPECT_FALSE(a.animator.isTriggerSet("nobody_listens"));
}

TEST(Animator, BoolParametersAndSpeed) {
    AnimScene a;
    // Parameters that were never set read as false and 0.
    EXPECT_FALSE(a.animator.getBool("tired"));
    EXPECT_EQ(a.animator.getInteger("side"), 0);
    a.animator.setBool("tired", true);
    a.frame();
    EXPECT_EQ(a.animator.currentState(), "sit");
    a.animator.setBool("tired", false);
    a.frame();
    EXPECT_EQ(a.animator.currentState(), "rest");

    a.animator.play("wave_left", 0.5f);
    a.animator.speed = 0;  // frozen on its pose
    a.frame();
    EXPECT_FLOAT_EQ(a.animator.normalizedTime(), 0.5f);
    a.animator.speed = 2;
    a.frame();
    // 0.1 s at speed 2 is 0.2 of the one-second clip, on top of the 0.5 it was frozen at.
    EXPECT_FLOAT_EQ(a.animator.normalizedTime(), 0.7f);
}

TEST(Animator, PlayingAStateItLacksIsRefused) {
    AnimScene a;
    LogCapture log;
    a.animator.play("fly", 0);
    EXPECT_EQ(a.animator.currentState(), "rest");
    EXPECT_TRUE(log.contains("no state 'fly'"));
    // The refused request is still written to the history, so the last record is not always the
    // current state.
    EXPECT_EQ(a.animator.history().back().name, "fly");

    // Without a controller it only records.
    Animator& bare = a.scene.createObject("bare").addComponent<Animator>();
    bare.setTrigger("x");
    bare.play("y", 0.25f);
    a.frame();
    // With no list of states to check against, any name is taken as the current state.
    EXPECT_EQ(bare.currentState(), "y");
    EXPECT_EQ(bare.firedTriggers(), std::vector<std::string>{"x"});
}

// A clip with a scale curve pops its object in: the scale follows the keys
// in straight lines and holds the last one; an animator that does not keep
// its state plays the clip again from the start each time it is enabled.
TEST(Animator, AScaleCurvePopsTheObjectInAgainAtEachEnable) {
    Scene scene;
    GameObject& button = scene.createObject("button");
    auto pop = std::make_shared<AnimatorController>();
    pop->defaultState = "pop";
    pop->states = {{"pop", 0.4f, false, {{0, 0}, {0.2f, 1.2f}, {0.4f, 1}}}};
    Animator& animator = button.addComponent<Animator>();
    animator.keepStateOnDisable = false;
    animator.controller = pop;
    // Halfway to the key at 0.2 s gives half of 1.2, so 0.6; halfway between 1.2 and 1 gives 1.1.
    // The last row lies well past the end of the 0.4 s clip.
    const struct {
        float time, scale;
    } curve[] = {{0.1f, 0.6f}, {0.2f, 1.2f}, {0.3f, 1.1f}, {0.4f, 1}, {1.0f, 1}};
    // The second round starts from a finished clip, so it passes only if enabling rewinds it.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        animator.setEnabled(false);
        button.transform().localScale = {0, 0, 1};
        animator.setEnabled(true);
        float at = 0;
        for (const auto& key : curve) {
            // Adding 0.05f repeatedly drifts a little; without the tolerance a sum just short of
            // the key would take one step too many.
            while (at < key.time - 1e-4f) {
                scene.step(0.05f);
                at += 0.05f;
            }
            EXPECT_NEAR(button.transform().localScale.x, key.scale, 1e-3f) << key.time;
            EXPECT_NEAR(button.transform().localScale.y, key.scale, 1e-3f) << key.time;
        }
        EXPECT_FLOAT_EQ(button.transform().localScale.z, 1) << "the depth is left alone";
    }
    // No keys give 0, and a time before the first key gives that key's value.
    EXPECT_FLOAT_EQ(AnimatorController::sample({}, 1), 0);
    EXPECT_FLOAT_EQ(AnimatorController::sample({{0.5f, 3}}, 0), 3);
}

TEST(ParticleSystem, EmitsAtItsRateWithinItsCapAndStops) {
    Scene scene;
    auto& p = scene.createObject("love").addComponent<ParticleSystem>();
    EXPECT_TRUE(p.isPlaying()) << "plays when enabled";
    p.emission.rateOverTime = 10;
    // Long enough that no particle dies during the test, so the count depends on rate and cap
    // alone: about 10 after one second, then 15 instead of 20.
    p.startLifetime = 100;
    p.maxParticles = 15;
    scene.runFor(1.0, 0.1f);
    EXPECT_NEAR(p.particleCount(), 10, 1);
    scene.runFor(1.0, 0.1f);
    EXPECT_EQ(p.particleCount(), 15);
    // Passing true also removes the living particles at once.
    p.stop(true);
    EXPECT_EQ(p.particleCount(), 0);
    scene.runFor(1.0, 0.1f);
    EXPECT_EQ(p.particleCount(), 0);
}

TEST(ParticleSystem, AOneShotBurstEndsOnItsOwn) {
    Scene scene;
    auto& p = scene.createObject("pouf").addComponent<ParticleSystem>();
    // The component already plays from being enabled, so it is stopped before its settings change
    // and started again with the new ones.
    p.stop();
    p.looping = false;
    p.duration = 0.2f;
    p.burstCount = 8;
    p.emission.rateOverTime = 0;
    p.startLifetime = 0.5f;
    p.play();
    // The burst comes out in play itself, before any step.
    EXPECT_EQ(p.particleCount(), 8);
    scene.runFor(0.3, 0.1f);
    // At 0.3 s the 0.2 s of emission are over, but the particles live for 0.5 s and keep the
    // system playing. By 0.8 s they are gone and it ends.
    EXPECT_TRUE(p.isPlaying());
    EXPECT_FALSE(p.isEmitting());
    scene.runFor(0.5, 0.1f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
}
