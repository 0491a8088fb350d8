/*
 * Checks what is kept, given and shown when a level is left, for paintings, the tutorial, stories
 * and madness runs. Each test opens a level, brings it to a chosen state and calls quitGame, then
 * reads the profile and the calls recorded by the bench's neighbours. A win needs time to play
 * out, so the tests let the clock run after painting and before leaving. Values that quitting
 * resets or adds to are read beforehand.
 */
#include <gtest/gtest.h>

#include "board/Slot.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

constexpr int HEART = 1;  // 01010 / 11111 / 11111 / 01110 / 00100

// Fills the cells directly instead of by taps, so the solution does not depend on the selected
// colour. The board is checked once at the end, which is what lets the win be noticed.
void paintSolutionAndRecheck(LevelPlayBench& bench) {
    const LevelStructClass& level = bench.game.currentLevelStruct;
    for (int i = 0; i < static_cast<int>(level.slots.size()); ++i) {
        const int colour = level.slots[static_cast<std::size_t>(i)] - '0';
        bench.cell({i / level.numberOfColumns, i % level.numberOfColumns})
            .toggle(bench.board.palette()[static_cast<std::size_t>(colour)], colour, false, true);
    }
    bench.board.checkNumbersAndErrors();
}

// Puts the game in the middle of a madness run. The profile and the colours must be set before
// Init, which opens the level as part of that run. Turns after the first start with 1000 points,
// so a reset to zero can be seen.
void openMadnessHeart(LevelPlayBench& bench, int turn, bool training = false) {
    bench.profile().isRandom = true;
    bench.profile().isRandomPro = true;
    bench.profile().isRandomProTraining = training;
    bench.profile().randomTurn = turn;
    bench.profile().randomPoints = turn > 0 ? 1000 : 0;
    PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    const PaintingStructClass& painting = *basic.findPainting(HEART);
    bench.board.randomColors = painting.levelsStruct[0].colors;
    // In a madness run this value counts down, so 60 leaves enough time for a test that paints the
    // level.
    bench.game.timeFromStartValue = 60;
    bench.neighbours.paintingSO = nullptr;
    bench.neighbours.painting = nullptr;
    bench.game.Init(painting.levelsStruct[0], true, false);
    bench.holdBackBonusDrops();
    bench.frames(1);
    bench.game.startRandomProLevel();
}

}  // namespace

TEST(LeavingALevel, AnUnfinishedPaintingLevelIsStoredAndSavedWhateverScreenComesNext) {
    for (const bool showNextScreen : {false, true}) {
        LevelPlayBench bench;
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
        bench.selectColor(1);
        bench.stroke({2, 0}, {2, 4});
        // Opening and painting may already have saved, so only the difference made by quitting is
        // compared.
        const int saves = bench.saves;
        bench.game.quitGame(showNextScreen, false);

        EXPECT_TRUE(bench.profile().continueLevelSaveData.HasAContinueLevel());
        EXPECT_EQ(bench.profile().continueLevelSaveData.continueLevelSlots.substr(10, 5), "11111");
        EXPECT_EQ(bench.saves, saves + 1);
        EXPECT_EQ(bench.board.numberOfLines, 0) << "the board is cleared";
        EXPECT_EQ(bench.neighbours.count("DisplayLevelSelection(1)"), showNextScreen ? 1 : 0);
        EXPECT_EQ(bench.neighbours.count("setReadyToSave"), 1);
    }
}

// The experience won waits in sardineToAddTmp and reaches the total when the level is left.
// Leaving twice must neither add it again nor show the selection screen again.
TEST(LeavingALevel, AWonLevelIsLeftOnceAndItsExperienceReachesTheProfile) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, 20, 20);
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    const int pending = bench.profile().sardineToAddTmp;
    // With nothing pending, the comparison of totals below would pass without showing anything.
    ASSERT_GT(pending, 0);
    const int sardines = bench.profile().sardines;

    bench.game.quitGame(true, false);
    bench.game.quitGame(true, false);  // a second exit key during the first one
    EXPECT_EQ(bench.neighbours.count("DisplayLevelSelection(20)"), 1);
    EXPECT_EQ(bench.profile().sardines, sardines + pending);
    EXPECT_FALSE(bench.profile().continueLevelSaveData.HasAContinueLevel());
}

TEST(LeavingALevel, InTheGroupTutorialStepTheNextBasicPaintingStarts) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.profile().tutoState = Constants_quilmar::GROUP;
    bench.game.quitGame(true, false);
    // Paintings are numbered from 1 but their progress is stored from 0, hence HEART - 1. The
    // level is left without a cell painted, and in this tutorial step it still counts as done.
    EXPECT_TRUE(bench.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].HasDonePaintingOnce(HEART - 1));
    EXPECT_TRUE(bench.neighbours.called("LaunchLevel(2,2)"));
    EXPECT_FALSE(bench.neighbours.called("DisplayLevelSelection(1)"));
}

