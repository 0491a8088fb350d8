// Every point of interest reaches the analytics manager the scene holds, with its values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Game.h"
#include "board/GameBoardTools.h"
#include "board/PaintThumbnail.h"
#include "cat/ShopScreen.h"
#include "data/Achievements.h"
#include "data/PlayerInfo.h"
#include "online/AchievementManager.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/LevelSelection.h"
#include "screens/Painting.h"
#include "screens/ScreensManager.h"
#include "screens/TitleScreen.h"
#include "support/RecordingAnalytics.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::RecordingAnalytics;
using zarnikel::testing::TestGame;
using Calls = std::vector<std::string>;

namespace {

// A returning player's game on the title screen, its analytics written down.
struct Recorded {
    // Declared before the game, so it is destroyed after it and the game never outlives the folder
    // its saves are in.
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    RecordingAnalytics* analytics = nullptr;
    Recorded() {
        {
            // The inner block closes this first game before the second opens the same folder, so
            // the second start reads a finished save with the tutorial state set here.
            TestGame first(folder.path());
            first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
            first.game->saves->Save();
        }
        game = std::make_unique<TestGame>(folder.path());
        // Installed before the launch, so calls made on the way to the title are recorded too. The
        // tests therefore look calls up by name instead of comparing the whole record.
        analytics = &RecordingAnalytics::install(game->scene);
        EXPECT_TRUE(game->launchToTitle());
        game->runFor(1);
    }
    TestGame& t() { return *game; }
};

// Goes from the title screen to the first tile of the first painting. A failed ASSERT ends only
// this helper, so the calling test still runs on.
void intoFirstLevel(TestGame& t) {
    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    const auto& wall = t.game->levelSelection->listOfPainting;
    ASSERT_FALSE(wall.empty());
    engine::GameObject& tiles = wall.front()->thumbnailImage->gridLayoutGroup->gameObject();
    ASSERT_TRUE(t.click(tiles.children().front()->getComponent<engine::Button>()));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
}

}  // namespace

TEST(AnalyticsHooks, TheShopsAndTheStatisticsReportTheirOpening) {
    Recorded r;
    ASSERT_TRUE(r.t().click(r.t().game->widgets.shopButton));
    r.t().runFor(0.5);
    EXPECT_EQ(r.analytics->callsOf("analyseOpeningStore"), Calls{"analyseOpeningStore true"});
    r.t().game->title->DisplayShopCustoScreen();
    EXPECT_TRUE(r.t().game->screens->shop->isCustoShown());
    EXPECT_FALSE(r.t().game->screens->shop->isTitleShown());
    // callsOf keeps the earlier opening in its list: true came from the shop button, false from
    // DisplayShopCustoScreen.
    EXPECT_EQ(r.analytics->callsOf("analyseOpeningStore"),
              (Calls{"analyseOpeningStore true", "analyseOpeningStore false"}));
    r.t().game->screens->displayStatMenu();
    EXPECT_EQ(r.analytics->callsOf("analyseClickOnSupport"), Calls{"analyseClickOnSupport STAT_SCREEN"});
}

TEST(AnalyticsHooks, ABrushStrokeAndAWonLevelReportTheBrushAndTheCoins) {
    Recorded r;
    TestGame& t = r.t();
    t.profile().magicPaintBrushNumber = 3;
    intoFirstLevel(t);
    t.game->game->neighbours.tools->setMagicToggle(true);
    // Start and end are the same cell, so this is a one-cell stroke. The toggle is set first so
    // that the stroke is made with the magic brush.
    t.stroke(0, 0, 0, 0);
    EXPECT_EQ(r.analytics->callsOf("analyseUsePencil"), Calls{"analyseUsePencil true"});
    t.solveLevel();
    t.runFor(1.5);
    ASSERT_TRUE(t.popupShown()) << "the win popup";
    // Read from the board after the win, so the expected report follows what this level gave and
    // needs no fixed amount.
    const int coins = t.game->board->CoinsCatchedInOneGame();
    EXPECT_EQ(r.analytics->callsOf("analyseCoinsCatched"), Calls{"analyseCoinsCatched " + std::to_string(coins)});
    EXPECT_TRUE(r.analytics->callsOf("analyseQuilmarMadness").empty()) << "no madness run ended";
}

TEST(AnalyticsHooks, TheProfileReportsLevelsTheNewWeekAndCompleteAchievements) {
    Recorded r;
    PlayerInfo& player = r.t().profile();
    // Set before the week changes, because setCurrentWeek reports these three values as they stand
    // at that moment.
    player.coins = 120;
    player.magicPaintBrushNumber = 4;
    player.coinsEarnedSinceBegining = 900;
    player.setCurrentWeek(9999);  // a week whose painting is not here yet
    EXPECT_EQ(r.analytics->callsOf("analyticsTotalGoldOwned"), Calls{"analyticsTotalGoldOwned 120"});
    EXPECT_EQ(r.analytics->callsOf("analyticsTotalPencilOwned"), Calls{"analyticsTotalPencilOwned 4"});
    EXPECT_EQ(r.analytics->callsOf("analyseGoldEarnedSinceBegining"), Calls{"analyseGoldEarnedSinceBegining 900"});

    player.level = 1;
    player.sardines = 100000;
    player.checkIfIGetChest();
    // The level is read after the call, so this checks that a single report carries the level
    // reached, without fixing how far 100000 sardines lead.
    EXPECT_EQ(r.analytics->callsOf("analyseLevelUp"), Calls{"analyseLevelUp " + std::to_string(player.level)});

    const int threshold = player.achievementsArray[Achievements::GOLD_MINER].thresholdValue;
    AchievementManager::instance().checkAndReplaceAchievement(Achievements::GOLD_MINER, threshold - 1, true);
    // Taken after the step that stops one short of the threshold. Comparing sizes keeps the test
    // independent of achievements reported earlier and shows that reaching the threshold adds
    // exactly one.
    const std::size_t before = r.analytics->callsOf("earnedNewAchievement").size();
    AchievementManager::instance().checkAndReplaceAchievement(Achievements::GOLD_MINER, threshold, true);
    const Calls after = r.analytics->callsOf("earnedNewAchievement");
    // An ASSERT, because back() below needs a list that is not empty.
    ASSERT_EQ(after.size(), before + 1) << "only the progress that completes it";
    EXPECT_EQ(after.back(), "earnedNewAchievement " + std::to_string(Achievements::GOLD_MINER) + " GOLD_MINER");
}
