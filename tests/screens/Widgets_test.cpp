// The header, the counters and the animated widgets on their own.
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "screens/AppearWithBrushes.h"
#include "screens/BubblyButtonsManager.h"
#include "screens/ButtonProgress.h"
#include "screens/GamePanelHandler.h"
#include "screens/IncrementalText.h"
#include "screens/SoundManager.h"
#include "screens/TopHeader.h"
#include "support/RecordingDataContext.h"
#include "support/TestGame.h"

namespace {

constexpr float kStep = 0.02f;  // one fixed step per frame

// Gives the widget tests a small scene with a canvas, a profile, settings and a sound manager,
// without the whole game. The order of the members matters: canvas and sound are created from
// scene, so scene must come before them, and the data objects come before scene so that they
// outlive it.
struct WidgetScene {
    RecordingDataContext data;
    PlayerInfo profile;
    LocalInfo settings;
    engine::Scene scene;
    engine::GameObject& canvas = scene.createObject("Canvas");
    SoundManager& sound = scene.createObject("Sound").addComponent<SoundManager>();

    WidgetScene() {
        data.context.profile = &profile;
        data.context.localInfo = &settings;
        canvas.addComponent<engine::Canvas>();
        sound.soundActive = true;
        // Fills indexes 0 to 21 with very short clips, so that a widget asking for a sound in that
        // range finds an entry.
        for (int k = 0; k < 22; ++k) {
            SoundManager::SOUND_ELEMENTS entry;
            entry.audioClip = engine::AudioClip::create("fx" + std::to_string(k), 0.01);
            sound.soundElements.push_back(entry);
        }
    }
    // The label is added before the counter, on the same object, so it is already there when the
    // counter is created. The delay is left to the test.
    IncrementalText& counter(const std::string& name) {
        engine::GameObject& o = scene.createObject(name, &canvas);
        o.addComponent<engine::Label>();
        return o.addComponent<IncrementalText>();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) scene.step(kStep);
    }
    // Counts the sounds played since the scene was created, so tests compare running totals: a
    // silent stretch leaves the number as it was.
    int sounds() { return static_cast<int>(scene.system<engine::AudioSystem>().headless()->played().size()); }
};

}  // namespace

TEST(IncrementalText, CountsUpWithSoundAndDownSilentlyBySteps) {
    WidgetScene w;
    IncrementalText& counter = w.counter("Coins");
    counter.delay = 0;
    w.steps(1);
    counter.setText(5);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        w.steps(1);
        shown.push_back(counter.text->text);
    }
    // With no delay the counter moves once per step, and each step up plays one sound, hence five
    // texts and five sounds.
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w.sounds(), 5);
    counter.setText(0);
    w.steps(10);
    EXPECT_EQ(counter.text->text, "0");
    EXPECT_EQ(w.sounds(), 5) << "counting down makes no sound";

    // A big gap closes by a tenth of itself, then by one over the last ten.
    counter.setText(100);
    std::vector<int> values;
    // The limit of 200 steps keeps a counter that never arrives from hanging the test; the last
    // value then fails the check below.
    while (counter.currentValue != 100 && values.size() < 200) {
        w.steps(1);
        values.push_back(counter.currentValue);
    }
    ASSERT_GE(values.size(), 3u);
    // From 0 the gap is 100 and a tenth of it is 10. The gap is then 90, so the next step adds 9
    // and reaches 19.
    EXPECT_EQ(values[0], 10);
    EXPECT_EQ(values[1], 19);
    EXPECT_EQ(values.back(), 100);
}

TEST(IncrementalText, DelayPlusSignAndTheMadCoinForm) {
    WidgetScene w;
    IncrementalText& gain = w.counter("Gain");
    gain.displayPlus = true;
    // The direct form writes the text at once, with no step in between.
    gain.setTextDirect(12);
    EXPECT_EQ(gain.text->text, "+ 12");
    IncrementalText& mad = w.counter("MadCoins");
    mad.isMadCoin = true;
    mad.delay = 0;
    mad.setText(3);
    w.steps(1);
    EXPECT_EQ(mad.text->text, "1") << "the bare number while counting";
    // Two more steps bring the counter to its target of 3, and only there does the text take the
    // form with the /5.
    w.steps(2);
    EXPECT_EQ(mad.text->text, "3/5");
    // With a delay each step waits it out on the fixed steps.
    IncrementalText& slow = w.counter("Slow");
    slow.delay = 0.05f;
    slow.setText(2);
    // The first step counts at once. After it, 0.05 seconds have to pass: two steps of 0.02 make
    // 0.04, which is too short, and the second value is there by the two steps after that.
    w.steps(1);
    EXPECT_EQ(slow.currentValue, 1);
    w.steps(2);
    EXPECT_EQ(slow.currentValue, 1);
    w.steps(2);
    EXPECT_EQ(slow.currentValue, 2);
}

