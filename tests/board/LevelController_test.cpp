/*
 * Drives whole levels through LevelPlayBench to check the level clock, pausing, undo, restart and
 * the madness countdown. A test opens the heart painting, plays strokes or taps, moves time on
 * with runFor, then reads the result from the game, the profile and the recorded neighbour calls.
 * Profile values that shape a level are set before it opens, because opening acts on them. A
 * madness clock runs down from a given start and stands still until startRandomProLevel is called.
 */
#include <gtest/gtest.h>

#include "board/Slot.h"
#include <algorithm>

#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

constexpr int HEART = 1;  // 01010 / 11111 / 11111 / 01110 / 00100

engine::Label& makeLabel(LevelPlayBench& bench, const char* name) {
    return bench.scene.createObject(name).addComponent<engine::Label>();
}

// A madness level made of the heart, as the generator hands it over.
void openMadnessHeart(LevelPlayBench& bench, float secondsLeft, bool training = false) {
    // The flags, colours and start time must be in place before openLevel. The two neighbour
    // pointers are cleared only after it, since openLevel is handed the gallery painting. The
    // basic gallery must hold the heart: neither lookup is checked before it is dereferenced.
    bench.profile().isRandomPro = true;
    bench.profile().isRandomProTraining = training;
    PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    const PaintingStructClass& painting = *basic.findPainting(HEART);
    bench.board.randomColors = painting.levelsStruct[0].colors;
    bench.game.timeFromStartValue = secondsLeft;
    bench.openLevel(basic, painting, painting.levelsStruct[0]);
    bench.neighbours.paintingSO = nullptr;  // a generated level has no painting database
    bench.neighbours.painting = nullptr;
}

// Paints every cell of the heart but the last one (line 4, column 4: colour 0), without victory.
void paintHeartButLast(LevelPlayBench& bench) {
    const std::string& solution = bench.game.currentLevelStruct.slots;
    for (int i = 0; i < 24; ++i) {
        Slot& cell = bench.cell({i / 5, i % 5});
        const int colour = solution[static_cast<std::size_t>(i)] - '0';
        cell.toggle(bench.board.palette()[static_cast<std::size_t>(colour)], colour, false, true);
    }
    // The cells were toggled directly instead of by a stroke, so clues and mistakes are evaluated
    // here once for the whole batch.
    bench.board.checkNumbersAndErrors();
}

}  // namespace

TEST(LevelTimer, CountsFixedStepsAndStandsWhilePaused) {
    LevelPlayBench bench;
    engine::Label& timer = makeLabel(bench, "timer");
    bench.game.timerTxt = &timer;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.runFor(65.5);
    EXPECT_NEAR(bench.game.timeFromStart(), 65.5, 0.05);
    // 65.5 s is 1 minute and 5 seconds with the fraction dropped; rounding up would show 01:06.
    EXPECT_EQ(timer.text, "01:05");

    bench.game.Pause();
    bench.game.Pause();
    EXPECT_EQ(bench.neighbours.count("displayPause"), 1) << "pausing twice opens the popup once";
    // Read after the pause, so the ten seconds that follow can be compared with it exactly.
    const float paused = bench.game.timeFromStart();
    bench.runFor(10);
    EXPECT_FLOAT_EQ(bench.game.timeFromStart(), paused);
    bench.game.resume();
    bench.runFor(1);
    EXPECT_NEAR(bench.game.timeFromStart(), paused + 1, 0.05);
}

TEST(LevelTimer, PauseStoresTheLevelInProgressAndWritesIt) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);
    bench.stroke({1, 0}, {1, 4});
    bench.runFor(3);
    bench.board.setCoinsCatchedInOneGame(2);
    // Counted just before Pause, so that saves made while opening or playing the level do not mix
    // with the single one expected from it.
    const int savesBefore = bench.saves;
    bench.game.Pause();

    const ContinueLevelSaveData& stored = bench.profile().continueLevelSaveData;
    ASSERT_TRUE(stored.HasAContinueLevel());
    EXPECT_EQ(stored.continueLevelId, HEART);
    EXPECT_EQ(stored.continuePaintingId, HEART);
    EXPECT_EQ(stored.continueLevelSlots, "99999" "11111" "99999" "99999" "99999");
    EXPECT_EQ(stored.continueLevelTime, static_cast<int>(bench.game.timeFromStart()));
    EXPECT_EQ(stored.continueLevelCoins, 2);
    EXPECT_EQ(stored.continueLevelPaintingGroup, Constants_quilmar::BASIC_PAINTING);
    EXPECT_EQ(bench.saves, savesBefore + 1);
}

