// The main road as a player takes it, level after level in one run of the
// game: however a level is reached (the tutorial's next level, Continue,
// a tile of the wall), it is laid out and played as the first one was.
#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/Game.h"
#include "data/PlayerInfo.h"
#include "platform/ui/Canvas.h"
#include "screens/LevelSelection.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"

using namespace zarnikel::testing;

namespace {

// A player past the tutorial: saved so, then the game started again from the files.
void makeReturningPlayer(const std::filesystem::path& root) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.game->saves->Save();
}

::testing::AssertionResult cluesLaidOut(TestGame& t) {
    engine::Canvas::forceUpdateCanvases(t.scene);
    return everyClueLaidOut(*t.game->board);
}

// From the title through the basic gallery to one level tile of a painting.
::testing::AssertionResult openFromWall(TestGame& t, int paintingId, int tile) {
    if (auto r = t.click(t.game->widgets.basicGallery); !r) return r;
    t.runFor(1);
    if (auto r = t.click(t.levelTile(paintingId, tile)); !r) return r;
    t.runFor(1);
    if (!t.levelShown()) return ::testing::AssertionFailure() << "the level did not start";
    return ::testing::AssertionSuccess();
}

// The pause popup's quit: back on the title, where the level in progress may be thrown away.
::testing::AssertionResult quitToTitle(TestGame& t, bool deleteProgress = false) {
    if (auto r = t.click(t.game->widgets.pauseButton); !r) return r;
    if (auto r = t.click(t.game->widgets.pauseQuit); !r) return r;
    t.runFor(1.5);
    if (!t.shown(t.game->titleMenu())) return ::testing::AssertionFailure() << "not back on the title";
    if (!deleteProgress) return ::testing::AssertionSuccess();
    if (auto r = t.click(t.game->widgets.deleteContinueButton); !r) return r;
    t.runFor(1);
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(MainRoad, EveryLevelFromTheWallLaysOutAllItsClues) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    for (int painting : {1, 2, 1}) {
        ASSERT_TRUE(openFromWall(t, painting, 0)) << "painting " << painting;
        EXPECT_TRUE(cluesLaidOut(t)) << "painting " << painting;
        ASSERT_TRUE(quitToTitle(t, true));
    }
}

TEST(MainRoad, EveryContinuedLevelLaysOutAllItsClues) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(openFromWall(t, 1, 0));
    ASSERT_TRUE(t.selectColor(1));
    t.stroke(0, 0, 0, 1);
    for (int launch = 0; launch < 3; ++launch) {
        ASSERT_TRUE(quitToTitle(t));
        ASSERT_TRUE(t.click(t.game->widgets.continueButton));
        t.runFor(1);
        ASSERT_TRUE(t.levelShown()) << "launch " << launch;
        EXPECT_TRUE(cluesLaidOut(t)) << "launch " << launch;
    }
}

TEST(MainRoad, TheTutorialsNextLevelsLayOutAllTheirClues) {
    TestGame t;
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1.5);
    for (int level = 0; level < 2; ++level) {
        ASSERT_TRUE(t.levelShown()) << "level " << level;
        EXPECT_TRUE(cluesLaidOut(t)) << "level " << level;
        t.putAwayCatTexts();
        ASSERT_FALSE(t.game->game->pause) << "level " << level;
        t.solveLevel();
        t.runFor(1.5);
        ASSERT_TRUE(t.popupShown()) << "the win of level " << level;
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        t.runFor(2);
    }
    // Past the tutorial, the wall's levels.
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()) || t.shown(t.game->titleMenu()));
}
