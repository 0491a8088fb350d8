// The main road as a player takes it, level after level in one run of the
// game: however a level is reached (the tutorial's next level, Continue,
// a tile of the wall), it is laid out and played as the first one was.
#include <gtest/gtest.h>

#include <memory>

#include "board/Board.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/PaintingHeatMap.h"
#include "board/Slot.h"
#include "cat/QuickCustoCat.h"
#include "data/PlayerInfo.h"
#include "data/LocalInfo.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "screens/IncrementalText.h"
#include "screens/TextUtilsBV.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"
#include "board/BtMagic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

// A player past the tutorial: saved so, then the game started again from the files.
void makeReturningPlayer(const std::filesystem::path& root) {
    // This game lives only until the function returns, so it is gone before the caller builds
    // another TestGame on the same folder. What the next one knows of the player is what Save()
    // wrote.
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.game->saves->Save();
}

::testing::AssertionResult cluesLaidOut(TestGame& t) {
    // The canvases are updated first, so the clues are measured on a settled layout and not on one
    // still waiting for the next frame.
    engine::Canvas::forceUpdateCanvases(t.scene);
    return everyClueLaidOut(*t.game->board);
}

// From the title through the basic gallery to one level tile of a painting.
::testing::AssertionResult openFromWall(TestGame& t, int paintingId, int tile) {
    // The title must already be on screen. Each failed click is handed back as it is, so the
    // caller's ASSERT_TRUE prints the step that broke and not just "false". The second of game
    // time after each click lets the screens change before the next widget is looked for.
    if (auto r = t.click(t.game->widgets.basicGallery); !r) return r;
    t.runFor(1);
    if (auto r = t.click(t.levelTile(paintingId, tile)); !r) return r;
    t.runFor(1);
    if (!t.levelShown()) return ::testing::AssertionFailure() << "the level did not start";
    return ::testing::AssertionSuccess();
}

// The pause popup's quit: back on the title, where the level in progress may be thrown away.
::testing::AssertionResult quitToTitle(TestGame& t, bool deleteProgress = false) {
    // Works only from a running level, since the pause button has to take the click. By default
    // the level in progress is kept, which a later click on Continue depends on; passing true
    // throws it away once the title shows.
    if (auto r = t.click(t.game->widgets.pauseButton); !r) return r;
    if (auto r = t.click(t.game->widgets.pauseQuit); !r) return r;
    t.runFor(1.5);
    if (!t.shown(t.game->titleMenu())) return ::testing::AssertionFailure() << "not back on the title";
    if (!deleteProgress) return ::testing::AssertionSuccess();
    if (auto r = t.click(t.game->widgets.deleteContinueButton); !r) return r;
    t.runFor(1);
    return ::testing::AssertionSuccess();
}

// A returning player's game, in the first level of the wall's first painting.
class MainRoadInALevel : public ::testing::Test {
protected:
    // A failed ASSERT here keeps googletest from running the test body, so each test of this
    // fixture may take for granted that a level is open.
    void SetUp() override {
        makeReturningPlayer(folder.path());
        game = std::make_unique<TestGame>(folder.path());
        ASSERT_TRUE(game->launchToTitle());
        game->runFor(1);
        ASSERT_TRUE(openFromWall(*game, 1, 0));
    }

    // Declared before the game on purpose: members are destroyed in reverse order, so the game is
    // gone before its folder is.
    TempFolder folder;
    std::unique_ptr<TestGame> game;
};

}  // namespace

TEST(MainRoad, EveryLevelFromTheWallLaysOutAllItsClues) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    // Painting 1 comes back after painting 2, so a level is also laid out again after another one
    // was on the board, all in one run of the game.
    for (int painting : {1, 2, 1}) {
        ASSERT_TRUE(openFromWall(t, painting, 0)) << "painting " << painting;
        EXPECT_TRUE(cluesLaidOut(t)) << "painting " << painting;
        // Progress is deleted on each turn, so the next tile starts its level from the wall with
        // no level left in progress.
        ASSERT_TRUE(quitToTitle(t, true));
    }
}

TEST_F(MainRoadInALevel, EveryContinuedLevelLaysOutAllItsClues) {
    TestGame& t = *game;
    // A colour is chosen and two cells are painted, (0,0) and (0,1), so the level has progress
    // worth continuing.
    ASSERT_TRUE(t.selectColor(1));
    t.stroke(0, 0, 0, 1);
    for (int launch = 0; launch < 3; ++launch) {
        // The quit keeps the progress, which is what gives the continue button a level to open on
        // all three turns.
        ASSERT_TRUE(quitToTitle(t));
        ASSERT_TRUE(t.click(t.game->widgets.continueButton));
        t.runFor(1);
        ASSERT_TRUE(t.levelShown()) << "launch " << launch;
        EXPECT_TRUE(cluesLaidOut(t)) << "launch " << launch;
    }
}