TEST(LevelTimer, ATutorialTextKeepsTheNewLevelPaused) {
    LevelPlayBench bench;
    // Set before the level opens, because opening shows the text of this step and moves tutoState
    // on to the next one.
    bench.profile().tutoState = Constants_quilmar::COLOR_SLOT;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    ASSERT_TRUE(bench.cat.bubbleTxt);
    EXPECT_TRUE(bench.cat.bubbleTxt->gameObject().activeSelf()) << "the cat tells the tutorial text";
    EXPECT_EQ(bench.profile().tutoState, Constants_quilmar::COLOR_NUMBER);
    EXPECT_TRUE(bench.game.pause);
    bench.runFor(3);
    EXPECT_FLOAT_EQ(bench.game.timeFromStart(), 0) << "the clock waits while the cat explains";
    bench.game.setPause(false);  // the bubble closes
    bench.runFor(1);
    EXPECT_GT(bench.game.timeFromStart(), 0.9f);
}

TEST(LevelController, UndoTakesBackAMistakeAndItsMarks) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);
    bench.stroke({0, 0}, {0, 4});  // the top line is 01010: colour 1 everywhere is wrong
    EXPECT_TRUE(bench.board.hasDoneOneError);
    EXPECT_GT(bench.neighbours.soundCount(BoardSoundPlayer::ERROR), 0);
    EXPECT_EQ(bench.cat.currentState, CatAvatar::STATES::angry);
    EXPECT_TRUE(bench.board.lineArrayListNumbers[0][1]->isMistakeShown());

    // The stroke leaves one undo record per cell, so four undos empty columns 4 to 1 and keep
    // column 0. A single cell of colour 1 is within the two the line allows, so the mistake
    // disappears too.
    for (int i = 0; i < 4; ++i) bench.game.Undo();
    for (int c = 1; c < 5; ++c) EXPECT_EQ(bench.colorAt({0, c}), -1) << c;
    EXPECT_EQ(bench.colorAt({0, 0}), 1);
    EXPECT_FALSE(bench.board.lineArrayListNumbers[0][1]->isMistakeShown());
    EXPECT_FALSE(bench.board.hasDoneOneError);
}

TEST(LevelController, RestartClearsCellsTimeCoinsAndTheUndoList) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);
    bench.stroke({1, 0}, {1, 4});
    bench.game.selectCross();
    bench.tap({1, 4});  // the last record would paint (1, 4) again
    bench.board.setCoinsCatchedInOneGame(4);
    bench.runFor(5);
    bench.game.Restart();
    for (int c = 0; c < 5; ++c) EXPECT_EQ(bench.colorAt({1, c}), -1);
    EXPECT_FLOAT_EQ(bench.game.timeFromStart(), 0);
    EXPECT_EQ(bench.board.CoinsCatchedInOneGame(), 0);
    EXPECT_TRUE(Slot::slotQueue.empty());
    // Six is the number of records made before the restart: five painted cells and one erased
    // cell.
    for (int i = 0; i < 6; ++i) bench.game.Undo();
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9')) << "undo after a restart brings nothing back";
}

