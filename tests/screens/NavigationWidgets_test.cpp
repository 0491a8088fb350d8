// The menus' frame widgets on their own: the bottom bar's size, the spot
// transition, the news dot and the event and season pictures.
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/BottomMenuUI.h"
#include "screens/EventImageSwapper.h"
#include "screens/NotificationButton.h"
#include "screens/PoolManager.h"
#include "screens/ReplaceIfSeason.h"
#include "screens/TransitionScreen.h"
#include "support/RecordingDataContext.h"

namespace {

// The context keeps plain addresses of profile and settings, so the struct must stay where it was
// built. Members are destroyed in reverse order: with scene declared last, the widgets go before
// the data they work on.
struct WidgetScene {
    RecordingDataContext data;
    PlayerInfo profile;
    LocalInfo settings;
    engine::Scene scene;
    WidgetScene() {
        data.context.profile = &profile;
        data.context.localInfo = &settings;
    }
};

}  // namespace

TEST(BottomMenuUI, GrowsToItsParentAndAQuickContractEndsAtTheCreationHeight) {
    WidgetScene s;
    engine::GameObject& parent = s.scene.createObject("Canvas");
    parent.transform().sizeDelta = {1080, 1920};
    engine::GameObject& bar = s.scene.createObject("Bar", &parent);
    // With both anchors on one point, sizeDelta is the bar's own size, so reaching the parent's
    // numbers means filling it. The size must be set before the component is added, which takes
    // its rest height, 110, at that moment.
    bar.transform().anchorMin = bar.transform().anchorMax = {0.5f, 0};
    bar.transform().sizeDelta = {760, 110};
    auto& menu = bar.addComponent<BottomMenuUI>();
    EXPECT_EQ(menu.initHeight, 110);
    menu.ToggleBottomMenu(true);
    s.scene.runFor(1.1);
    EXPECT_NEAR(bar.transform().sizeDelta.x, 1080, 0.5);
    EXPECT_NEAR(bar.transform().sizeDelta.y, 1920, 0.5);

    // The toggles cut each other short here, so the last closing starts from an in-between height.
    // It still has to end at the stored 110 and not at the height where it began.
    menu.ToggleBottomMenu(false);
    s.scene.runFor(0.2);
    menu.ToggleBottomMenu(true);
    s.scene.runFor(0.3);
    menu.ToggleBottomMenu(false);
    s.scene.runFor(1.1);
    EXPECT_NEAR(bar.transform().sizeDelta.y, 110, 0.5);
}

TEST(TransitionScreen, TwoHundredSpotsPopInTurnAndGoBackToThePool) {
    WidgetScene s;
    s.scene.createObject("PoolManager").addComponent<PoolManager>();
    engine::GameObject& holder = s.scene.createObject("Transition");
    auto& transition = holder.addComponent<TransitionScreen>();
    // The hand-placed spot counts as one of the 200, so Display adds 199 copies.
    engine::GameObject& first = s.scene.createObject("Spot", &holder);
    transition.firstSpot = &first.addComponent<engine::Image>();
    transition.spotPrefab.name = "Spot";
    transition.spotPrefab.build = [](engine::GameObject& spot) { spot.addComponent<engine::Image>(); };

    // The spots follow each other by 1.5 ms, so time moves in steps of 0.5 ms, three to a spot.
    // The + 0.5 rounds the count: 0.297 / 0.0005 should be 594, and a quotient a hair below would
    // otherwise be cut to 593.
    auto wait = [&s](double seconds) {
        for (int k = 0; k < static_cast<int>(seconds / 0.0005 + 0.5); ++k) s.scene.step(0.0005f);
    };
    EXPECT_FLOAT_EQ(transition.Display(), 0.3f);
    ASSERT_EQ(holder.children().size(), 200u);
    engine::Image* last = holder.children().back()->getComponent<engine::Image>();
    EXPECT_EQ(last->color.a, 0);
    // The last spot's delay is 0.2985 s: at 0.297 it is still waiting, at 0.300 it shows.
    wait(0.297);
    EXPECT_EQ(last->color.a, 0) << "the last spot waits 199 x 0.0015 s";
    EXPECT_EQ(holder.children().front()->getComponent<engine::Image>()->color.a, 1) << "the first one did not";
    wait(0.003);
    EXPECT_EQ(last->color.a, 1);
    const float scale = last->transform().localScale.x;
    EXPECT_GE(scale, 1);
    EXPECT_LE(scale, 3);
    // Now at 0.59 s, just short of 0.2985 + 0.3 = 0.5985. The further 0.2 s lead to 0.79, when the
    // shrinking is over.
    wait(0.29);
    EXPECT_EQ(last->transform().localScale.x, scale) << "it shrinks only 0.3 s after it showed";
    wait(0.2);
    EXPECT_EQ(last->transform().localScale.x, 0);
    int shown = 0;
    // Counts active children, so a returned copy passes whether or not it still hangs under the
    // holder.
    for (engine::GameObject* spot : holder.children()) shown += spot->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "the copies are back in the pool, the first spot stays";
    EXPECT_TRUE(transition.listOfObjectsToRemove.empty());
}

