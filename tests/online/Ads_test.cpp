// The rewarded chest ad on the built-in ad service, the privacy panel, and
// the rest between two ads, as a player meets them on the title screen.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AdManager.h"
#include "platform/ads/BuiltInAdService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/CookieHandler.h"
#include "screens/OptionScreen.h"
#include "screens/GameScene.h"
#include "screens/PopupManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// The value is kept as 64-bit seconds, and the tests place stored rests before, at and after it by
// plain addition, so no result depends on the day the test runs.
constexpr std::int64_t NOON = 1'800'000'000;  // a fixed "now" for the clock of the rest

// A static_cast checks nothing at run time, so this helper holds only while the test game is set
// up with the built-in ad service.
engine::BuiltInAdService& service(TestGame& t) { return static_cast<engine::BuiltInAdService&>(*t.game->ads->service); }
// A null parent, a missing child and a child without a Button all give null, so the lookups can be
// chained without testing each step.
engine::Button* button(engine::GameObject* under, const std::string& name) {
    engine::GameObject* o = under ? under->find(name) : nullptr;
    return o ? o->getComponent<engine::Button>() : nullptr;
}
engine::GameObject* panelBox(TestGame& t) { return t.game->privacy->CookieObject->find("Box"); }
// Entry 2 is the count that a watched ad raises by one. It is read from the profile at the moment
// of the call, so take it again after the ad.
int adChests(TestGame& t) { return t.profile().chestOwned.at(2); }

// A new player on the title, its ad loaded, on the fake clock.
::testing::AssertionResult onTitleWithAnAd(TestGame& t, std::int64_t& now) {
    // The clock holds a reference to the caller's variable: changing that variable moves the
    // game's time, and it must outlive the game. The tests therefore declare it before their
    // TestGame.
    t.game->ads->now = [&now] { return now; };
    if (auto r = t.click(t.game->widgets.skipTutoButton, 6); !r) return r;
    t.runFor(0.5);
    // The service answered after the title first showed: the title's next showing loads the ad.
    t.game->ads->LoadrewardedAd();
    t.runFor(0.2);
    if (!t.shown(t.game->ads->chestButton.get())) return ::testing::AssertionFailure() << "no chest-ad button";
    return ::testing::AssertionSuccess();
}

}  // namespace

// Two games run one after the other on the same folder. The inner scope ends the first before the
// second opens the folder, so what the second one knows can only come from what the first one
// stored.
TEST(PrivacyPanel, AskedFirstWithEverythingOffAndItsAnswersKeptForTheNextStart) {
    TempFolder folder;
    {
        TestGame t(folder.path(), {1080, 1920}, GameServer(), TestGame::Privacy::Unanswered);
        ASSERT_TRUE(t.click(t.game->widgets.skipTutoButton, 6));
        t.runFor(0.5);
        CookieHandler& panel = *t.game->privacy;
        ASSERT_TRUE(t.shown(panel.CookieObject.get()));
        EXPECT_FALSE(panel.user_data);
        EXPECT_FALSE(panel.ad_personnalisation_signals);
        EXPECT_FALSE(service(t).consent());
        // The flag is the reverse of the player's choice: data sharing off reads "true" here, and
        // setShareData(true) at the end of the test turns it to "false".
        EXPECT_EQ(service(t).metaData("do_not_sell"), "true");

        // No ad before the answer: a chest-ad tap brings the panel back.
        t.game->privacy->CookieObject->setActive(false);
        t.game->ads->showRewardedAd();
        EXPECT_TRUE(t.shown(panel.CookieObject.get()));

        // Just one of the two switches is tapped, so the stored answers must differ after Accept:
        // consentAds true, sellDataAds still false. Mixing the two up would show at once.
        ASSERT_TRUE(t.click(button(panelBox(t)->find("PersonalisedAds"), "Switch")));
        EXPECT_TRUE(service(t).consent()) << "each tap reaches the service at once";
        ASSERT_TRUE(t.click(button(panelBox(t), "Accept")));
        EXPECT_FALSE(t.shown(panel.CookieObject.get()));
        EXPECT_TRUE(t.settings().didAsk);
        EXPECT_TRUE(t.settings().consentAds);
        EXPECT_FALSE(t.settings().sellDataAds);
    }
    TestGame again(folder.path(), {1080, 1920}, GameServer(), TestGame::Privacy::Unanswered);
    ASSERT_TRUE(again.launchToTitle());
    again.runFor(0.5);
    EXPECT_FALSE(again.shown(again.game->privacy->CookieObject.get())) << "answered once, never asked again";
    EXPECT_TRUE(service(again).consent());
    EXPECT_EQ(service(again).metaData("do_not_sell"), "true");

    // The options screen's switches reach the service too.
    OptionScreen::setShareData(true);
    OptionScreen::setTargetAds(false);
    EXPECT_EQ(service(again).metaData("do_not_sell"), "false");
    EXPECT_FALSE(service(again).consent());
}

