// The cat's face in each animation state, in the game's scene.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cat/CatAnimatorController.h"
#include "cat/CatAvatar.h"
#include "cat/CatFace.h"
#include "platform/anim/Animator.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// Every face frame a state shows over its first two seconds, as "eyes|mouth".
std::set<std::string> framesOf(const std::string& state) {
    std::set<std::string> frames;
    // 200 steps of 0.01 s cover 0 to 1.99 s. The clip position runs at half that pace, from 0 to
    // 0.995, so one pass of the clip is sampled.
    for (int step = 0; step < 200; ++step) {
        const float seconds = step * 0.01f;
        const CatFace::Frame f = CatFace::frameAt(state, seconds, seconds / 2);
        frames.insert(std::string(f.eyes) + "|" + f.mouth);
    }
    return frames;
}

}  // namespace

TEST(CatFace, EveryStateOfTheCatShowsEyesAndAMouthThatLoad) {
    TestGame t;
    CatAvatar& cat = *t.game->cat;
    engine::Animator& animator = *cat.animator;
    for (const auto& state : CatAnimatorController::get()->states) {
        animator.setBool("duringCusto", state.name == "idle_custo");  // else it leaves for "idle"
        animator.play(state.name);
        // The face is updated when a frame runs, so the pictures are read only after one.
        t.frames(1);
        // Stops the test if the controller has already moved on, as the checks below would then
        // look at another state's face.
        ASSERT_EQ(animator.currentState(), state.name);
        for (engine::Image* part : {cat.eyeL.get(), cat.eyeR.get(), cat.mouth.get()}) {
            ASSERT_TRUE(part->sprite) << state.name << ": " << part->gameObject().name() << " has no picture";
            // A picture that loaded but has no width would still be invisible.
            EXPECT_GT(part->transform().sizeDelta.x, 0) << state.name;
        }
    }
}

TEST(CatFace, StatesDifferInTheirFramesAndMoveWithinThem) {
    EXPECT_EQ(framesOf("sleep"), (std::set<std::string>{"cat/eye_closed|cat/mouth"}));
    EXPECT_EQ(framesOf("idle"), (std::set<std::string>{"cat/eye|cat/mouth", "cat/eye_closed|cat/mouth"}))
        << "open eyes that blink";
    EXPECT_EQ(framesOf("speak"), (std::set<std::string>{"cat/eye|cat/mouth", "cat/eye|cat/mouth_open"}));
    // Happy and angry only have to contain these frames and may show others, while the sets above
    // must match exactly.
    EXPECT_TRUE(framesOf("happy").contains("cat/eye_happy|cat/mouth_open"));
    EXPECT_TRUE(framesOf("angry").contains("cat/eye_angry|cat/mouth"));
    // Feeding poses the eating clip: the mouth is shut far from the fish, open near it.
    EXPECT_EQ(CatFace::frameAt("CatAnimationEat", 0, 0.05f).mouth, std::string("cat/mouth"));
    // Time stays at 0 in both calls, so only the clip position, 0.05 or 0.4, decides the mouth.
    EXPECT_EQ(CatFace::frameAt("CatAnimationEat", 0, 0.4f).mouth, std::string("cat/mouth_open"));
}

TEST(CatFace, TheMainCatSleepsWithClosedEyesAndWakesWithOpenOnes) {
    TestGame t;
    CatAvatar& cat = *t.game->cat;
    cat.setState(CatAvatar::STATES::sleep);
    t.frames(2);
    const auto closed = cat.eyeL->sprite;
    cat.setState(CatAvatar::STATES::happy);
    t.frames(2);
    // Without this, a missing picture would pass as a different one below.
    ASSERT_TRUE(closed && cat.eyeL->sprite);
    EXPECT_NE(cat.eyeL->sprite, closed);
    // Compares the sprite objects themselves, so the loader has to return the same object each
    // time it is asked for a name.
    EXPECT_EQ(cat.mouth->sprite, t.game->cat->neighbours.sprites("cat/mouth_open"));
}
