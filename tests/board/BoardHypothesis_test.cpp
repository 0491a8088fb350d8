#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Toggle.h"
#include "support/BoardPlayBench.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

const char* const CROSS = kCrossLevel5x5;

// A record as undo reads it: which cell, and what it puts back.
struct Record {
    const Slot* slot;
    int colorIndex;
    bool operator==(const Record&) const = default;
};

std::vector<Record> undoList() {
    std::vector<Record> records;
    for (const Slot::actionQueueElement& e : Slot::slotQueue) records.push_back({e.slot.get(), e.colorIndex});
    return records;
}

// The cross level played through the level controller, with the magic and
// hypothesis toggles bound to it as on the game screen. The player may paint
// over a painted cell.
class Hypothesis : public ::testing::Test {
protected:
    Hypothesis() : magic(bench.addMagicButton()), button(bench.addHypothesisButton()) {
        bench.settings().recolorOn = true;
        bench.openLevel(makeLevel(5, CROSS, 2));
    }

    void paint(int line, int column, int colour) {
        bench.selectColor(colour);
        bench.tap({line, column});
    }
    void erase(int line, int column) {
        bench.game.selectCross();
        bench.tap({line, column});
    }
    void paintAllButLast() {
        for (int i = 0; i < 24; ++i) paint(i / 5, i % 5, CROSS[i] - '0');
    }
    void on() { button.toggle->setIsOn(true); }
    // The player turns the toggle off after changes; the popup's two answers.
    void accept() {
        button.toggle->setIsOn(false);
        bench.board.acceptHypothese();
        bench.game.resume();
    }
    void cancel() {
        button.toggle->setIsOn(false);
        bench.board.cancelHypothese(false);
        bench.game.resume();
    }
    void expectFullSize() {
        for (int i = 0; i < 25; ++i) EXPECT_EQ(bench.cell({i / 5, i % 5}).transform().localScale, engine::Vec3::one());
    }

    LevelPlayBench bench;
    BtMagic& magic;
    BtHypothese& button;
};

}  // namespace

TEST_F(Hypothesis, CancelRestoresTheCellsAndTheUndoListExactly) {
    paint(0, 1, 1);  // wrong, before the hypothesis
    paint(0, 2, 0);
    const std::string before = bench.board.getSlotsInStrings();
    const std::vector<Record> recordsBefore = undoList();

    on();
    EXPECT_FALSE(magic.toggle->interactable);
    paint(0, 0, 1);  // empty -> painted
    paint(0, 1, 0);  // repainted
    erase(0, 2);
    paint(4, 4, 0);
    EXPECT_NE(bench.board.getSlotsInStrings(), before);

    cancel();
    EXPECT_TRUE(bench.neighbours.called("displayPopupHypothese"));
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(undoList(), recordsBefore) << "the restore adds no records, the guess keeps none";
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_FALSE(button.toggle->isOn());
    EXPECT_TRUE(magic.toggle->interactable);
    bench.runFor(1);
    expectFullSize();

    // Undo takes back what was painted before the hypothesis, never the guess.
    while (!Slot::slotQueue.empty()) {
        bench.game.Undo();
        EXPECT_EQ(bench.colorAt({0, 0}), -1);
        EXPECT_EQ(bench.colorAt({4, 4}), -1);
        EXPECT_NE(bench.colorAt({0, 1}), 0);
    }
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}

// Undo reaches paint from before the hypothesis while it is on (nothing
// guessed yet): the hypothesis then starts where the list now ends.
TEST_F(Hypothesis, UndoingPaintFromBeforeTheHypothesisMovesItsStart) {
    paint(0, 0, 1);
    paint(0, 4, 1);
    on();
    bench.game.Undo();  // (0, 4), painted before the hypothesis
    EXPECT_EQ(bench.colorAt({0, 4}), -1);
    EXPECT_TRUE(bench.game.isInHypotheseMode());
    paint(1, 1, 1);  // the first guess
    paint(2, 2, 0);
    paint(3, 3, 0);

    bench.game.Undo();
    bench.game.Undo();
    EXPECT_TRUE(bench.game.isInHypotheseMode()) << "only the first guess ends the hypothesis";
    EXPECT_EQ(bench.colorAt({2, 2}), -1);
    bench.game.Undo();
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_EQ(bench.colorAt({1, 1}), -1);
    EXPECT_EQ(bench.colorAt({0, 0}), 1);
}

// The same play cancelled: the board and the undo list of the moment the
// hypothesis began come back, the undone paint and its record included.
TEST_F(Hypothesis, CancelAfterUndoingPaintFromBeforeBringsBackTheStart) {
    paint(0, 0, 1);
    paint(0, 4, 1);
    const std::string before = bench.board.getSlotsInStrings();
    const std::vector<Record> recordsBefore = undoList();
    on();
    bench.game.Undo();
    paint(1, 1, 1);
    paint(2, 2, 0);
    cancel();
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(undoList(), recordsBefore);

    while (!Slot::slotQueue.empty()) {
        bench.game.Undo();
        EXPECT_EQ(bench.colorAt({1, 1}), -1);
        EXPECT_EQ(bench.colorAt({2, 2}), -1);
    }
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}