TEST(MadnessTimer, CountsDownFromItsStartWithTheFrenzyAndEndsTheRunAtZero) {
    LevelPlayBench bench;
    engine::GameObject& marker = bench.scene.createObject("bonusTime");
    marker.setActive(false);
    bench.game.bonusTimeObject = &marker;
    bench.game.randomProStartButton = &bench.scene.createObject("start");
    bench.game.randomProStartButton->setActive(false);
    openMadnessHeart(bench, 35);

    bench.runFor(1.5);
    EXPECT_TRUE(bench.game.randomProStartButton->activeSelf()) << "Go! then the start button";
    EXPECT_FLOAT_EQ(bench.game.timeFromStart(), 35);
    bench.game.startRandomProLevel();

    // 35 - 5.5 leaves 29.5 s, just under the 30 s at which the frenzy begins. The bonus then lifts
    // the clock to 39.5 s, and a short run lets the game notice it.
    bench.runFor(5.5);
    EXPECT_TRUE(marker.activeSelf());
    EXPECT_EQ(bench.neighbours.count("playFrenzyMusic"), 1);
    bench.game.AddMadnessBonusTime(10);
    bench.runFor(0.1);
    EXPECT_FALSE(marker.activeSelf()) << "back above 30 s the frenzy ends";
    EXPECT_EQ(bench.neighbours.count("fadeMusicToZero"), 1);

    // About 39.4 s remain, so 41 s passes zero and leaves over a second for the delayed end of the
    // run.
    bench.runFor(41);
    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_TRUE(bench.game.lostRandomPro);
    EXPECT_EQ(bench.neighbours.winPopups, (std::vector<bool>{false}));
    EXPECT_EQ(bench.profile().achievementValue(Achievements::MAD), 1);
    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1);
}

TEST(MadnessTimer, ARunOutOfTimeInHypothesisModeWaitsForItsEnd) {
    LevelPlayBench bench;
    openMadnessHeart(bench, 2);
    bench.game.startRandomProLevel();
    bench.game.Hypothese(true);
    // The clock goes on to about -2 s while the guess is open; only the end of the run is held
    // back.
    bench.runFor(4);
    EXPECT_FALSE(bench.game.gameIsOver);
    EXPECT_LT(bench.game.timeFromStart(), 0);
    bench.selectColor(1);
    bench.tap({1, 1});
    EXPECT_EQ(bench.colorAt({1, 1}), -1) << "no touch once the time is out";

    bench.game.Hypothese(false);  // nothing changed: left at once
    bench.runFor(1.5);
    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_TRUE(bench.game.lostRandomPro);
}

TEST(MadnessTimer, AGuessAskedForWhileTheTimeOutPlaysIsRefusedAndTheRunEnds) {
    LevelPlayBench bench;
    BtHypothese& button = bench.addHypothesisButton();
    openMadnessHeart(bench, 1);
    bench.game.startRandomProLevel();
    bench.runFor(1.2);
    ASSERT_TRUE(bench.game.victoryPending()) << "the time is out: the jingle plays";
    // An open guess holds back the end of a run, so accepting one now would leave the finished run
    // hanging.
    button.toggle->setIsOn(true);
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    bench.runFor(1.5);
    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_TRUE(bench.game.lostRandomPro);
}

TEST(MadnessTimer, ATurnWonInItsLastSecondIsAWonTurn) {
    LevelPlayBench bench;
    auto& code = bench.scene.createObject("levelCode").addComponent<engine::InputField>();
    bench.game.levelCodeText = &code;
    openMadnessHeart(bench, 1.4f);
    bench.game.startRandomProLevel();
    paintHeartButLast(bench);
    // 1.4 - 0.6 leaves about 0.8 s: still time to win, but less than the wait after the winning
    // tap. The clock would pass zero during that wait if the win did not settle the result first.
    bench.runFor(0.6);
    ASSERT_GT(bench.game.timeFromStart(), 0);
    ASSERT_LT(bench.game.timeFromStart(), 1);
    bench.selectColor(0);
    bench.tap({4, 4});
    bench.runFor(1.5);

    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_FALSE(bench.game.lostRandomPro);
    EXPECT_EQ(bench.neighbours.winPopups, (std::vector<bool>{true}));
    EXPECT_EQ(bench.profile().randomPoints, 250);
    EXPECT_EQ(bench.profile().achievementValue(Achievements::MAD), 0);
    EXPECT_EQ(code.text(), bench.neighbours.levelCode);
    // The name is joined to the level code with a colon, and the memory is read back through the
    // save manager.
    bench.game.rememberThatlevelCode("heart");
    const auto memories = bench.saveManager.loadMemory();
    EXPECT_NE(std::find(memories.begin(), memories.end(), bench.neighbours.levelCode + ":heart"), memories.end());
}
