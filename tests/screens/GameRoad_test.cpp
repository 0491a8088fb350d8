// The main road of the game, played headless by clicks, strokes and the back
// key only: launch gate, title, gallery, level selection, a level, the win
// popup and back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/Board.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/Slot.h"
#include "data/ContentManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/AppearWithBrushes.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/IncrementalText.h"
#include "screens/LaunchManager.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/Painting.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/SoundManager.h"
#include "screens/TitleScreen.h"
#include "screens/TopHeader.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// A player past the tutorial: saved so, then the game started again from the files.
void makeReturningPlayer(const std::filesystem::path& root) {
    // This first game exists to write the files. The profile is changed in memory, saved, and the
    // game ends with the function, so the next TestGame on the same root starts from the saved
    // state.
    TestGame first(root);
    // The same state that the skip button leaves on disk: with it the launch leads to the title
    // instead of the first tutorial level, and the skip button stays hidden.
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    // The explicit save is needed, because ending a TestGame does not write the profile.
    first.game->saves->Save();
}

// From the title, through the basic gallery button, to painting 1's level.
::testing::AssertionResult openFirstBasicLevel(TestGame& t) {
    // Needs the title on the screen. A failed click is handed back as it is, so the caller's
    // ASSERT_TRUE tells which step of the way broke.
    if (auto r = t.click(t.game->widgets.basicGallery); !r) return r;
    t.runFor(1);
    if (!t.shown(&t.game->levelSelection->gameObject())) return ::testing::AssertionFailure() << "no level selection";
    // Painting ids count from 1 and levels inside a painting from 0, so (1, 0) is the first level
    // of the first painting. The painting must be unfinished: a tap on a finished one selects it
    // on the wall instead of starting its level.
    if (auto r = t.click(t.levelTile(1, 0)); !r) return r;
    t.runFor(0.5);
    if (!t.levelShown()) return ::testing::AssertionFailure() << "the level did not start";
    return ::testing::AssertionSuccess();
}

bool optionsShown(TestGame& t) { return t.game->screens->isQuickOptionsShown(); }

}  // namespace

// With no folder given the player has no saved progress, so the launch button leads straight into
// a level. launchToTitle() succeeds on this road too, which is why the title is checked apart
// afterwards.
TEST(GameRoad, ANewPlayerOfflineGoesFromTheLaunchButtonIntoTheFirstTutorialLevel) {
    TestGame t;
    EXPECT_TRUE(t.shown(t.game->launchMenu()));
    EXPECT_FALSE(t.shown(t.game->titleMenu()));
    // The save manager opens the gate 1.25 s after its start: the buttons come at the next tick.
    t.runFor(1.2);
    EXPECT_FALSE(t.shown(&t.game->widgets.launchButton->gameObject()));
    // 1.2 s stopped just short of the 1.25 s gate. Another 0.5 s brings the clock to about 1.7 s,
    // past the gate and the tick that shows the buttons.
    t.runFor(0.5);
    EXPECT_TRUE(t.shown(&t.game->widgets.launchButton->gameObject()));
    EXPECT_TRUE(t.shown(&t.game->widgets.skipTutoButton->gameObject())) << "a new player may skip the tutorial";

    ASSERT_TRUE(t.launchToTitle());
    // Sampled early, while the fade is still almost opaque. The level itself is checked a second
    // later.
    t.runFor(0.15);
    EXPECT_GT(t.game->screens->fadeBackground->color.a, 0.9f) << "the level is built behind a black fade";
    t.runFor(1);
    ASSERT_TRUE(t.levelShown());
    EXPECT_FALSE(t.shown(t.game->titleMenu())) << "the title shows only once the tutorial is past its first step";
    const PaintingsSO* basic = t.settings().basicPaintingSo.get();
    ASSERT_NE(basic, nullptr);
    // Compared by address: the screens must hold the very gallery object of the settings. The ids
    // below are read from its first painting and first level, so the test follows the data if they
    // change.
    EXPECT_EQ(t.game->screens->currentPaintingSO, basic);
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, basic->listOfPainting.front().id);
    EXPECT_EQ(t.game->game->currentLevelStruct.id, basic->listOfPainting.front().levelsStruct.front().id);
}