namespace {

struct HeaderScene : WidgetScene {
    TopHeader* header = nullptr;
    HeaderScene() {
        engine::GameObject& o = scene.createObject("Header", &canvas);
        // The header stays inactive while its fields are filled in, so that it does not start with
        // missing labels. It is switched on once everything is connected, and two steps let it
        // start.
        o.setActive(false);
        header = &o.addComponent<TopHeader>();
        header->coins = &counter("Coins");
        header->xpText = &counter("Xp");
        header->sardinesAdded = &counter("Gain");
        header->chest1Text = &counter("Chests");
        header->levelText = &scene.createObject("Level", &o).addComponent<engine::Label>();
        header->sliderXPBig = &scene.createObject("Gauge", &o).addComponent<engine::Slider>();
        // The list holds the addresses of the header's fields, so one loop can prepare the four
        // counters: no delay, and moved below the header so that they are shown and hidden with
        // it.
        for (auto* c : {&header->coins, &header->xpText, &header->sardinesAdded, &header->chest1Text}) {
            (*c)->delay = 0;
            (*c)->gameObject().setParent(&o, false);
        }
        o.setActive(true);
        steps(2);
    }
};

}  // namespace

TEST(TopHeader, ShowsTheLevelUpTo999AndTheChestsOfEveryType) {
    HeaderScene h;
    h.profile.level = 1234;
    // The shown number is the sum over the types, here 2 + 1 = 3.
    h.profile.chestOwned = {2, 0, 1, 0, 0, 0, 0, 0, 0};
    h.header->updateTexts(true);
    EXPECT_EQ(h.header->levelText->text, "999");
    EXPECT_EQ(h.header->chest1Text->text->text, "3");
}

// The first gain comes at 0 seconds, the second at 0.2. The profile gets both at once, 100 + 30 +
// 50 = 180, while the gain label shows the latest one alone. At 0.45 the first gain's half second
// is not over; at 0.55 it is, and the label starts counting down from 50 towards 0 as the total
// heads for 180.
TEST(TopHeader, TwoGainsWithinHalfASecondAddBothAndCountDownFromTheSecond) {
    HeaderScene h;
    h.profile.sardines = 100;
    h.header->updateTexts(true);
    h.header->addSardine(30);
    h.scene.runFor(0.2, kStep);
    h.header->addSardine(50);
    EXPECT_EQ(h.profile.sardines, 180);
    EXPECT_EQ(h.header->sardinesAdded->text->text, "+ 50");
    EXPECT_TRUE(h.header->sardinesAdded->gameObject().activeSelf());
    h.scene.runFor(0.25, kStep);
    EXPECT_EQ(h.header->sardinesAdded->valueToReach, 50) << "the count-down waits for the first gain's half second";
    h.scene.runFor(0.1, kStep);
    EXPECT_EQ(h.header->sardinesAdded->valueToReach, 0);
    EXPECT_EQ(h.header->xpText->valueToReach, 180);
    h.scene.runFor(3, kStep);
    EXPECT_EQ(h.header->xpText->text->text, "180");
    EXPECT_FALSE(h.header->sardinesAdded->gameObject().activeSelf()) << "hidden once counted down";
}