TEST(MainRoad, TheTutorialsNextLevelsLayOutAllTheirClues) {
    // No folder and no saved profile here: this player is new, so a level is expected soon after
    // launch without a single click on the title.
    TestGame t;
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1.5);
    for (int level = 0; level < 2; ++level) {
        ASSERT_TRUE(t.levelShown()) << "level " << level;
        EXPECT_TRUE(cluesLaidOut(t)) << "level " << level;
        // The cat's texts are put away before solving, and the next line insists that the game is
        // no longer paused, so that a failure is reported there and not as a missing win popup.
        t.putAwayCatTexts();
        ASSERT_FALSE(t.game->game->pause) << "level " << level;
        t.solveLevel();
        t.runFor(1.5);
        ASSERT_TRUE(t.popupShown()) << "the win of level " << level;
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        t.runFor(2);
    }
    // Past the tutorial, the wall's levels: from painting 3 on, 5 x 5 boards of three colours.
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()) || t.shown(t.game->titleMenu()));
    // Either the wall or the title is accepted after the second win. From the title the gallery
    // has to be opened first; on the wall that click is skipped, as the tile is already there.
    if (t.shown(t.game->titleMenu())) {
        ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
        t.runFor(1);
    }
    ASSERT_TRUE(t.click(t.levelTile(3, 0)));
    t.runFor(1);
    ASSERT_TRUE(t.levelShown());
    EXPECT_TRUE(cluesLaidOut(t)) << "wall painting 3";
}

namespace {

int paintedCells(const Board& board) {
    int painted = 0;
    for (int line = 0;; ++line) {
        const Slot* first = board.getSlot(line, 0);
        if (!first) return painted;
        for (int column = 0; const Slot* cell = board.getSlot(line, column); ++column)
            if (cell->currentColorIndex >= 0) ++painted;
    }
}

}  // namespace

TEST_F(MainRoadInALevel, TheToolBarsUndoButtonAndTheKeyboardTakeBackTheLastCells) {
    TestGame& t = *game;
    engine::Button* undo = t.game->widgets.undoButton.get();
    ASSERT_NE(undo, nullptr);
    const auto* icon = undo->gameObject().find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getComponent<engine::Image>()->sprite->name(), "ui/icons/undo");

    ASSERT_TRUE(t.selectColor(1));
    t.stroke(0, 0, 0, 2);
    t.runFor(0.3);
    const Board& board = *t.game->board;
    ASSERT_EQ(paintedCells(board), 3);
    // One undo takes back one cell and not the whole stroke: 3 painted cells become 2 with the
    // button, then 1 with the key, and (0,0), painted first, is the one left.
    ASSERT_TRUE(t.click(undo));
    t.runFor(0.3);
    EXPECT_EQ(paintedCells(board), 2);
    EXPECT_EQ(board.getSlot(0, 2)->currentColorIndex, -1) << "the last painted cell goes first";
    t.scene.input().undoKey();
    t.frames(2);
    EXPECT_EQ(paintedCells(board), 1);
    EXPECT_EQ(board.getSlot(0, 0)->currentColorIndex, 1);
}

TEST(MainRoad, ClosingTheAppMidLevelKeepsTheCellsForContinue) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    std::string cells;
    {
        // The inner block ends this game before the second one starts on the same folder, so the
        // cells can reach the second game only through the files.
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        ASSERT_TRUE(openFromWall(t, 1, 0));
        ASSERT_TRUE(t.selectColor(1));
        t.stroke(1, 0, 1, 2);
        // More than two seconds pass in the level, so the saved time, checked below as at least 2,
        // cannot be met by a level that was stored without its time.
        t.runFor(2.5);
        // Read before the close request, as the picture of the board that Continue must bring back
        // cell for cell.
        cells = t.game->board->getSlotsInStrings();
        t.scene.requestClose();  // the window's close button, no pause before it
        EXPECT_TRUE(t.scene.quitRequested());
    }
    TestGame t(folder.path());
    // Checked before the title is reached, so a level that was not stored shows up here and not as
    // a failed click on the continue button.
    ASSERT_TRUE(t.profile().continueLevelSaveData.HasAContinueLevel());
    EXPECT_GE(t.profile().continueLevelSaveData.continueLevelTime, 2) << "the time played is kept too";
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.continueButton));
    t.runFor(1);
    ASSERT_TRUE(t.levelShown());
    EXPECT_EQ(t.game->board->getSlotsInStrings(), cells);
}