TEST(LeavingALevel, AStoryLevelGoesBackToTheStory) {
    LevelPlayBench bench;
    PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    const PaintingStructClass& painting = *basic.findPainting(HEART);
    bench.neighbours.paintingSO = &basic;
    bench.neighbours.painting = &painting;
    // The last argument opens the level as part of a story; the one before it, used for the
    // madness levels, stays false.
    bench.game.Init(painting.levelsStruct[0], false, true);
    bench.holdBackBonusDrops();
    // Counted before the win, because the cat may already have been happy while the level opened.
    const int happy = bench.catTriggerCount("happy");
    paintSolutionAndRecheck(bench);
    bench.runFor(1.5);
    EXPECT_EQ(bench.catTriggerCount("happy"), happy) << "the story's cat does not cheer";
    bench.game.quitGame(true, false);
    EXPECT_TRUE(bench.neighbours.called("HandleComingBackFromLevel(1,1,won)"));
    EXPECT_TRUE(bench.neighbours.called("hideTopHeader"));
}

TEST(LeavingAMadnessLevel, AbandoningTheRunKeepsNothing) {
    LevelPlayBench bench;
    // A stored painting level is placed in the profile first: 25 nines, an empty board of 5 by 5.
    // Giving up the run must not overwrite it.
    bench.profile().setContinueLevel(7, 7, std::string(25, '9'), 30, Constants_quilmar::BASIC_PAINTING, 0);
    openMadnessHeart(bench, 5);
    bench.game.quitGame(false, false);

    EXPECT_EQ(bench.profile().randomPoints, 0);
    EXPECT_EQ(bench.profile().randomTurn, 0);
    EXPECT_FALSE(bench.profile().isRandomPro);
    // The pencil stock is back at the 3 a first turn starts with, so nothing is carried over into
    // another run.
    EXPECT_EQ(bench.board.RandomPencilCount, 3);
    EXPECT_EQ(bench.profile().continueLevelSaveData.continueLevelId, 7) << "the stored painting level stays";
    EXPECT_TRUE(bench.neighbours.writesAsked.empty());
    EXPECT_EQ(bench.neighbours.count("displaySardineChest"), 0);
    EXPECT_TRUE(bench.neighbours.called("clearRunPictures"));
}

// The time added depends on the turn that follows: leaving turn 3 adds 10, and leaving turn 4 adds
// 30, or 10 when spring is on.
TEST(LeavingAMadnessLevel, AWonTurnAddsTheNextTurnsTime) {
    struct Case {
        int turn;
        bool spring;
        float added;
    };
    for (const Case& c : {Case{3, false, 10}, Case{4, false, 30}, Case{4, true, 10}}) {
        LevelPlayBench bench;
        bench.neighbours.spring = c.spring;
        openMadnessHeart(bench, c.turn);
        paintSolutionAndRecheck(bench);
        bench.runFor(1.5);
        ASSERT_TRUE(bench.game.gameIsOver);
        // Read once the turn is over and just before leaving, so the difference is what quitting
        // adds and not time that has passed.
        const float left = bench.game.timeFromStart();
        bench.game.quitGame(true, false);
        EXPECT_FLOAT_EQ(bench.game.timeFromStart(), left + c.added) << "turn " << c.turn;
        EXPECT_EQ(bench.profile().randomTurn, c.turn + 1);
        EXPECT_TRUE(bench.neighbours.called("launchRandomProLevels(next turn)"));
    }
}

// A real run sends its score and gives one chest. A training run goes back to the same menu and is
// reset too, but sends nothing and gives no chest.
TEST(LeavingAMadnessLevel, TheEndOfARunSendsItsScoreAndGivesItsReward) {
    for (const bool training : {false, true}) {
        LevelPlayBench bench;
        openMadnessHeart(bench, 3, training);
        bench.profile().randomPoints = 2500;
        // Half a second is left and two are played, so the clock runs out.
        bench.game.timeFromStartValue = 0.5f;
        bench.runFor(2);
        // A training level need not be over when its time is up, so it is won by painting before
        // it is left.
        ASSERT_TRUE(bench.game.gameIsOver || training);
        if (training) {
            paintSolutionAndRecheck(bench);
            bench.runFor(1.5);
        }
        // Kept before leaving, since quitting sets the points back to 0 while the score in the
        // settings must still equal them.
        const int points = bench.profile().randomPoints;
        bench.game.quitGame(true, false);

        EXPECT_TRUE(bench.neighbours.called("DisplayMadnessMenu")) << "training " << training;
        EXPECT_EQ(bench.profile().randomPoints, 0);
        EXPECT_FALSE(bench.profile().isRandomPro);
        EXPECT_EQ(bench.profile().chestOwned[4], training ? 0 : 1) << "training " << training;
        EXPECT_EQ(bench.neighbours.writesAsked.size(), training ? 0u : 1u) << "training " << training;
        if (!training) {
            EXPECT_EQ(bench.settings().currentMadnessScore, points);
            // Lets the requested write finish before the bench is destroyed at the end of this
            // pass.
            bench.neighbours.waitForWrites();
        }
    }
}