TEST(GamePanelHandler, EachPinchZoomsFromItsOwnStartAndNeverBelowPointEight) {
    WidgetScene w;
    auto& panel = w.scene.createObject("GamePanel", &w.canvas);
    panel.addComponent<GamePanelHandler>();
    // Holds one finger still and puts the other at the given distance to its right, then runs one
    // step so that the panel sees it.
    auto pinch = [&](float distance) {
        w.scene.input().setTouches({{0, {500, 500}, engine::TouchPhase::Moved}, {1, {500 + distance, 500}, engine::TouchPhase::Moved}});
        w.steps(1);
    };
    // The first step of a pinch just records its starting distance of 200. Later distances are
    // divided by it: 150 / 200 is 0.75 and is refused, 400 / 200 gives a scale of 2.
    pinch(200);
    pinch(150);  // 0.75: kept at its last scale
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
    pinch(400);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 2);
    // A third finger ends it; the next pinch starts again from its own distance.
    w.scene.input().setTouches({{0, {1, 1}}, {1, {2, 2}}, {2, {3, 3}}});
    w.steps(1);
    // The first of these two calls sets a new start of 100 and the second gives 100 / 100 = 1. The
    // scale drops from 2 to 1 because it is set from the current pinch and not multiplied onto the
    // earlier zoom.
    pinch(100);
    pinch(100);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
    // Two fingers on one point give nothing to divide by: no scale, no harm.
    w.scene.input().setTouches({});
    w.steps(1);
    pinch(0);
    pinch(50);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1);
    EXPECT_TRUE(std::isfinite(panel.transform().localScale.y));
}

TEST(GamePanelHandler, TheDesktopPinchZoomsLikeFingersDo) {
    WidgetScene w;
    auto& panel = w.scene.createObject("GamePanel", &w.canvas);
    panel.addComponent<GamePanelHandler>();
    // The wheel pinch hands over the scale itself, so unlike the fingers it needs no starting
    // distance.
    w.scene.input().setWheelPinch(1.5f);
    w.steps(1);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.5f);
    w.scene.input().setWheelPinch(0.75f);  // at 0.8 or below: kept
    w.steps(1);
    EXPECT_FLOAT_EQ(panel.transform().localScale.y, 1.5f);
    w.scene.input().setWheelPinch(std::nullopt);
    w.steps(1);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, 1.5f) << "the zoom stays when the pinch ends";
}

TEST(ButtonProgress, AHeldButtonActsOnceAfterFillingAndReleasingEmptiesIt) {
    WidgetScene w;
    auto& o = w.scene.createObject("Hold", &w.canvas);
    auto& button = o.addComponent<engine::Button>();
    auto& fill = w.scene.createObject("Fill", &o).addComponent<engine::Image>();
    auto& hold = o.addComponent<ButtonProgress>();
    hold.m_FillImage = &fill;
    hold.Init();
    int acted = 0;
    hold.m_ResolutionEvent.addPersistentListener([&] { ++acted; });
    w.steps(1);

    button.interactable = false;
    hold.OnButtonDown();
    // Forty steps are more than the 31 a press needs to act, so an empty fill shows that the press
    // was ignored and not merely too short.
    w.steps(40);
    EXPECT_EQ(fill.fillAmount, 0) << "a button that cannot be used ignores presses";
    button.interactable = true;

    hold.OnButtonDown();
    w.steps(3);
    // The fill does not grow evenly. It is close to half after 3 steps, although the action needs
    // 31. The value equals 1 - 0.8 x 0.8 x 0.8, as if a fifth of the remaining gap closed at each
    // step.
    EXPECT_NEAR(fill.fillAmount, 0.488f, 1e-3);
    hold.OnButtonUp();
    EXPECT_EQ(fill.fillAmount, 0);

    hold.OnButtonDown();
    w.steps(30);
    EXPECT_FALSE(hold.m_hasDoneAction);
    w.steps(1);
    EXPECT_TRUE(hold.m_hasDoneAction) << "0.95 is reached on the 31st step";
    EXPECT_EQ(acted, 0) << "the event comes after the punch";
    w.scene.runFor(0.4, kStep);
    EXPECT_EQ(acted, 1);
    // The button is still held down during this second, so the unchanged count shows that holding
    // on does not repeat the action.
    w.scene.runFor(1, kStep);
    EXPECT_EQ(acted, 1);
}