// The first game earns the chest and the second, on the same folder, shows that both the chest and
// the rest were stored before the first one ended.
TEST(ChestAd, WatchedToTheEndItGivesOneChestThatSurvivesAKillAndThenRestsAnHour) {
    TempFolder folder;
    std::int64_t now = NOON;
    {
        TestGame t(folder.path());
        ASSERT_TRUE(onTitleWithAnAd(t, now));
        const int before = adChests(t);
        ASSERT_TRUE(t.click(t.game->ads->chestButton->getComponent<engine::Button>()));
        t.game->ads->showRewardedAd();  // a second tap while the first is pending
        t.runFor(0.5);
        engine::GameObject* panel = service(t).shownPanel();
        ASSERT_TRUE(panel) << "the promotion shows";
        // The rest is already stored while the ad is still on screen, so neither closing the ad
        // nor killing the game can avoid it.
        EXPECT_EQ(t.settings().adDateTime, now + AdManager::REST_SECONDS);
        // Half a second past the countdown makes the Close tap a finished viewing. The next test
        // closes after 3 seconds and gets no chest.
        t.runFor(engine::BuiltInAdService::Look().countdownSeconds + 0.5);
        ASSERT_TRUE(t.click(button(panel, "Close")));
        t.runFor(0.2);
        EXPECT_EQ(adChests(t), before + 1) << "one chest for one ad, however many taps";
        EXPECT_FALSE(service(t).shownPanel());
    }  // killed: the scene is dropped, no save of its own on the way out
    TestGame t(folder.path());
    // The hour began at NOON, so 60 seconds later 3600 - 60 = 3540 seconds remain, which the cat
    // words as 0h 59min.
    now += 60;
    ASSERT_TRUE(t.launchToTitle());
    // The second game has a new AdManager, so it needs the fake clock again before the tap;
    // otherwise the remaining time would not be counted from NOON.
    t.game->ads->now = [&now] { return now; };
    EXPECT_EQ(adChests(t), 1);
    t.game->ads->showRewardedAd();
    t.runFor(0.5);
    EXPECT_EQ(t.catWords(), DataContext::current().text("please_comeback") + " 0h 59min");
    EXPECT_FALSE(service(t).shownPanel());
}

TEST(ChestAd, ClosedBeforeItsEndItGivesNothing) {
    TempFolder folder;
    std::int64_t now = NOON;
    TestGame t(folder.path());
    ASSERT_TRUE(onTitleWithAnAd(t, now));
    ASSERT_TRUE(t.click(t.game->ads->chestButton->getComponent<engine::Button>()));
    t.runFor(3);
    ASSERT_TRUE(service(t).shownPanel());
    ASSERT_TRUE(t.click(button(service(t).shownPanel(), "Close")));
    // Running on for 20 seconds gives a late reward the time to arrive, so a count of 0 means none
    // was given and not that it was read too early.
    t.runFor(20);
    EXPECT_EQ(adChests(t), 0);
    EXPECT_EQ(t.settings().adDateTime, now + AdManager::REST_SECONDS) << "the rest began when the ad was asked for";
}

TEST(ChestAd, TheRestOnAFakeClock) {
    TempFolder folder;
    std::int64_t now = NOON;
    TestGame t(folder.path());
    ASSERT_TRUE(onTitleWithAnAd(t, now));
    AdManager& ads = *t.game->ads;
    const std::string comeBack = DataContext::current().text("please_comeback");
    struct Case {
        const char* what;
        std::int64_t stored;
        std::string text;
    };
    // The text rounds down to whole minutes: 45 * 60 + 20 = 2720 seconds gives 45 min, with 20
    // seconds dropped. The limit itself still counts as resting, with 0 seconds left, and one
    // second later the text is the same as with no rest stored.
    const Case cases[] = {
        {"no rest", 0, comeBack + " 30 min"},
        {"45 min 20 s ahead", now + 45 * 60 + 20, comeBack + " 0h 45min"},
        {"at the stored instant: still resting", now, comeBack + " 0h 0min"},
        {"a second past it: available", now - 1, comeBack + " 30 min"},
    };
    for (const Case& c : cases) {
        t.settings().adDateTime = c.stored;
        EXPECT_EQ(ads.whenWillAdsBeAvailable(), c.text) << c.what;
    }

    // 45 min 20 s ahead: a tap shows the wait and no ad.
    t.settings().adDateTime = now + 45 * 60 + 20;
    ads.showRewardedAd();
    t.runFor(0.5);
    EXPECT_EQ(t.catWords(), comeBack + " 0h 45min");
    EXPECT_FALSE(service(t).shownPanel());
    t.game->popups->closePopup();
    t.runFor(0.5);

    // Three hours ahead cannot be a real rest: cleared, and the ad shows.
    t.settings().adDateTime = now + 3 * 3600;
    ads.showRewardedAd();
    t.runFor(0.5);
    EXPECT_TRUE(service(t).shownPanel());
    // The stored value of 10800 seconds ahead is replaced by a new rest counted from now, as after
    // an ordinary request.
    EXPECT_EQ(t.settings().adDateTime, now + AdManager::REST_SECONDS);
}

TEST(BuiltInAds, APictureThatDoesNotDecodeOrNoPanelFailsTheLoad) {
    engine::Scene scene;
    engine::GameObject& canvas = scene.createObject("Canvas");
    TempFolder folder;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the ad tries to read it.
    std::ofstream(folder.path() / "bad.png") << "not a picture";
    std::vector<engine::BuiltInAdService::Promotion> panels;
    // The list is captured by reference and read through the callback, so the first load finds it
    // empty and the second finds the bad picture, with the same ad object.
    engine::BuiltInAdService ads(scene, canvas, [&] { return panels; }, {});
    auto ad = ads.createRewardedAd("unit");
    std::vector<std::string> failures;
    bool loaded = false;
    ad->onAdLoadFailed = [&](const engine::AdError& e) { failures.push_back(e.description); };
    ad->onAdLoaded = [&](const engine::AdInfo&) { loaded = true; };
    ad->load();
    panels.push_back({folder.path() / "bad.png", "text", ""});
    ad->load();
    scene.step(1.0f / 60);
    // This must be an ASSERT: the next line reads failures[1], which exists only if both loads
    // reported a failure.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[1].find("does not decode"), std::string::npos) << failures[1];
    EXPECT_FALSE(loaded);
    EXPECT_FALSE(ad->isAdReady());
}
