// The dialogs of level play as a player sees them, on the three screen
// shapes: the panel in the middle, the cat speaking its words above it.
#include <gtest/gtest.h>

#include <set>

#include "board/BtHypothese.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "cat/CatAvatar.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/PopupManager.h"
#include "screens/TextUtilsBV.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

// Tall to squat: height over width is about 1.78, 1.5 and 1.6. Layout that fits one shape can
// overlap on another, so each test walks through all three.
const engine::ScreenInfo kShapes[] = {{1080, 1920}, {1080, 1620}, {1000, 1600}};

std::string shapeName(const engine::ScreenInfo& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A returning player's first painting, level 1, on a screen of that shape.
struct InALevel {
    // Declared before game so that it is destroyed after it: the folder must exist for as long as
    // the running game may use its save.
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    explicit InALevel(engine::ScreenInfo screen) {
        {
            // A first game writes the save and ends with this block, so that the second one loads
            // a profile already past the tutorial instead of starting with it.
            TestGame first(folder.path(), screen);
            first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
            first.game->saves->Save();
        }
        game = std::make_unique<TestGame>(folder.path(), screen);
        TestGame& t = *game;
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor. A failed launch is reported, but the steps after it still run.
        EXPECT_TRUE(t.launchToTitle());
        t.runFor(1);
        EXPECT_TRUE(t.click(t.game->widgets.basicGallery));
        t.runFor(1);
        EXPECT_TRUE(t.click(t.levelTile(1, 0)));
        t.runFor(1);
        EXPECT_TRUE(t.levelShown());
    }
    ::testing::AssertionResult speaks() {
        TestGame& t = *game;
        return popupSpeaks(t.scene, *t.game->popups->popupInfo, *t.game->cat);
    }
};

}  // namespace

TEST(PopupLook, PauseHypothesisAndWinSpeakTheirWordsAboveTheCentredPanel) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        InALevel level(shape);
        TestGame& t = *level.game;

        ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
        t.runFor(0.5);
        EXPECT_TRUE(level.speaks()) << "pause";
        ASSERT_TRUE(t.click(t.game->widgets.popupCancel));
        t.runFor(0.5);
        ASSERT_FALSE(t.popupShown());

        // The same toggle enters hypothesis mode and leaves it. With a stroke on the board, the
        // second tap brings up the question; answering No closes it so that the level can be
        // solved for the win popup.
        engine::GameObject& toggle = t.game->game->hypotheseButton->gameObject();
        ASSERT_TRUE(::click(t.scene, toggle));
        t.runFor(0.3);
        ASSERT_TRUE(t.game->game->isInHypotheseMode());
        ASSERT_TRUE(t.selectColor(1));
        t.stroke(4, 0, 4, 1);
        ASSERT_TRUE(::click(t.scene, toggle));
        t.runFor(0.5);
        EXPECT_TRUE(level.speaks()) << "leaving hypothesis mode";
        ASSERT_TRUE(t.click(t.game->widgets.popupNo));
        t.runFor(0.5);

        t.solveLevel();
        t.runFor(1.5);
        EXPECT_TRUE(level.speaks()) << "win";
    }
}

// The win shows the level's picture inside the panel, over its results and
// left of the share button, through the picture's whole pop.
TEST(PopupLook, TheWinsPictureStandsInsideThePanelClearOfTheShareButtonAndTheResults) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        InALevel level(shape);
        TestGame& t = *level.game;
        Game& game = *t.game->game;
        t.solveLevel();
        engine::GameObject& picture = game.winPaintThumbnail->gameObject();
        engine::GameObject& share = t.game->widgets.shareButton->gameObject();
        // Read once, before the popup opens. The loop below compares each frame with this one
        // rectangle, so it relies on the panel keeping its place and size.
        const engine::Rect panel = t.game->popups->popupInfo->transform().worldRect();
        int framesSeen = 0;
        // Looks at single frames rather than the final state, because the picture changes size
        // while it pops and could stick out only in between.
        for (int frame = 0; frame < 150; ++frame) {
            t.frames(1);
            if (!t.shown(&picture) || !t.shown(&share)) continue;
            ++framesSeen;
            // Layout has to be brought up to date before rectangles are read, or they could
            // describe the previous state.
            engine::Canvas::forceUpdateCanvases(t.scene);
            const engine::Rect drawn = picture.transform().worldRect();
            // Fatal, so that a misplaced picture stops at its first bad frame instead of reporting
            // up to 150 of them.
            ASSERT_TRUE(rectInside(drawn, panel)) << "frame " << frame;
            ASSERT_FALSE(rectsOverlap(drawn, share.transform().worldRect())) << "frame " << frame << ": over the share button";
        }
        // Frames without both parts are skipped above, so without this count the loop would pass
        // even if the popup never appeared.
        ASSERT_GT(framesSeen, 60) << "the win popup shows its picture and its share button";
        ASSERT_TRUE(rectInside(share.transform().worldRect(), panel));
        // For the time and the coins the parent is measured, so that the whole row must be clear
        // of the picture and not only its number.
        for (engine::GameObject* result : {game.victoryLabel.get(), game.finalTimeTxt->gameObject().parent(),
                                           game.winCoinsTxt->gameObject().parent()}) {
            ASSERT_TRUE(t.shown(result)) << result->name();
            EXPECT_TRUE(rectInside(result->transform().worldRect(), panel)) << result->name();
            EXPECT_FALSE(rectsOverlap(result->transform().worldRect(), picture.transform().worldRect())) << result->name();
        }
    }
}