TEST_F(Hypothesis, AFullUndoListNeverLosesTheFirstGuessAndRefusesTheNextOne) {
    for (int i = 0; i < 10; ++i) paint(3, 3, i % 2);  // ten records from before
    on();
    paint(0, 0, 1);  // the first guess
    int colour = 0;
    for (int i = 0; i < 360; ++i, colour = 1 - colour) paint(2, 2, colour);
    // Ten older records made room for ten guesses; then the list is all guesses.
    EXPECT_EQ(Slot::slotQueue.size(), 350u);
    EXPECT_EQ(Slot::indexOfLastActionQueueElementBeforeHypothese, 0);
    const int shown = bench.colorAt({2, 2});
    const int errors = bench.neighbours.soundCount(BoardSoundPlayer::ERROR);
    paint(2, 2, 1 - shown);
    EXPECT_EQ(bench.colorAt({2, 2}), shown) << "the change that would push out the first guess is refused";
    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::ERROR), errors + 1);
    EXPECT_EQ(Slot::slotQueue.size(), 350u);

    for (int i = 0; i < 349; ++i) bench.game.Undo();
    EXPECT_TRUE(bench.game.isInHypotheseMode());
    EXPECT_EQ(bench.colorAt({2, 2}), -1);
    bench.game.Undo();
    EXPECT_FALSE(bench.game.isInHypotheseMode()) << "the first guess is the last record";
    EXPECT_EQ(bench.colorAt({0, 0}), -1);
    EXPECT_TRUE(Slot::slotQueue.empty());
}

TEST_F(Hypothesis, AcceptKeepsTheGuessAtFullSizeAndASolvedBoardWinsThen) {
    paintAllButLast();
    on();
    paint(4, 4, 1);
    bench.runFor(0.6);
    EXPECT_EQ(bench.cell({4, 4}).transform().localScale, engine::Vec3::one()) << "the tagged first cell";
    EXPECT_FALSE(bench.game.victoryPending()) << "no victory in hypothesis mode";

    accept();
    EXPECT_EQ(bench.colorAt({4, 4}), 1);
    EXPECT_TRUE(bench.board.slotColorSaved.empty());
    EXPECT_FALSE(bench.board.isHypotheseStarted());
    EXPECT_TRUE(bench.game.victoryPending()) << "accept re-checks every line and column";
    bench.runFor(1.5);
    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_EQ(bench.neighbours.winPopups.size(), 1u);
    expectFullSize();
}

TEST_F(Hypothesis, AGuessShrinksUntilTheModeEnds) {
    on();
    paint(2, 2, 1);
    paint(1, 1, 1);
    bench.runFor(0.6);
    EXPECT_EQ(bench.cell({1, 1}).transform().localScale, engine::Vec3(0.6f, 0.6f, 0));
    accept();
    EXPECT_EQ(bench.cell({1, 1}).transform().localScale, engine::Vec3::one());
}

TEST_F(Hypothesis, ARestartDuringTheHypothesisEmptiesTheBoardAndTheUndoListWithoutAVictory) {
    paintAllButLast();
    erase(3, 3);
    paint(3, 3, 1);  // the cell's record before: empty; the one before that: colour 1
    on();
    paint(4, 4, 1);

    bench.game.Restart();
    // The records of the wiped cells are gone, with the guess's.
    EXPECT_TRUE(Slot::slotQueue.empty());
    bench.runFor(1.5);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_FALSE(bench.game.victoryPending());
    EXPECT_FALSE(bench.game.gameIsOver);
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    for (const auto* lists : {&bench.board.lineArrayListNumbers, &bench.board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) EXPECT_EQ(number->isChecked(), number->getNumber() == 0);
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(bench.cell({i / 5, i % 5}).isHypotheseSlot);

    // Undo paints nothing back (only the guess's tag was taken off since).
    for (int i = 0; i < 30; ++i) bench.game.Undo();
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}

TEST_F(Hypothesis, AGuessLeftInOneLevelIsNeverPaintedOntoTheNext) {
    paint(0, 0, 1);
    on();
    paint(1, 1, 1);
    bench.openLevel(makeLevel(5, std::string(25, '0'), 2, 2));  // the same size
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_TRUE(bench.board.slotColorSaved.empty());
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_TRUE(Slot::slotQueue.empty());
}

TEST_F(Hypothesis, OnlyTakingBackTheFirstGuessEndsTheHypothesis) {
    paint(3, 3, 0);
    on();
    paint(0, 0, 1);  // the first guess, tagged
    paint(0, 1, 1);
    paint(0, 0, 0);  // the first cell repainted later

    bench.game.Undo();
    EXPECT_TRUE(bench.game.isInHypotheseMode()) << "a later change of the first cell does not end the mode";
    EXPECT_EQ(bench.colorAt({0, 0}), 1);
    bench.game.Undo();
    EXPECT_TRUE(bench.game.isInHypotheseMode());
    bench.game.Undo();
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_FALSE(bench.board.isHypotheseStarted());
    EXPECT_EQ(bench.colorAt({0, 0}), -1);
    EXPECT_FALSE(button.toggle->isOn());
    EXPECT_TRUE(magic.toggle->interactable);
    EXPECT_EQ(bench.colorAt({3, 3}), 0);
}

TEST_F(Hypothesis, TurningItOffBeforeAnyChangeAsksNothingAndTheSilentToggleOnlyRecords) {
    on();
    button.toggle->setIsOn(false);
    EXPECT_FALSE(bench.neighbours.called("displayPopupHypothese"));
    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_FALSE(bench.game.pause);

    button.setToggleSilently(true);
    EXPECT_TRUE(bench.game.isInHypotheseMode()) << "the value is recorded";
    EXPECT_TRUE(button.toggle->interactable);
    EXPECT_FALSE(bench.board.isHypotheseStarted()) << "no snapshot";
}

TEST(HypothesisOnTheBoard, CancelWithoutASnapshotChecksNothingAndChangesNothing) {
    BoardPlayBench bench;
    bench.board.loadBoard(makeLevel(5, CROSS, 2));
    bench.touch(0, 0, 1);
    const std::string before = bench.board.getSlotsInStrings();
    bench.board.cancelHypothese(false);
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 0);
}