TEST(NotificationButton, TheDotShowsForAnUnreadTextAndReadingItSavesOnce) {
    struct Case {
        const char* text;
        const char* alreadyShown;
        bool dot;
    };
    // The third case shows that "no_msg" raises no dot even though it differs from the stored "x".
    for (const Case& c : {Case{"news_2", "no_msg", true}, Case{"news_2", "news_2", false}, Case{"no_msg", "x", false}}) {
        WidgetScene s;
        s.settings.infoDisplayed = c.alreadyShown;
        engine::GameObject& button = s.scene.createObject("News");
        engine::GameObject& dot = s.scene.createObject("Dot", &button);
        dot.setActive(false);
        auto& notification = button.addComponent<NotificationButton>();
        notification.newNewsCircle = &dot;
        notification.NotifString(c.text);
        EXPECT_EQ(dot.activeSelf(), c.dot) << c.text << " after " << c.alreadyShown;
    }
    WidgetScene s;
    engine::GameObject& button = s.scene.createObject("News");
    engine::GameObject& dot = s.scene.createObject("Dot", &button);
    auto& notification = button.addComponent<NotificationButton>();
    notification.newNewsCircle = &dot;
    notification.NotifString("news_3");
    notification.displayInfo();
    EXPECT_EQ(s.settings.infoDisplayed, "news_3");
    // One save over both calls: showing the dot and reading the text must not each write.
    EXPECT_EQ(s.data.saves, 1);
    EXPECT_FALSE(dot.activeSelf());
}

TEST(EventAndSeasonPictures, TheRunningEventOrSeasonPicksThePictureAndAScaleKeepsZAtOne) {
    WidgetScene s;
    auto picture = [](const char* name) {
        return engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2), {0.5f, 0.5f}, 100, name);
    };
    auto egg = picture("egg"), ingot = picture("ingot"), plain = picture("plain");
    for (int event : {2, 11, 5}) {
        engine::GameObject& object = s.scene.createObject("Event");
        // The object is off while the list and the event are set, since the swapper chooses at
        // activation: no step runs before the picture is checked. Event 5 is not in the list and
        // leaves the plain picture.
        object.setActive(false);
        object.addComponent<engine::Image>().sprite = plain;
        auto& swapper = object.addComponent<EventImageSwapper>();
        swapper.eventImagesList = {{2, egg}, {11, ingot}};
        swapper.runningEvent = [event] { return event; };
        object.setActive(true);
        EXPECT_EQ(object.getComponent<engine::Image>()->sprite, event == 2 ? egg : event == 11 ? ingot : plain);
    }

    s.settings.currentSeason = "winter";
    engine::GameObject& object = s.scene.createObject("Season");
    object.addComponent<engine::Image>().sprite = plain;
    auto& season = object.addComponent<ReplaceIfSeason>();
    // Names and sprites pair by index: "winter" is at 1, so ingot is picked. The check comes after
    // a single step, so the fields have to be set before it.
    season.SpecialSeasonNames = {"summer", "winter"};
    season.specialSeasonSprites = {egg, ingot};
    season.needScale = true;
    season.ScaleFactor = 1.4f;
    s.scene.step(0.016f);
    EXPECT_EQ(object.getComponent<engine::Image>()->sprite, ingot);
    EXPECT_EQ(object.transform().localScale, (engine::Vec3{1.4f, 1.4f, 1}));
}
