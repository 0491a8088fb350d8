#include <gtest/gtest.h>

#include <string>

#include "support/BoardTestBench.h"

using namespace zarnikel::testing;

namespace {

// A cat's head in four colours: background, fur, eyes, whiskers and floor.
const char* const CAT_HEAD =
    "2000000002"
    "0100000010"
    "0110000110"
    "0111111110"
    "0121111210"
    "0111111110"
    "3111331113"
    "0111111110"
    "0011111100"
    "3333333333";

void expectClues(Board& board, bool nonZeroTicked) {
    for (const auto* lists : {&board.lineArrayListNumbers, &board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) {
                // An absent colour is always satisfied.
                EXPECT_EQ(number->isChecked(), number->getNumber() == 0 || nonZeroTicked)
                    << "clue " << number->getNumber();
                EXPECT_FALSE(number->isMistakeShown());
            }
}

}  // namespace

TEST(BoardScenario, PaintingATenByTenLevelToItsSolutionWinsOnceAndUndoingItAllLeavesNoTick) {
    BoardTestBench bench;
    bench.board.loadBoard(makeLevel(10, CAT_HEAD, 4));
    ASSERT_EQ(bench.board.numberOfLines, 10);
    ASSERT_EQ(bench.neighbours.lastSize, Constants_quilmar::SIZE_10X10);
    EXPECT_EQ(bench.lineNumber(4, 2).getNumber(), 2);     // the two eyes
    EXPECT_EQ(bench.lineNumber(9, 3).getNumber(), 110);   // the floor
    EXPECT_EQ(bench.columnNumber(0, 3).getNumber(), 2);   // whisker and floor, apart
    expectClues(bench.board, false);

    int wins = 0;
    for (int i = 0; i < 100; ++i) {
        const int line = i / 10, column = i % 10;
        const int right = CAT_HEAD[i] - '0';
        const int wrong = (right + 1) % 4;
        switch (i % 3) {
            case 0:  // a wrong colour, taken back
                wins += bench.touch(line, column, wrong);
                bench.undo();
                wins += bench.touch(line, column, right);
                break;
            case 1:  // right, then a slip, taken back
                wins += bench.touch(line, column, right);
                wins += bench.touch(line, column, wrong);
                bench.undo();
                break;
            default:
                wins += bench.touch(line, column, right);
        }
        EXPECT_EQ(bench.slot(line, column).getColorIndex(), right);
    }

    EXPECT_EQ(bench.board.getSlotsInStrings(), CAT_HEAD);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 1);
    EXPECT_EQ(bench.board.completion, 100);
    EXPECT_EQ(bench.board.maxOfCompletion, 100);
    expectClues(bench.board, true);
    EXPECT_EQ(Slot::slotQueue.size(), 100u);

    int undos = 0;
    while (bench.undo()) ++undos;
    EXPECT_EQ(undos, 100);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(100, '9'));
    EXPECT_EQ(bench.board.completion, 0);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 1);
    expectClues(bench.board, false);
}