TEST(GameRoad, TheSkipButtonEndsTheTutorialSavesAndShowsTheTitle) {
    TempFolder folder;
    {
        // The inner scope ends this game before the second one opens the same folder.
        TestGame t(folder.path());
        // The button appears only after the gate's delay and no time is run before this click, so
        // the waiting is left to click() and its argument of 6.
        ASSERT_TRUE(t.click(t.game->widgets.skipTutoButton, 6));
        t.runFor(1);
        EXPECT_TRUE(t.shown(t.game->titleMenu()));
        EXPECT_FALSE(t.levelShown());
    }
    TestGame again(folder.path());
    // The test itself never saves, so finding the state here shows that the skip button wrote it
    // to disk.
    EXPECT_EQ(again.profile().tutoState, Constants_quilmar::MAGIC_BRUSH);
    EXPECT_TRUE(again.launchToTitle());
    again.runFor(1);
    EXPECT_TRUE(again.shown(again.game->titleMenu()));
}

TEST(GameRoad, AReturningPlayerSolvesAPaintingAndComesBackToItsWallWithTheExperienceCounted) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    // Held by pointer so that the game can be ended in the middle of the test, before a second one
    // reads its files. The reference t is valid until that reset.
    auto game = std::make_unique<TestGame>(folder.path());
    TestGame& t = *game;
    EXPECT_FALSE(t.shown(&t.game->widgets.skipTutoButton->gameObject()));
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    ASSERT_TRUE(openFirstBasicLevel(t));
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 1);
    EXPECT_FALSE(t.shown(&t.game->levelSelection->gameObject()));

    // Read before the level is solved, so that the gain can be told from what the player already
    // had.
    const int sardinesBefore = t.profile().sardines;
    t.solveLevel();
    t.runFor(1.5);
    ASSERT_TRUE(t.popupShown()) << "the win popup";
    EXPECT_TRUE(t.levelShown());
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    EXPECT_TRUE(t.levelShown()) << "Ok leaves the level 0.5 s later, never at once";
    // 0.1 s more than the delay before the level is left.
    t.runFor(0.6);
    EXPECT_FALSE(t.levelShown());
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));

    // The painting is revealed, zoomed, with its time and stars.
    t.runFor(3);
    Painting* painting = t.paintingOnWall(1);
    ASSERT_NE(painting, nullptr);
    // The wall comes back with the painting just solved still chosen, not merely scrolled into
    // view.
    EXPECT_EQ(t.game->levelSelection->CurrentSelectedLevel(), painting);
    EXPECT_TRUE(t.shown(&painting->stars->gameObject()));
    EXPECT_TRUE(t.shown(&painting->timeText->gameObject()));
    EXPECT_NE(painting->timeText->text.find(':'), std::string::npos);
    // A time of 0 passes, since a headless solve may take less than a second; a negative value
    // fails.
    EXPECT_GE(t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(0), 0);

    // The header counts the experience in.
    EXPECT_GT(t.profile().sardines, sardinesBefore);
    // Nothing is left waiting to be added: the profile already holds the full total while the
    // header may still be counting. Its text is therefore compared after 3 s more.
    EXPECT_EQ(t.profile().sardineToAddTmp, 0);
    t.runFor(3);
    EXPECT_EQ(t.game->header->xpText->text->text, std::to_string(t.profile().sardines));

    // On disk after a restart.
    const int sardines = t.profile().sardines;
    // Ends the first game, which leaves t and painting dangling. The total was copied just above
    // because it can't be read from them any more.
    game.reset();
    TestGame later(folder.path());
    EXPECT_EQ(later.profile().sardines, sardines);
    EXPECT_GE(later.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(0), 0);
}

