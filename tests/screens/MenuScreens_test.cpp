// The menu screens as a player walks through them: the personal space, the
// statistics, the achievements and the way back with the back key.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "cat/CatAvatar.h"
#include "data/LocalInfo.h"
#include "madness/GalleryScore.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/StatScreen.h"
#include "screens/TextUtilsBV.h"
#include "screens/achievElem.h"
#include "screens/achievementlayerscript.h"
#include "support/CloudPlayers.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using namespace zarnikel::testing;

namespace {

// A player past the tutorial, with a first achievement complete and its gift
// unopened, and another one under way.
void makePlayer(const std::filesystem::path& root) {
    TestGame first(root);
    PlayerInfo& player = first.profile();
    player.tutoState = Constants_quilmar::MAGIC_BRUSH;
    // 3725 s is 1 x 3600 + 2 x 60 + 5, so hours, minutes and seconds all differ and a swapped part
    // would show in the statistics.
    player.playTime = 3725;
    player.coinsEarnedSinceBegining = 1500;
    player.achievementsArray[0].currentValue = player.achievementsArray[0].thresholdValue;
    // The threshold is set as well, so the percentage does not depend on the game's own value: 3
    // of 8 is 37.5 %.
    player.achievementsArray[6].thresholdValue = 8;
    player.achievementsArray[6].currentValue = 3;
    first.game->saves->Save();
}

// Yields null for a null screen, an unknown name or an object without a Button, so the caller has
// to check the outcome.
engine::Button* buttonIn(engine::GameObject* screen, const char* name) {
    engine::GameObject* object = screen ? screen->find(name) : nullptr;
    return object ? object->getComponent<engine::Button>() : nullptr;
}

// The text reads "owned/total", and the walk below splits it at the slash. The statistics screen
// and its component must exist, since nothing is checked here.
std::string owned(TestGame& t) { return t.game->screens->statScreen->getComponent<StatScreen>()->totalItemsOwned->text; }

// The first locked item of the catalogue's hats a player of this level may own.
const CustomisationSO::CommonItemClass* lockedHat(TestGame& t, int skip) {
    // The order of the conditions matters: skip goes down only for a hat that is locked and within
    // the level, so 0 gives the first such hat and 1 the second. The loop takes references because
    // the returned address must be the catalogue's entry, not a loop copy. Too few suitable hats
    // give null.
    for (const auto& hat : t.context.catalogue->listOfHats)
        if (!t.profile().IsTheItemUnlocked(&hat) && hat.levelUnlocked <= t.profile().level && skip-- == 0) return &hat;
    return nullptr;
}

}  // namespace