TEST(AppearWithBrushes, APanelArrivesAfterSixTenthsAndLeavesWithTheInputBlocked) {
    WidgetScene w;
    auto& mask = w.scene.createObject("InputMask", &w.canvas);
    mask.setActive(false);
    auto& panel = w.scene.createObject("Panel", &w.canvas);
    // The panel is off while its fields are set; switching it on is what starts the arrival.
    panel.setActive(false);
    auto& child = w.scene.createObject("Child", &panel);
    auto& slide = panel.addComponent<AppearWithBrushes>();
    slide.inputMask = &mask;
    slide.canvasUI = &w.canvas;
    slide.childs = {&child};
    panel.setActive(true);
    // Read after the panel has been switched on. This is the resting place that both the arrival
    // and the end of the departure are measured against.
    const float home = slide.initXPosition;
    w.scene.runFor(0.05, kStep);
    EXPECT_GT(panel.transform().position().x, home + 1000) << "off screen to the right";
    EXPECT_NEAR(child.transform().localScale.x, 0.95f, 1e-4);
    w.scene.runFor(0.6, kStep);
    EXPECT_NEAR(panel.transform().position().x, home, 0.5f);
    w.scene.runFor(1, kStep);
    EXPECT_NEAR(child.transform().localScale.x, 1, 1e-3);

    // The mask has to be up in the same call, before any step, so that no tap gets through while
    // the panel leaves. The departure ends between 0.2 and 0.4 seconds. By then the mask is off
    // again and the panel is back at its resting place, ready for the next arrival.
    slide.Hide();
    EXPECT_TRUE(mask.activeSelf());
    w.scene.runFor(0.2, kStep);
    EXPECT_TRUE(panel.activeSelf());
    w.scene.runFor(0.2, kStep);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(mask.activeSelf());
    EXPECT_NEAR(panel.transform().position().x, home, 0.5f) << "put back at its place";
}

TEST(BubblyButtonsManager, TheThirdButtonPopsBetweenAFifthAndSixTenthsOfASecond) {
    WidgetScene w;
    auto& group = w.scene.createObject("Group", &w.canvas);
    group.setActive(false);
    auto& manager = group.addComponent<BubblyButtonsManager>();
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 3; ++i) {
        auto& parent = w.scene.createObject("Parent" + std::to_string(i), &group);
        auto& button = w.scene.createObject("Button" + std::to_string(i), &parent);
        auto& animator = button.addComponent<engine::Animator>();
        // A disabled animator stands for a button that has not popped yet. The loop below watches
        // for the moment the manager enables the third one.
        animator.setEnabled(false);
        animators.push_back(&animator);
        manager.bubblyObjects.emplace_back(&button);
    }
    group.setActive(true);
    // -1 stays if the third button never pops within the 60 steps, and the lower bound then fails.
    double third = -1;
    for (int i = 0; i < 60 && third < 0; ++i) {
        w.scene.step(0.01f);
        if (animators[2]->enabled()) third = w.scene.time().time;
    }
    EXPECT_GE(third, 0.15 - 1e-6);
    // The time is read after a step of 0.01, so it can be up to one step late; 0.011 allows for
    // that and a little rounding.
    EXPECT_LE(third, 0.6 + 0.011);
    // Hiding the group must disable the animators again, so that the next showing can start from
    // unpopped buttons.
    group.setActive(false);
    for (auto* animator : animators) EXPECT_FALSE(animator->enabled());
}

TEST(LoadingCircle, TheSignInWaitingCircleTurnsOnlyWhileShown) {
    zarnikel::testing::TestGame t;
    engine::GameObject& circle = *t.game->widgets.connectWaitingCircle;
    EXPECT_FALSE(circle.activeSelf()) << "hidden until a sign-in shows it";
    // An object counts as shown only if its parents are active too, so the whole chain up to the
    // root is switched on.
    for (engine::GameObject* o = &circle; o; o = o->parent()) o->setActive(true);  // the sign-in panel shown
    t.runFor(0);
    const float before = circle.transform().localEulerAngles.z;
    t.runFor(0.5);
    // Half a second at 250 degrees a second is 125, and clockwise lowers the angle. The margin of
    // 10 degrees is 0.04 seconds of turning. The angle has to be read without wrapping: starting
    // from 0 it is -125, not 235.
    EXPECT_NEAR(circle.transform().localEulerAngles.z, before - 125, 10) << "250 degrees a second, clockwise";
}