// One session walks through all the screens, and each step starts from the state the step before
// left behind. A step moved or removed changes what the next key press means.
TEST(GameRoad, TheBackKeyFollowsThePriorityListAtEveryStep) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);

    // The title with no sign-in panel open: nothing.
    t.back();
    EXPECT_TRUE(t.shown(t.game->titleMenu()));
    // The same key quits on the launch screen, so the title has to be checked for not doing so.
    EXPECT_FALSE(t.scene.quitRequested());

    ASSERT_TRUE(openFirstBasicLevel(t));
    // In a level: the quick options open and the level pauses ...
    t.back();
    EXPECT_TRUE(optionsShown(t));
    EXPECT_TRUE(t.game->game->pause);
    EXPECT_TRUE(t.levelShown());
    // ... and close again, the level going on: closing them never also leaves it.
    t.back();
    EXPECT_FALSE(optionsShown(t));
    EXPECT_TRUE(t.levelShown());
    EXPECT_FALSE(t.game->game->pause);

    // The pause popup: the back key resumes.
    ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
    ASSERT_TRUE(t.popupShown());
    EXPECT_TRUE(t.game->game->pause);
    t.back();
    EXPECT_FALSE(t.popupShown());
    EXPECT_TRUE(t.levelShown());
    EXPECT_FALSE(t.game->game->pause);

    // The win popup: the back key acts as its Ok, once.
    t.solveLevel();
    t.runFor(1.5);
    ASSERT_TRUE(t.popupShown());
    // The argument is the time run after the press. Two presses of 0.1 s make 0.2 s, so the second
    // one still falls inside the 0.5 s in which the finished level is up.
    t.back(0.1);
    EXPECT_FALSE(t.popupShown());
    EXPECT_TRUE(t.game->game->pause) << "a finished level does not resume under its closing popup";
    t.back(0.1);  // within the 0.5 s before the level is left
    EXPECT_FALSE(optionsShown(t)) << "no quick options over a level on its way out";
    t.runFor(1);
    EXPECT_FALSE(t.levelShown());
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    // Time for the painting to be revealed and zoomed; the next step needs it chosen.
    t.runFor(3);

    // Level selection: the first press unzooms, the next shows the title (one gallery).
    ASSERT_TRUE(t.game->levelSelection->isCurrentLevelSelected());
    t.back();
    EXPECT_FALSE(t.game->levelSelection->isCurrentLevelSelected());
    EXPECT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    t.back(1);
    EXPECT_FALSE(t.shown(&t.game->levelSelection->gameObject()));
    EXPECT_TRUE(t.shown(t.game->titleMenu()));
}

TEST(GameRoad, TheBackKeyDuringASlideDoesNothingAndOnTheLaunchScreenQuits) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    {
        TestGame t(folder.path());
        // Pressed without launchToTitle(), so the key meets the launch screen. The quit is a
        // request recorded by the scene, and the test goes on after it.
        t.back();
        EXPECT_TRUE(t.scene.quitRequested()) << "the launch screen quits the app";
    }
    TestGame u(folder.path());
    ASSERT_TRUE(u.launchToTitle());
    u.runFor(1);
    ASSERT_TRUE(u.click(u.game->widgets.playButton));
    // The shown input mask is the sign that the slide is running. Without it the next press would
    // be an ordinary one.
    ASSERT_TRUE(u.shown(u.game->screens->inputMask.get())) << "the title slides out";
    // Set by hand as a marker: a back press that is handled on the play menu clears it, as the
    // last line shows, so a marker still true means that the press was ignored. back(0) runs no
    // time, which keeps the mask up.
    u.game->screens->cameFromGame = true;
    u.back(0);
    EXPECT_TRUE(u.game->screens->cameFromGame) << "a masked back key changes nothing";
    u.runFor(1.5);
    // The slide that was under way has finished as if the key had not been pressed.
    EXPECT_TRUE(u.shown(u.game->screens->playMenu.get()));
    u.back(1);
    EXPECT_TRUE(u.shown(u.game->titleMenu())) << "the play menu goes back to the title";
    EXPECT_FALSE(u.game->screens->cameFromGame);
}