// One walk in one game, so each step relies on the screen the step before left open. Back from the
// statistics is tried twice, because where it leads depends on how they were last opened: from the
// personal space it returns there, after the achievements it goes to the title.
TEST(MenuScreens, StatisticsAndAchievementsShowThePlayersCareerAndTheBackKeyLeadsHome) {
    TempFolder folder;
    makePlayer(folder.path());
    {
        // The block ends this game before another one starts on the same folder at the end of the
        // test.
        TestGame t(folder.path());
        ScreensManager& screens = *t.game->screens;
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        // Twelve stars feed two checks below: the lower bound on the player's total and the value
        // of MASTER.
        t.settings().basicPaintingSo->numberOfStars = 12;
        // Only the achievements this test made (the start may have raised others).
        for (Achievements& record : t.profile().achievementsArray)
            if (record.id != 0 && record.id != 6) record.currentValue = 0;

        ASSERT_TRUE(t.click(t.game->widgets.personnalButton));
        ASSERT_TRUE(t.click(buttonIn(screens.personnalScreen.get(), "StatsButton")));
        t.runFor(1);
        ASSERT_TRUE(t.shown(screens.statScreen.get()));
        auto* stats = screens.statScreen->getComponent<StatScreen>();
        EXPECT_EQ(stats->starsCollected->text, std::to_string(t.profile().getStars()));
        EXPECT_GE(t.profile().getStars(), 12);
        EXPECT_EQ(stats->playTime->text, "1" + t.context.text("hour_label") + "2" + t.context.text("minute_label") +
                                             "5" + t.context.text("second_label"));
        EXPECT_EQ(stats->coinsCollected->text, "1500");
        // Only id 0 counts: id 6 stands at 3 of 8 and the others were put back to 0.
        EXPECT_EQ(stats->nbAchievementCompleted->text, "1/20");
        const std::string before = owned(t);

        // Two more hats: the next opening counts them.
        t.back(1);
        ASSERT_TRUE(t.shown(screens.personnalScreen.get())) << "the statistics were opened from the personal space";
        // Both searches skip nothing: the first Unlock takes its hat out of the locked ones, so
        // the second search finds the next. With a 1 in second place a hat would be passed over.
        for (int k : {0, 0}) {
            const CustomisationSO::CommonItemClass* hat = lockedHat(t, k);
            ASSERT_TRUE(hat);
            t.profile().Unlock(*hat);
        }
        t.runFor(0.6);
        ASSERT_TRUE(t.click(buttonIn(screens.personnalScreen.get(), "StatsButton")));
        t.runFor(1);
        // With "7/90" before, 7 + 2 and the kept "/90" give "9/90": the total must not move. The
        // text needs its slash, or the second substr throws.
        const auto slash = before.find('/');
        EXPECT_EQ(owned(t), std::to_string(std::stoi(before.substr(0, slash)) + 2) + before.substr(slash));

        ASSERT_TRUE(t.click(buttonIn(screens.statScreen.get(), "AchievementsButton")));
        t.runFor(1);
        ASSERT_TRUE(t.shown(screens.achievScreen.get()));
        auto* layer = screens.achievScreen->getComponent<achievementlayerscript>();
        // Has to stop the test on a mismatch, as row() below indexes the children unchecked.
        ASSERT_EQ(layer->achievementboard->children().size(), 20u);
        // Looks the row up afresh at each call, so no row pointer is kept past the moment the
        // screen drops its rows. The index doubles as the achievement's id.
        auto row = [&](int id) { return layer->achievementboard->children()[static_cast<std::size_t>(id)]->getComponent<achievElem>(); };
        EXPECT_EQ(row(6)->poucentage->text, "37.50%");
        // The text keys count from 1 and the ids from 0, so id 6 reads title 7.
        EXPECT_EQ(row(6)->achievName->text, t.context.text("Achievements_title_7"));
        EXPECT_FALSE(row(6)->chestButton->gameObject().activeInHierarchy());
        // A complete row wears its achievement's own badge, in full colour;
        // an unfinished one keeps the faded template picture.
        const auto& badge = row(0)->achievIcon->sprite;
        ASSERT_TRUE(badge && badge->texture());
        EXPECT_EQ(badge->name(), "Achievements/0");
        EXPECT_EQ(badge->texture()->width(), 128) << "the drawn badge, not a placeholder";
        EXPECT_EQ(row(0)->achievIcon->color, engine::Color::white());
        EXPECT_NE(row(6)->achievIcon->sprite, achievElem::sprites[6]);
        EXPECT_LT(row(6)->achievIcon->color.a, 1);
        // MASTER follows the basic gallery's stars while its gift is closed.
        EXPECT_EQ(t.profile().achievementsArray[Achievements::MASTER].currentValue,
                  std::min(12, t.profile().achievementsArray[Achievements::MASTER].thresholdValue));

        ASSERT_TRUE(t.click(row(0)->chestButton));
        t.runFor(1);
        EXPECT_TRUE(t.profile().achievementsArray[0].giftWasOpened);
        EXPECT_TRUE(row(0)->validated->activeSelf());
        // An open dialog would take the next back press in place of the screen. Pressing back
        // without the check would leave the achievements too early if no dialog came.
        if (t.popupShown()) t.back(1);  // the reward's dialog

        t.back(1);
        EXPECT_FALSE(t.shown(screens.achievScreen.get()));
        EXPECT_TRUE(layer->achievementboard->children().empty()) << "the rows go with the screen";
        ASSERT_TRUE(t.shown(screens.statScreen.get()));

        ASSERT_TRUE(t.click(buttonIn(screens.statScreen.get(), "DetailsButton")));
        EXPECT_TRUE(t.shown(screens.statDetails.get()));
        t.back(1);
        EXPECT_FALSE(t.shown(screens.statDetails.get()));
        EXPECT_TRUE(t.shown(stats->header.get()));

        t.back(1);
        EXPECT_FALSE(t.shown(screens.statScreen.get()));
        EXPECT_TRUE(t.shown(t.game->titleMenu())) << "statistics reopened from the achievements lead to the title";
    }
    // The test itself does not call Save after the chest click, so a set flag here means that the
    // game wrote it.
    TestGame again(folder.path());
    EXPECT_TRUE(again.profile().achievementsArray[0].giftWasOpened) << "opening the reward saved it";
}