namespace {

// The first level of the basic gallery of each board size: painting index and level.
std::vector<std::pair<int, std::string>> oneLevelPerSize(const PaintingsSO& basic) {
    // Sizes are written rows by columns: 50 slots in 5 columns give "10x5". Each painting is
    // judged by its first level, so it must have one, with a column count above zero.
    std::vector<std::pair<int, std::string>> found;
    std::set<std::string> sizes;
    for (std::size_t i = 0; i < basic.listOfPainting.size(); ++i) {
        const LevelStructClass& level = basic.listOfPainting[i].levelsStruct.front();
        const std::string size = std::to_string(level.slots.size() / static_cast<std::size_t>(level.numberOfColumns)) +
                                 "x" + std::to_string(level.numberOfColumns);
        // insert reports true only for a size not seen before, so the first painting of each size
        // is kept and later ones are passed over.
        if (sizes.insert(size).second) found.emplace_back(static_cast<int>(i), size);
    }
    return found;
}

// From the level shown, through the pause's quit and the title's Continue,
// into the first level of that painting, as the one in progress.
::testing::AssertionResult continueInto(TestGame& t, int paintingIndex) {
    // Each step hands back its own failure, so the caller sees which click went wrong. A level
    // must already be on screen, since the way out starts at its pause button.
    if (auto r = t.click(t.game->widgets.pauseButton); !r) return r;
    if (auto r = t.click(t.game->widgets.pauseQuit); !r) return r;
    t.runFor(1.5);
    const PaintingStructClass& painting = t.settings().basicPaintingSo->listOfPainting[static_cast<std::size_t>(paintingIndex)];
    const LevelStructClass& next = painting.levelsStruct.front();
    // Writes the level in progress straight into the profile, while the title is shown and before
    // Continue reads it. The progress string needs one character per slot; all '9' is what a
    // cleared board reports, so the level opens without strokes.
    t.profile().setContinueLevel(next.id, painting.id, std::string(next.slots.size(), '9'), 0,
                                 Constants_quilmar::BASIC_PAINTING, 0);
    if (auto r = t.click(t.game->widgets.continueButton); !r) return r;
    t.runFor(1.5);
    if (!t.levelShown()) return ::testing::AssertionFailure() << "no level";
    // A level being shown is not enough: comparing the slots catches Continue opening a different
    // level than the one just stored.
    if (t.game->game->currentLevelStruct.slots != next.slots) return ::testing::AssertionFailure() << "another level";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CatPlacement, InPlayAndOverATutorialTextTheCatSitsClearOfTheBoardTheButtonsAndTheScreensEdge) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        InALevel level(shape);
        TestGame& t = *level.game;
        const auto sizes = oneLevelPerSize(*t.settings().basicPaintingSo);
        // Guards the loop below: if the gallery lost its variety, the test would quietly check
        // fewer boards.
        EXPECT_GE(sizes.size(), 4u) << "5x5, 10x5, 10x10 and 15x10 boards";
        for (const auto& [index, size] : sizes) {
            SCOPED_TRACE(size);
            // Fatal, because each round starts from the level the round before left on screen.
            ASSERT_TRUE(continueInto(t, index));
            EXPECT_TRUE(catClearOfTheLevel(t.scene, *t.game->board, *t.game->cat));
            // A lower bound on size, since a cat shrunk to almost nothing would pass the clearance
            // check with ease.
            EXPECT_GT(catRect(*t.game->cat).width, 60) << "a cat a player can still see";
            // The longest tutorial text over this board: the cat and its bubble still clear.
            t.game->cat->DisplayTuto(t.context.text("tuto1"));
            t.runFor(0.5);
            // Without a visible bubble the next check would cover the cat alone and prove nothing
            // about the text.
            ASSERT_TRUE(t.game->cat->bubbleTxt->isShown());
            EXPECT_TRUE(catClearOfTheLevel(t.scene, *t.game->board, *t.game->cat)) << "during a tutorial text";
            // The text must be gone before the next round, which starts with a click on the pause
            // button.
            t.putAwayCatTexts();
        }
    }
}

TEST(CatPlacement, ANewPlayersTutorialTextsAndTheCatSpeakingThemSitClearOfTheLevel) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        // No save folder is given, so the profile is new and the game goes from the title into a
        // level by itself, without a click on a gallery.
        TestGame t({}, shape);
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1.5);
        ASSERT_TRUE(t.levelShown());
        for (int text = 0; text < 2; ++text) {
            SCOPED_TRACE("text " + std::to_string(text));
            ASSERT_TRUE(t.game->cat->bubbleTxt->isShown());
            EXPECT_TRUE(catClearOfTheLevel(t.scene, *t.game->board, *t.game->cat));
            // A tap on the bubble moves on: the first brings the second text, the second ends the
            // tutorial and lets play resume, which the pause flag then confirms.
            ASSERT_TRUE(::click(t.scene, t.game->cat->bubbleTxt->gameObject()));
            t.runFor(0.5);
        }
        EXPECT_FALSE(t.game->game->pause);
        EXPECT_TRUE(catClearOfTheLevel(t.scene, *t.game->board, *t.game->cat)) << "back in play";
    }
}
