#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Toggle.h"
#include "support/BoardPlayBench.h"

using namespace zarnikel::testing;

namespace {

const char* const CROSS = kCrossLevel5x5;

class Hypothesis : public ::testing::Test {
protected:
    Hypothesis() { bench.board.loadBoard(makeLevel(5, CROSS, 2)); }
    int solution(int line, int column) const { return CROSS[line * 5 + column] - '0'; }
    // Paints every cell of the solution but the last, outside hypothesis mode.
    void paintAllButLast() {
        for (int i = 0; i < 24; ++i) bench.touch(i / 5, i % 5, CROSS[i] - '0');
    }

    BoardPlayBench bench;
};

}  // namespace

TEST_F(Hypothesis, CancelRestoresTheCellsExactlyAndUndoCannotBringTheGuessBack) {
    bench.touch(0, 1, 1);  // wrong, before the hypothesis
    bench.touch(0, 2, 0);
    const std::string before = bench.board.getSlotsInStrings();
    const std::size_t recordsBefore = Slot::slotQueue.size();

    bench.startHypothesis();
    bench.touchHypothesis(0, 0, 1);  // empty -> painted
    bench.touchHypothesis(0, 1, 0);  // repainted
    bench.slot(0, 2).erase(false);   // erased
    bench.touchHypothesis(4, 4, 0);
    EXPECT_NE(bench.board.getSlotsInStrings(), before);

    bench.cancel();
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(Slot::slotQueue.size(), recordsBefore) << "the restore adds no records, the guess keeps none";
    EXPECT_EQ(bench.play.popupsClosed, 1);
    EXPECT_FALSE(bench.hypotheseToggle().isOn());
    EXPECT_TRUE(bench.magicToggle().interactable);
    bench.scene.runFor(1);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(bench.slot(i / 5, i % 5).transform().localScale, engine::Vec3::one());

    // Undo now takes back what was painted before the hypothesis, never the guess.
    int undos = 0;
    while (bench.undoAsGame()) {
        ++undos;
        EXPECT_EQ(bench.slot(0, 0).getColorIndex(), -1);
        EXPECT_EQ(bench.slot(4, 4).getColorIndex(), -1);
        EXPECT_NE(bench.slot(0, 1).getColorIndex(), 0);
    }
    EXPECT_LE(undos, 3);  // the two paints, and the tag of the first guess taken away
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}

TEST_F(Hypothesis, AcceptKeepsTheGuessAtFullSizeAndASolvedBoardWinsThen) {
    paintAllButLast();
    EXPECT_EQ(bench.neighbours.victoriesStarted, 0);

    bench.startHypothesis();
    bench.touchHypothesis(4, 4, 1);
    bench.scene.runFor(0.6);
    EXPECT_EQ(bench.slot(4, 4).transform().localScale, engine::Vec3::one()) << "the tagged first cell";

    bench.accept();
    EXPECT_GE(bench.neighbours.victoriesStarted, 1) << "accept re-checks every line and column";
    EXPECT_EQ(bench.slot(4, 4).getColorIndex(), 1);
    EXPECT_TRUE(bench.board.slotColorSaved.empty());
    EXPECT_FALSE(bench.board.isHypotheseStarted());
    bench.scene.runFor(1);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(bench.slot(i / 5, i % 5).transform().localScale, engine::Vec3::one());
}

TEST_F(Hypothesis, AHypothesisCellShrinksUntilTheModeEnds) {
    bench.startHypothesis();
    bench.touchHypothesis(2, 2, 1);
    bench.touchHypothesis(1, 1, 1);
    bench.scene.runFor(0.6);
    EXPECT_EQ(bench.slot(1, 1).transform().localScale, engine::Vec3(0.6f, 0.6f, 0));
    bench.accept();
    EXPECT_EQ(bench.slot(1, 1).transform().localScale, engine::Vec3::one());
}

TEST_F(Hypothesis, ARestartDuringTheHypothesisEmptiesTheBoardWithoutAVictory) {
    paintAllButLast();
    bench.startHypothesis();
    bench.touchHypothesis(4, 4, 1);
    const int victories = bench.neighbours.victoriesStarted;

    bench.restart();
    bench.scene.runFor(1);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_EQ(bench.neighbours.victoriesStarted, victories);
    for (const auto* lists : {&bench.board.lineArrayListNumbers, &bench.board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) EXPECT_EQ(number->isChecked(), number->getNumber() == 0);
    for (int i = 0; i < 25; ++i) EXPECT_FALSE(bench.slot(i / 5, i % 5).isHypotheseSlot);
}

TEST_F(Hypothesis, ASnapshotOfAnEarlierLevelIsNeverPaintedOntoTheNextOne) {
    bench.touch(0, 0, 1);
    bench.startHypothesis();
    bench.touchHypothesis(1, 1, 1);

    // The level is left in hypothesis mode; the next level has the same size.
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 2, 2));
    EXPECT_TRUE(bench.board.slotColorSaved.empty());
    bench.board.cancelHypothese(false);  // the level start's way out of hypothesis mode
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}

TEST_F(Hypothesis, OnlyTakingBackTheFirstGuessEndsTheHypothesis) {
    bench.touch(3, 3, 0);
    bench.startHypothesis();
    bench.touchHypothesis(0, 0, 1);  // the first guess, tagged
    bench.touchHypothesis(0, 1, 1);
    bench.touchHypothesis(0, 0, 0);  // the first cell repainted later

    ASSERT_TRUE(bench.undoAsGame());
    EXPECT_TRUE(bench.neighbours.hypothesis) << "a later change of the first cell does not end the mode";
    EXPECT_EQ(bench.slot(0, 0).getColorIndex(), 1);
    ASSERT_TRUE(bench.undoAsGame());
    EXPECT_TRUE(bench.neighbours.hypothesis);
    ASSERT_TRUE(bench.undoAsGame());
    EXPECT_FALSE(bench.neighbours.hypothesis);
    EXPECT_FALSE(bench.board.isHypotheseStarted());
    EXPECT_EQ(bench.slot(0, 0).getColorIndex(), -1);
    EXPECT_FALSE(bench.hypotheseToggle().isOn());
    EXPECT_TRUE(bench.magicToggle().interactable);
    EXPECT_EQ(bench.slot(3, 3).getColorIndex(), 0);
}

TEST_F(Hypothesis, TheSilentToggleOnlyRecordsTheValue) {
    const int notices = bench.silentHypotheseNotices;
    bench.hypotheseButton->setToggleSilently(true);
    EXPECT_EQ(bench.silentHypotheseNotices, notices + 1);
    EXPECT_TRUE(bench.hypotheseToggle().interactable);
    EXPECT_TRUE(bench.board.slotColorSaved.empty()) << "no snapshot";
    bench.hypotheseButton->setToggleSilently(true);
    EXPECT_EQ(bench.silentHypotheseNotices, notices + 1) << "no change, no notice";
}

TEST_F(Hypothesis, CancelWithoutASnapshotChecksNothingAndChangesNothing) {
    bench.touch(0, 0, 1);
    const std::string before = bench.board.getSlotsInStrings();
    bench.board.cancelHypothese(false);
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 0);
}