namespace {

// A returning player who painted three cells of painting 1's first level and
// paused (which saves), then killed the game. The cells the save holds.
std::string leaveALevelInProgress(const std::filesystem::path& folder) {
    makeReturningPlayer(folder);
    TestGame t(folder);
    // EXPECT and not ASSERT in this helper: the fatal form returns without a value, which a
    // function returning a string does not allow. A failed step is reported and the rest still
    // runs.
    EXPECT_TRUE(t.launchToTitle());
    t.runFor(1);
    EXPECT_TRUE(openFirstBasicLevel(t));
    EXPECT_TRUE(t.selectColor(1));
    // From cell (0, 0) to cell (0, 2), both ends included: three cells, in the colour chosen just
    // before.
    t.stroke(0, 0, 0, 2);
    t.runFor(3);
    EXPECT_TRUE(t.click(t.game->widgets.pauseButton));  // the pause stores the level and saves
    // Copied out of the profile because the game ends with this function. The check for an empty
    // string matters to the callers: they compare the cells with a later board, and two empty
    // strings would match.
    const std::string cells = t.profile().continueLevelSaveData.continueLevelSlots;
    EXPECT_FALSE(cells.empty());
    return cells;
}  // killed here: nothing more is saved

}  // namespace

TEST(GameRoad, ContinueAfterAKillRelaunchesTheLevelInProgressWithItsCells) {
    TempFolder folder;
    const std::string cells = leaveALevelInProgress(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    TitleScreen& title = *t.game->title;
    // With a level in progress the title shows the continue button in place of the classic ones.
    ASSERT_TRUE(t.shown(title.continueButtonGO.get()));
    EXPECT_FALSE(t.shown(title.ClassicButtonsGO.get()));
    ASSERT_TRUE(t.click(t.game->widgets.continueButton));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown()) << "the launch runs though the title slides away";
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 1);
    // The board writes its cells in the form the save uses, so one comparison of strings covers
    // every cell.
    EXPECT_EQ(t.game->board->getSlotsInStrings(), cells);
    EXPECT_EQ(t.game->levelSelection->currentFirstPaintingIndex, 1) << "the wall of the painting's own gallery";
}

// The launch must run on the switcher's object: a title that closes at once
// (no slide-out) would take a routine of its own object with it.
TEST(GameRoad, ContinueLaunchesEvenWhenTheTitleClosesAtOnce) {
    TempFolder folder;
    const std::string cells = leaveALevelInProgress(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    // Taken before the click and still usable after it: closing the title makes the object
    // inactive and does not destroy it.
    engine::GameObject& titleObject = *t.game->titleMenu();
    auto* slide = titleObject.getComponent<AppearWithBrushes>();
    ASSERT_TRUE(slide);
    // Without this component the title has no slide-out and closes at once, which is the case
    // under test.
    engine::destroy(slide);
    ASSERT_TRUE(t.click(t.game->widgets.continueButton));
    // Confirms the setup: had the title still been open here, the launch below would show no more
    // than the test before.
    EXPECT_FALSE(titleObject.activeSelf()) << "closed in the click's frame";
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
    EXPECT_EQ(t.game->board->getSlotsInStrings(), cells);
}

TEST(GameRoad, DeletingTheLevelInProgressSurvivesARestart) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        ASSERT_TRUE(openFirstBasicLevel(t));
        ASSERT_TRUE(t.selectColor(1));
        t.stroke(1, 0, 1, 1);
        ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
        // Quitting from the pause popup leads to the title, unlike a won level, which leads back
        // to its wall.
        ASSERT_TRUE(t.click(t.game->widgets.pauseQuit));
        t.runFor(1.5);
        ASSERT_TRUE(t.shown(t.game->titleMenu()));
        ASSERT_TRUE(t.click(t.game->widgets.deleteContinueButton));
        t.runFor(1);
        EXPECT_TRUE(t.shown(t.game->title->ClassicButtonsGO.get()));
    }
    TestGame t(folder.path());
    // No save is called by the test after the deletion, so the deletion itself must have reached
    // the disk.
    EXPECT_FALSE(t.profile().continueLevelSaveData.HasAContinueLevel());
}