TEST(MenuScreens, TheLeaderboardsNeedASignedInPlayer) {
    TempFolder folder;
    makePlayer(folder.path());
    TestGame t(folder.path());
    ScreensManager& screens = *t.game->screens;
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    screens.displayStatMenu();
    t.runFor(1);
    ASSERT_TRUE(t.click(buttonIn(screens.statScreen.get(), "ScoresButton")));
    t.runFor(0.5);
    EXPECT_FALSE(t.shown(screens.scoreMenu.get()));
    EXPECT_TRUE(t.shown(screens.statScreen.get()));
    EXPECT_TRUE(t.popupShown());
}

// The cat is away while the leaderboard shows: a popup closed over it (the
// player's own notice, or the cloud's save check ending on its own) does
// not bring the cat back over the page arrows.
TEST(MenuScreens, TheCatStaysAwayFromTheLeaderboardWhenAPopupClosesOverIt) {
    // Each case pairs a name for the failure trace with a way a popup ends: one by a click, the
    // other by a direct call.
    const std::pair<const char*, std::function<void(TestGame&)>> closings[] = {
        {"a notice closed by its Ok",
         [](TestGame& t) {
             t.game->popups->displayPopupInfoNotif(t.context.text("need_connection"));
             t.runFor(0.5);
             // An ASSERT in a lambda returns from the lambda alone, so after a failure here the
             // loop body still goes on to its later checks.
             ASSERT_TRUE(t.click(t.game->widgets.popupOk));
         }},
        {"the cloud's save check ending", [](TestGame& t) { t.game->popups->CancelLockConfirmButtons(); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        // A new player and game for each case, so the first closing cannot affect the second. The
        // reference t points into player, which must stay in scope.
        SignedInPlayer player;
        TestGame& t = *player.game;
        ScreensManager& screens = *t.game->screens;
        screens.displayStatMenu();
        t.runFor(1);
        ASSERT_TRUE(t.click(buttonIn(screens.statScreen.get(), "ScoresButton")));
        t.runFor(1);
        ASSERT_TRUE(t.shown(screens.scoreMenu.get()));
        close(t);
        // Gives the cat a second to return, so the checks below do not pass merely by looking too
        // early.
        t.runFor(1);
        ASSERT_TRUE(t.shown(screens.scoreMenu.get()));
        const engine::Rect cat = catRect(*t.game->cat);
        EXPECT_FLOAT_EQ(t.game->cat->rectTransformParent->transform().localScale.x, 0) << "the cat is out of view";
        const GalleryScore& scores = *screens.scoreMenu->getComponent<GalleryScore>();
        for (const engine::Button* arrow : {scores.leftButton.get(), scores.rightButton.get()})
            EXPECT_FALSE(rectsOverlap(cat, arrow->transform().worldRect())) << "the cat over " << arrow->gameObject().name();
    }
}