TEST(MainRoad, ClosingTheAppOutsideALevelStoresNoLevel) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        // The close request comes from the title with no level ever opened, so the save made on
        // the way out must not invent one to continue.
        t.scene.requestClose();
    }
    TestGame t(folder.path());
    EXPECT_FALSE(t.profile().continueLevelSaveData.HasAContinueLevel());
}

TEST_F(MainRoadInALevel, TheQuickOptionsTabsShowOnePageAtATimeEachWithItsOwnState) {
    TestGame& t = *game;
    // In a level the back key opens the quick options, which the next line confirms before their
    // tabs are touched.
    t.back();
    ASSERT_TRUE(t.game->screens->isQuickOptionsShown());
    Options& options = *t.game->screens->quickOptions;
    struct Tab {
        engine::Toggle* toggle;
        engine::GameObject* page;
        const char* words;  // the page's placeholder; none: the customisation page lists
    };
    // The cat's and the theme tab share the customisation page, listing cats or themes.
    const Tab tabs[] = {{options.custoToggle.get(), options.custoContent.get(), nullptr},
                        {options.themeToggle.get(), options.custoContent.get(), nullptr},
                        {options.chestToggle.get(), options.chestUI.get(), ""}};  // the owned chests, no placeholder
    // Toggles are compared by index but pages by pointer, because tabs 0 and 1 share one page.
    // With tab 1 chosen, tab 0's toggle must be off while its page still counts as shown; only
    // itemType then tells cats from themes.
    auto check = [&](std::size_t on) {
        for (std::size_t k = 0; k < std::size(tabs); ++k) {
            EXPECT_EQ(tabs[k].toggle->isOn(), k == on) << "tab " << k << " with tab " << on << " chosen";
            EXPECT_EQ(t.shown(tabs[k].page), tabs[k].page == tabs[on].page)
                << "page " << k << " with tab " << on << " chosen";
        }
        if (!tabs[on].words) {
            EXPECT_EQ(options.customizationUI->itemType, on == 0 ? Constants_quilmar::Cats : Constants_quilmar::Themes);
            return;
        }
        if (!*tabs[on].words) return;
        const engine::GameObject* state = tabs[on].page->find("NothingYet");
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(t.shown(state));
        EXPECT_EQ(state->getComponent<engine::Label>()->text, tabs[on].words);
    };
    check(0);  // the options open on the cat's tab
    // Tab 2 is tapped twice in a row, so a tap on the tab already chosen must leave it on and its
    // page open. The last tap returns to tab 0, which checks that the shared page goes back to
    // listing cats.
    for (std::size_t k : {1u, 2u, 2u, 0u}) {
        t.runFor(0.5);  // a tab's listing ends before the next tab takes a tap
        ASSERT_TRUE(::click(t.scene, tabs[k].toggle->gameObject()));
        t.frames(2);
        check(k);
    }
}

TEST(MainRoad, TheTitlesContinuePictureShowsEveryCellOfTheLevelInProgress) {
    TempFolder folder;
    std::string cells;
    // The colour is copied out of the block, since the level it comes from belongs to a game that
    // ends there.
    engine::Color paint;
    int lines = 0, columns = 0;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        const PaintingStructClass& painting = first.settings().basicPaintingSo->listOfPainting[18];
        const LevelStructClass& level = painting.levelsStruct.front();
        columns = level.numberOfColumns;
        // The lines follow from the slot count: 150 slots in 10 columns make 15 lines. A board
        // that is not square would show up a picture with its sides swapped.
        lines = static_cast<int>(level.slots.size()) / columns;
        ASSERT_EQ(lines, 15);
        ASSERT_EQ(columns, 10);
        // The outer ring painted in colour 1, the inside empty.
        for (int i = 0; i < lines; ++i)
            for (int j = 0; j < columns; ++j)
                cells += (i == 0 || j == 0 || i == lines - 1 || j == columns - 1) ? '1' : '9';
        paint = level.colors[1];
        // The progress is written straight into the profile, with no stroke played. The string
        // goes line by line, so cell (i, j) stands at i * columns + j, as the check at the end
        // reads it.
        first.profile().setContinueLevel(level.id, painting.id, cells, 30, Constants_quilmar::BASIC_PAINTING, 0);
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    PaintThumbnail& picture = *t.game->title->basicContinuePainting;
    ASSERT_TRUE(t.shown(&picture.gameObject()));
    const auto& texture = *picture.texture();
    // One pixel stands for one cell, so the picture is exactly as wide and as high as the board.
    ASSERT_EQ(texture.width(), columns);
    ASSERT_EQ(texture.height(), lines);
    for (int i = 0; i < lines; ++i)
        for (int j = 0; j < columns; ++j)
            if (cells[static_cast<std::size_t>(i * columns + j)] == '1')
                EXPECT_EQ(texture.getPixel32(j, lines - 1 - i), engine::Color32::from(paint)) << "cell " << i << ", " << j;
    ASSERT_TRUE(picture.continueFrame);
    EXPECT_TRUE(t.shown(&picture.continueFrame->gameObject())) << "the level in progress is framed round its cells";
}