TEST(GameRoad, TheCanvasScalesToTheScreenHeightAndMatchesByAspect) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is 0.5625, about 0.667 and 0.625. The first, narrowest screen matches by
    // width (0), the other two by height (1).
    for (const Case& c : {Case{1080, 1920, 0}, Case{1080, 1620, 1}, Case{1000, 1600, 1}}) {
        TestGame t({}, {c.width, c.height});
        auto* scaler = t.game->screens->canvasUI->getComponent<engine::CanvasScaler>();
        // Depends on the height alone: 1920 gives 1344 / 947, about 1.4192, 1620 about 1.1975 and
        // 1600 about 1.1827.
        EXPECT_NEAR(scaler->scaleFactor, c.height * 0.7f / 947.0f, 1e-4) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
        // The canvas covers the screen.
        const engine::Rect r = t.game->screens->canvasUI->transform().worldRect();
        EXPECT_NEAR(r.width, c.width, 0.5f);
        EXPECT_NEAR(r.height, c.height, 0.5f);
    }
    // The default screen has the scale of a 1920 high one. The number is written out here, so the
    // formula above is checked against a fixed value as well.
    TestGame tall;
    EXPECT_NEAR(tall.game->screens->canvasUI->getComponent<engine::CanvasScaler>()->scaleFactor, 1.4192f, 1e-4);
}

TEST(GameRoad, AContinuedLevelBringsBackTheWallOfItsOwnGallery) {
    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        // Index 4 is the painting with id 5, since the ids start at 1. Both references point into
        // this game's settings and must not outlive it.
        const PaintingStructClass& fifth = first.settings().basicPaintingSo->listOfPainting[4];
        const LevelStructClass& level = fifth.levelsStruct.front();
        // One character for each slot of the level, with the first made different from the rest.
        std::string cells(level.slots.size(), '9');
        cells[0] = '1';
        // The level in progress is written straight into the profile instead of being played,
        // which puts it in a painting further along the gallery without solving those before it.
        first.profile().setContinueLevel(level.id, fifth.id, cells, 12, Constants_quilmar::BASIC_PAINTING, 0);
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.continueButton));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 5);
    EXPECT_EQ(t.game->levelSelection->currentFirstPaintingIndex, 1) << "the gallery's first painting, not painting 4";
    ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
    ASSERT_TRUE(t.click(t.game->widgets.pauseQuit));
    t.runFor(1.5);
    EXPECT_TRUE(t.shown(t.game->titleMenu()));
}

TEST(GameRoad, TheMenuMusicPlaysOnTheTitleAndFadesOutWhenALevelStarts) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    SoundManager& sound = *t.game->sound;
    EXPECT_FALSE(sound.musicActive) << "silent until the title applies the stored switches";
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    EXPECT_TRUE(sound.musicActive);
    EXPECT_TRUE(sound.soundActive);
    ASSERT_TRUE(sound.audioSourceMusic->isPlaying());
    EXPECT_TRUE(sound.isMenuMusicPlayed());
    ASSERT_TRUE(openFirstBasicLevel(t));
    // Read right after the level came up, while the fade is still running. The second that follows
    // lets it end.
    EXPECT_EQ(sound.fadeMode, SoundManager::FADE_TO_ZERO);
    t.runFor(1);
    EXPECT_FALSE(sound.audioSourceMusic->isPlaying()) << "faded to 0 and stopped";
    // An exact comparison on purpose: the fade has to land on 0, not near it.
    EXPECT_EQ(sound.audioSourceMusic->volume(), 0.0f);
}

TEST(GameRoad, ReloadingTheSceneBuildsEveryObjectAgainFromTheFiles) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    // Kept for its address and not used as an object again, because the reload replaces the
    // manager.
    ScreensManager* before = ScreensManager::instance;
    t.profile().coins = 77;
    // The reloaded scene reads the files, so the coins must be on disk before the reload to be
    // found after it.
    t.game->saves->Save();
    t.game->screens->reloadMenuScene();
    t.frames(2);
    ASSERT_NE(ScreensManager::instance, nullptr);
    EXPECT_NE(ScreensManager::instance, before);
    EXPECT_TRUE(t.shown(t.game->launchMenu()));
    EXPECT_EQ(t.profile().coins, 77);
    EXPECT_TRUE(t.launchToTitle());
}

