/*
 * Drives a CatAvatar through its animation states in a headless scene and checks what each change
 * does to the animator, the stored state, the speech bubble, the love particles and the sound.
 * Tests of a single operation put the cat in a known state, clear the animator's history, act,
 * then compare the triggers recorded since. Delayed reactions run on scene time, so they happen
 * only when a test calls `runFor`. Randomness is controlled by pointing `cat->random` at a seeded
 * or scripted source.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CatTestScene.h"
#include "platform/particles/ParticleSystem.h"

using STATES = CatAvatar::STATES;

namespace {

// Relies on the states being numbered without gaps from 0 to STATE_COUNT - 1.
std::vector<STATES> allStates() {
    std::vector<STATES> states;
    for (int i = 0; i < CatAvatar::STATE_COUNT; ++i) states.push_back(static_cast<STATES>(i));
    return states;
}

// A scripted random source: each draw hands out the next value.
struct ScriptedRandom : engine::RandomSource {
    std::vector<std::uint32_t> values;
    // Also the number of draws made so far, which tests read to check how often the code drew.
    std::size_t next = 0;
    // `at` throws once the script is used up, so a draw the test did not plan for fails it instead
    // of returning garbage.
    std::uint32_t nextUInt() override { return values.at(next++); }
    // What RandomSource::value() turns into `fraction`.
    static std::uint32_t fraction(float f) { return static_cast<std::uint32_t>(f * (1u << 24)) << 8; }
};

}  // namespace

TEST(CatAvatarStates, EveryStateNamesItsTrigger) {
    // Listed in enum order: the position in this list is the numeric value of the state, so a
    // state added to the enum needs its name at the same position here.
    const std::vector<std::string> names{"idle",    "sleep",      "happy",     "angry", "distract",
                                         "speak",   "custom",     "eat",       "badOnce", "speakShort",
                                         "hypothese", "stop",     "equip",     "intro"};
    for (int i = 0; i < CatAvatar::STATE_COUNT; ++i)
        EXPECT_EQ(CatAvatar::stateName(static_cast<STATES>(i)), names[static_cast<std::size_t>(i)]);
}

// The pairs include a state followed by itself, so `setState` must fire again even when the state
// does not change. Skipping a repeat is left to operations such as `idle()`.
TEST(CatAvatarStates, SetStateFiresTheTriggerOfTheNewStateFromAnyState) {
    CatTestScene t;
    for (STATES from : allStates())
        for (STATES to : allStates()) {
            t.cat->setState(from);
            // Drops the trigger fired on entering `from`, otherwise two triggers would be compared
            // with one.
            t.animator().clearHistory();
            t.cat->setState(to);
            EXPECT_EQ(t.animator().firedTriggers(), std::vector<std::string>{std::string(CatAvatar::stateName(to))})
                << CatAvatar::stateName(from) << " -> " << CatAvatar::stateName(to);
            EXPECT_EQ(t.cat->currentState, to);
        }
}

TEST(CatAvatarStates, StateOperationsFireOrSkipFromEveryState) {
    struct Operation {
        const char* name;
        std::function<void(CatAvatar&)> run;
        std::optional<STATES> result;      // none: the state does not change
        std::string trigger;               // empty: none fired
        std::optional<STATES> skippedFrom; // the state in which it does nothing
    };
    // Two rows stand out: `distract` changes nothing, and `eat` stores its state without firing a
    // trigger, as the eating clip is played by name through `PlayEatAnimation`.
    const std::vector<Operation> operations{
        {"idle", [](CatAvatar& c) { c.idle(); }, STATES::idle, "idle", STATES::idle},
        {"awake", [](CatAvatar& c) { c.wakeUp(); }, STATES::idle, "idle", STATES::idle},
        {"sleep", [](CatAvatar& c) { c.sleep(); }, STATES::sleep, "sleep", STATES::sleep},
        {"BeHappyOnce", [](CatAvatar& c) { c.BeHappyOnce(); }, STATES::happy, "happy", std::nullopt},
        {"beAngry", [](CatAvatar& c) { c.beAngry(); }, STATES::angry, "angry", STATES::angry},
        {"beBadOnce", [](CatAvatar& c) { c.beBadOnce(); }, STATES::badOnce, "badOnce", std::nullopt},
        {"beThinking", [](CatAvatar& c) { c.beThinking(); }, STATES::hypothese, "hypothese", std::nullopt},
        {"Equip", [](CatAvatar& c) { c.Equip(); }, STATES::equip, "equip", std::nullopt},
        {"Touch", [](CatAvatar& c) { c.Touch(); }, STATES::custom, "custom", std::nullopt},
        {"StopAnim", [](CatAvatar& c) { c.StopAnim(); }, STATES::stop, "stop", std::nullopt},
        {"Speak", [](CatAvatar& c) { c.Speak("hello", 2); }, STATES::speakShort, "speakShort", std::nullopt},
        {"MoveToCenterLaunch", [](CatAvatar& c) { c.MoveToCenterLaunch(); }, STATES::intro, "intro", std::nullopt},
        {"distract", [](CatAvatar& c) { c.distract(); }, std::nullopt, "", std::nullopt},
        {"eat", [](CatAvatar& c) { c.eat(); }, STATES::eat, "", std::nullopt},
    };

    // One scene serves every row. No scene time passes inside the loops, so nothing an operation
    // schedules can run during a later one.
    CatTestScene t;
    for (const Operation& op : operations)
        for (STATES from : allStates()) {
            t.cat->setState(from);
            t.animator().clearHistory();
            op.run(*t.cat);
            // An empty optional never equals a state, so rows without `skippedFrom` are expected
            // to act from every state, their own result included.
            const bool skipped = op.skippedFrom == from;
            const std::vector<std::string> expected =
                skipped || op.trigger.empty() ? std::vector<std::string>{} : std::vector<std::string>{op.trigger};
            EXPECT_EQ(t.animator().firedTriggers(), expected) << op.name << " from " << CatAvatar::stateName(from);
            // The state stays at `from` in two cases: the operation was skipped, or it has no
            // result state at all.
            EXPECT_EQ(t.cat->currentState, skipped || !op.result ? from : *op.result)
                << op.name << " from " << CatAvatar::stateName(from);
        }
}

// The fixture has already stepped one frame here, so registering and dressing the cat must not
// have fired anything either.
TEST(CatAvatarStates, SetUpStoresCustomWithoutATrigger) {
    CatTestScene t;
    EXPECT_EQ(t.cat->currentState, STATES::custom);
    EXPECT_TRUE(t.animator().firedTriggers().empty());
}

TEST(CatAvatarStates, AStateChangePutsThePartsBackInPlace) {
    CatTestScene t;
    t.cat->transform().localPosition = {12, -7, 0};
    t.cat->boxAndBodyGroup->transform().localEulerAngles = {0, 0, 30};
    t.cat->hat->transform().localScale = {1.4f, 0.6f, 2};
    t.cat->earL->transform().localScale = {0, 0, 1};
    t.cat->BeHappyOnce();
    EXPECT_EQ(t.cat->transform().localPosition, t.cat->initialPosition);
    EXPECT_EQ(t.cat->boxAndBodyGroup->transform().localEulerAngles, engine::Vec3::zero());
    // Only x and y go back to 1; the z of 2 set above is kept.
    EXPECT_EQ(t.cat->hat->transform().localScale, (engine::Vec3{1, 1, 2}));
    EXPECT_EQ(t.cat->earL->transform().localScale, engine::Vec3::one());
}

TEST(CatAvatarStates, EveryStateButSpeechHidesTheBubbleEvenOneThatStays) {
    for (STATES state : allStates()) {
        // A new scene for each state, because every round has to start with a bubble that is
        // showing.
        CatTestScene t;
        // A duration of -1 gives a bubble that does not close by itself, so if it disappears, the
        // state change hid it.
        t.cat->Speak("hello", -1);
        ASSERT_TRUE(t.bubbleShown());
        t.cat->setState(state);
        const bool speech = state == STATES::speak || state == STATES::speakShort;
        EXPECT_EQ(t.bubbleShown(), speech) << CatAvatar::stateName(state);
    }
}

TEST(CatAvatarStates, LoveRampsUpAndNeverShowsOnAnAngryOrBadCat) {
    CatTestScene t;
    // Love shows only while the box and body do, so the cat has to be in view first.
    t.showCat();
    engine::ParticleSystem& love = *t.cat->loveParticle;
    // Emission rate and intensity expected after each call. Both grow by 1 per call and intensity
    // stays 1 ahead: the second call gives 1.5 and 2.5.
    const std::vector<std::pair<float, float>> ramp{{0.5f, 1.5f}, {1.5f, 2.5f}, {2.5f, 3.5f}};
    for (auto [emission, intensity] : ramp) {
        t.cat->increaseLove();
        EXPECT_TRUE(love.gameObject().activeSelf());
        EXPECT_FLOAT_EQ(love.emission.rateOverTime, emission);
        EXPECT_FLOAT_EQ(t.cat->LoveIntensity(), intensity);
    }

    t.cat->beAngry();
    EXPECT_FALSE(love.gameObject().activeSelf());
    t.cat->BeHappyOnce();  // box and body shown: love comes back
    EXPECT_TRUE(love.gameObject().activeSelf());
    t.cat->beBadOnce();
    EXPECT_FALSE(love.gameObject().activeSelf());
    t.cat->idle();
    EXPECT_TRUE(love.gameObject().activeSelf());

    // Hiding the box and body takes the love away at once, without waiting for the next state
    // change.
    t.cat->DisplayBoxAndBody(false);
    EXPECT_FALSE(love.gameObject().activeSelf());
    t.cat->BeHappyOnce();  // box and body hidden: no love
    EXPECT_FALSE(love.gameObject().activeSelf());
}

TEST(CatAvatarStates, WithoutLoveAStateLeavesTheParticlesAlone) {
    CatTestScene t;
    t.showCat();
    // `increaseLove` is never called here, and the state change that follows must not switch the
    // particle object off.
    t.cat->hideLove(false);
    t.cat->BeHappyOnce();
    EXPECT_TRUE(t.cat->loveParticle->gameObject().activeSelf());
}

TEST(CatAvatarStates, RandomBehaviourDrawsOnceAndSchedulesItsReaction) {
    struct Case {
        std::uint32_t draw;
        std::string scheduled;  // empty: speaks at once
        STATES after;
    };
    // Draws 0 to 14 make fifteen outcomes: 1 speaks, 2 to 5 each pick a reaction, and the other
    // ten (0 and 6 to 14) idle. The values 6 and 14 test both ends of the idle range.
    const std::vector<Case> cases{{1, "", STATES::speakShort},      {2, "sleep", STATES::sleep},
                                  {3, "BeHappyOnce", STATES::happy}, {4, "beBadOnce", STATES::badOnce},
                                  {5, "beThinking", STATES::hypothese}, {0, "idle", STATES::idle},
                                  {6, "idle", STATES::idle},         {14, "idle", STATES::idle}};
    for (const Case& c : cases) {
        CatTestScene t;
        t.showCat();
        // None of the outcomes leads to `stop`, so while this state lasts the reaction has not run
        // yet.
        t.cat->setState(STATES::stop);
        ScriptedRandom script;
        // The first value picks the behaviour, the second its delay. `fraction(0.5f)` is 8388608
        // shifted left by 8, which is 2147483648, half of the 32-bit range.
        script.values = {c.draw, ScriptedRandom::fraction(0.5f)};
        // Set only after `showCat`, so a draw made while the cat comes into view cannot use up the
        // script.
        t.cat->random = &script;
        t.cat->AffectRandomAnimation();
        if (c.scheduled.empty()) {
            EXPECT_TRUE(t.bubbleShown());
            EXPECT_EQ(t.bubbleText(), "Miaou !");
            t.runFor(2.1);
            EXPECT_FALSE(t.bubbleShown());
            EXPECT_EQ(script.next, 1u) << "one draw only";
            continue;
        }
        EXPECT_TRUE(t.cat->isInvoking(c.scheduled)) << c.draw;
        // 4.9 s and then 0.2 s more bracket the 5 s delay: nothing may happen before it, and the
        // reaction must have run by 5.1 s.
        t.runFor(4.9);  // the delay drawn is 5 s
        EXPECT_EQ(t.cat->currentState, STATES::stop) << c.draw;
        t.runFor(0.2);
        EXPECT_EQ(t.cat->currentState, c.after) << c.draw;
        EXPECT_EQ(script.next, 2u);
        EXPECT_FALSE(t.cat->isInvoking("idle")) << "idle does not draw again";
    }
}

TEST(CatAvatarStates, RandomBehaviourOddsOverManyDraws) {
    CatTestScene t;
    engine::SeededRandom seeded(3);
    t.cat->random = &seeded;
    int spoken = 0, idles = 0, others = 0;
    const int draws = 3000;
    for (int i = 0; i < draws; ++i) {
        // No time passes in this loop, so the call scheduled in the previous round is still
        // pending and would be counted again without this.
        t.cat->cancelInvoke();
        t.cat->AffectRandomAnimation();
        // The pending call tells which behaviour was drawn. When none is pending, the cat spoke at
        // once.
        if (t.cat->isInvoking("idle"))
            ++idles;
        else if (t.cat->isInvoking("sleep") || t.cat->isInvoking("BeHappyOnce") || t.cat->isInvoking("beBadOnce") ||
                 t.cat->isInvoking("beThinking"))
            ++others;
        else
            ++spoken;
    }
    // With 3000 draws the expected counts are 200 spoken, 800 other reactions and 2000 idles. The
    // seed is fixed, so the counts are the same on every run.
    EXPECT_NEAR(spoken, draws / 15, 60);
    EXPECT_NEAR(others, draws * 4 / 15, 120);
    EXPECT_NEAR(idles, draws * 10 / 15, 150);
}

TEST(CatAvatarStates, StopAnimCancelsThePendingIdle) {
    CatTestScene t;
    t.cat->AppearAndStopDirect(true);
    EXPECT_TRUE(t.cat->isInvoking("idle"));
    t.cat->StopAnim();
    EXPECT_FALSE(t.cat->isInvoking("idle"));
    // Time has to pass here: a pending call that survived `StopAnim` would move the cat out of
    // `stop`.
    t.runFor(11);
    EXPECT_EQ(t.cat->currentState, STATES::stop);
}

TEST(CatAvatarStates, AnimatorParametersAndClipsPlayedByName) {
    CatTestScene t;
    engine::SeededRandom seeded(5);
    t.cat->random = &seeded;
    std::set<int> customIndexes;
    // Each touch draws a new `customIndex`. Forty of them must produce both 0 and 1 and no other
    // value.
    for (int i = 0; i < 40; ++i) {
        t.cat->Touch();
        customIndexes.insert(t.animator().getInteger("customIndex"));
    }
    EXPECT_EQ(customIndexes, (std::set<int>{0, 1}));
    // The controller acts on the trigger when the scene runs, so `currentState()` is read only
    // after some frames. The last index drawn names the clip, for example `custom_1`.
    t.runFor(0.05);
    EXPECT_EQ(t.animator().currentState(), "custom_" + std::to_string(t.animator().getInteger("customIndex")));

    t.cat->SetDuringCusto(true);
    EXPECT_TRUE(t.animator().getBool("duringCusto"));
    t.cat->SetDuringCusto(false);
    EXPECT_FALSE(t.animator().getBool("duringCusto"));

    t.animator().clearHistory();
    // The first argument is the position in the clip, the second the animator speed. A speed of 0
    // holds the pose.
    t.cat->PlayEatAnimation(0.2f, 0);  // frozen while the fish comes: no sound
    EXPECT_TRUE(t.sound.played.empty());
    EXPECT_FLOAT_EQ(t.animator().speed, 0);
    t.cat->PlayEatAnimation(0.5f, 1);
    EXPECT_EQ(t.sound.played, std::vector<int>{CatSoundLink::EAT});
    t.cat->ResetSpeedAnimator();
    EXPECT_FLOAT_EQ(t.animator().speed, 1);
    t.cat->jump();
    using Record = engine::Animator::Record;
    // The whole history since the clear, so it also shows that no trigger was fired and that
    // changing the speed leaves no record.
    EXPECT_EQ(t.animator().history(),
              (std::vector<Record>{{Record::Kind::Play, "CatAnimationEat", 0.2f},
                                   {Record::Kind::Play, "CatAnimationEat", 0.5f},
                                   {Record::Kind::Play, "CatAnimationRandom", 0.5f}}));
    t.runFor(0.1);
    EXPECT_EQ(t.animator().currentState(), "CatAnimationRandom");
}

TEST(CatAvatarStates, TheControllerShowsEachReactionThenRests) {
    CatTestScene t;
    t.cat->BeHappyOnce();
    t.runFor(0.1);
    EXPECT_EQ(t.animator().currentState(), "happy");
    // By 1.1 s the happy reaction has given way to idle, while sleep below still holds after 5 s.
    t.runFor(1.0);
    EXPECT_EQ(t.animator().currentState(), "idle");
    t.cat->sleep();
    t.runFor(5);
    EXPECT_EQ(t.animator().currentState(), "sleep");
}