TEST(MainRoad, TheBackKeyQuitsFromTheLaunchScreenOnlyWhenReleased) {
    TestGame t;
    ASSERT_TRUE(t.shown(t.game->launchMenu()));
    t.scene.input().backDown();
    // Ten frames with the key held give a quit on key down time to show itself; the release then
    // needs a single frame.
    t.frames(10);
    EXPECT_FALSE(t.scene.quitRequested()) << "a key held down quits nothing yet";
    t.scene.input().backUp();
    t.frames(1);
    EXPECT_TRUE(t.scene.quitRequested());
}

TEST_F(MainRoadInALevel, TheHeaderCountsABrushUsedInTheLevelAsSoonAsItShowsAgain) {
    TestGame& t = *game;
    // Read before the brush is used, as the later counts are measured against it. At least one
    // brush is needed, or the magic button would have nothing to spend.
    const int brushes = t.profile().getMagicPaintBrushNumber();
    ASSERT_GT(brushes, 0);
    ASSERT_TRUE(::click(t.scene, t.game->game->magicButton->gameObject()));
    t.frames(1);
    // Start and end are the same cell, so the stroke covers just (2,2) and a single brush is
    // spent.
    t.stroke(2, 2, 2, 2);
    t.runFor(0.5);
    ASSERT_EQ(t.profile().getMagicPaintBrushNumber(), brushes - 1) << "the brush painted a cell";
    t.back();  // the quick options show the menu header over the level
    ASSERT_TRUE(t.game->screens->isQuickOptionsShown());
    // The header gets time to come in before its text is read; the text must match the profile's
    // new count, not the one from before the level.
    t.runFor(2);
    EXPECT_EQ(t.game->header->magicBrush->text->text, std::to_string(brushes - 1));
}

// The level counts its time over the board, and its win shows the painting,
// which a tap turns into the heat map of the strokes and a second tap back.
TEST_F(MainRoadInALevel, ALevelShowsItsTimeAndItsWinsPictureSwitchesToTheHeatMap) {
    TestGame& t = *game;
    Game& game = *t.game->game;
    ASSERT_TRUE(game.timerTxt);
    EXPECT_TRUE(t.shown(&game.timerTxt->gameObject()));
    // Cut to whole seconds, as the label's text is built from whole seconds too. Starting at 1,
    // the label must read the text for 4 after three seconds; the check against the starting text
    // catches a label that stands still.
    const int started = static_cast<int>(game.timeFromStartValue);
    t.runFor(3);
    EXPECT_EQ(game.timerTxt->text, TextUtilsBV::getStringTimer(started + 3));
    EXPECT_NE(game.timerTxt->text, TextUtilsBV::getStringTimer(started));
    EXPECT_FALSE(t.shown(game.bonusTimeObject.get())) << "no frenzy outside madness";

    t.solveLevel();
    t.runFor(2);
    ASSERT_TRUE(t.popupShown());
    ASSERT_TRUE(game.winPaintThumbnail && game.winHeatMap);
    engine::Image& picture = *game.winPaintThumbnail->paintedImage;
    // Holding the shared pointer keeps the painting's sprite alive while the heat map takes its
    // place, so the last check can ask for the very same sprite and not a lookalike.
    const std::shared_ptr<engine::Sprite> painting = picture.sprite;
    ASSERT_TRUE(painting);
    // The same button is clicked both times: the first click puts the heat map's sprite into the
    // image, the second puts the painting's back.
    ASSERT_TRUE(t.click(game.winPaintThumbnail->gameObject().getComponent<engine::Button>()));
    EXPECT_EQ(picture.sprite, game.winHeatMap->HeatMapRefSprite);
    EXPECT_NE(picture.sprite, painting);
    ASSERT_TRUE(t.click(game.winPaintThumbnail->gameObject().getComponent<engine::Button>()));
    EXPECT_EQ(picture.sprite, painting);
}