// Two ways out of one level (a key pressed while the first exit runs): the
// screens pass only the first to the level.
TEST(GameRoad, TwoExitsOfOneLevelReachTheLevelOnce) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(openFirstBasicLevel(t));
    engine::LogCapture log;
    // No time is run between the two calls, so the second comes while the first exit is still
    // under way. The capture above must already exist to see what either of them logs.
    t.game->screens->quitLevel(false, false);
    t.game->screens->quitLevel(true, false);
    EXPECT_FALSE(log.contains("already left")) << "the second exit reached the level";
}

// The back key, one step back from each of these screens.
TEST(GameRoad, TheBackKeyLeavesThePersonalSpaceTheGalleryListAndTheMadnessMenu) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ScreensManager& s = *t.game->screens;
    // The screens are given as functions, looked up when a case runs and not when the table is
    // built. The lambdas refer to locals of this test and are called within it.
    struct Case {
        const char* from;
        std::function<void()> open;
        std::function<engine::GameObject*()> shown, backTo;
    };
    const std::vector<Case> cases = {
        {"personal space", [&] { s.DisplayPersonnalScreen(); }, [&] { return s.personnalScreen.get(); },
         [&] { return t.game->titleMenu(); }},
        // The built-in groups have one gallery each, which opens its wall directly: two make a list.
        {"gallery list",
         [&] {
             PaintingsSO* years = t.context.localInfo->yearsPaintingSo.get();
             // Changes the gallery data of this running game in memory, and nothing here saves it.
             years->numberOfGalleries = 2;
             s.DisplayGallerySelection(years, false);
         },
         [&] { return &s.galleryMenu->gameObject(); }, [&] { return s.playMenu.get(); }},
        {"madness menu", [&] { s.DisplayMadnessMenu(true); }, [&] { return s.madnessMenu.get(); },
         [&] { return s.playMenu.get(); }},
    };
    for (const Case& c : cases) {
        c.open();
        t.runFor(1);
        ASSERT_TRUE(t.shown(c.shown())) << c.from;
        t.back(1.5);
        EXPECT_FALSE(t.shown(c.shown())) << c.from;
        EXPECT_TRUE(t.shown(c.backTo())) << c.from;
        // Two of the cases end on the play menu, so the title is brought back to give every case
        // the same start.
        s.DisplayTitleMenu(false);
        t.runFor(1);
    }
}

// Giving up a level and opening the shop: the back key goes back into the level in progress.
TEST(GameRoad, TheBackKeyOnTheShopAfterAGiveUpRelaunchesTheLevelInProgress) {
    TempFolder folder;
    const std::string cells = leaveALevelInProgress(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.continueButton));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
    t.game->screens->GiveUp();
    t.runFor(2);  // the level's way out to its wall
    t.game->screens->DisplayShopScreen();
    // A back press under the input mask does nothing, so the slide to the shop has to be over
    // first. After 5 s the wait gives up and the test fails.
    ASSERT_TRUE(t.scene.runUntil([&] { return !t.shown(t.game->screens->inputMask.get()); }, 5));
    ASSERT_TRUE(t.shown(t.game->screens->shopScreen.get()));
    // The precondition of the way back: the shop must have been opened by a player coming from a
    // level.
    ASSERT_TRUE(t.game->screens->cameFromGame);
    t.back(1);
    EXPECT_FALSE(t.shown(t.game->screens->shopScreen.get()));
    ASSERT_TRUE(t.levelShown()) << "back into the level the player gave up";
    // The cells are those saved before the kill: neither giving up nor the visit to the shop
    // changed them.
    EXPECT_EQ(t.game->board->getSlotsInStrings(), cells);
}
