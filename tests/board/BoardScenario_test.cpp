#include <gtest/gtest.h>

#include <string>

#include "support/BoardTestBench.h"
#include "support/LevelPlayBench.h"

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

// Played through the level controller: pencil taps on the cells, the
// controller's undo for every slip, and one victory at the end.
TEST(BoardScenario, PaintingATenByTenLevelToItsSolutionWinsOnceAndUndoingItAllLeavesNoTick) {
    LevelPlayBench bench;
    bench.settings().recolorOn = true;  // a painted cell takes another colour
    bench.openLevel(makeLevel(10, CAT_HEAD, 4));
    ASSERT_EQ(bench.board.numberOfLines, 10);
    EXPECT_EQ(bench.board.lineArrayListNumbers[4][2]->getNumber(), 2);     // the two eyes
    EXPECT_EQ(bench.board.lineArrayListNumbers[9][3]->getNumber(), 110);   // the floor
    EXPECT_EQ(bench.board.columnArrayListNumbers[0][3]->getNumber(), 2);   // whisker and floor, apart
    expectClues(bench.board, false);

    auto paint = [&](int line, int column, int colour) {
        bench.selectColor(colour);
        bench.tap({line, column});
    };
    for (int i = 0; i < 100; ++i) {
        const int line = i / 10, column = i % 10;
        const int right = CAT_HEAD[i] - '0';
        const int wrong = (right + 1) % 4;
        switch (i % 3) {
            case 0:  // a wrong colour, taken back
                paint(line, column, wrong);
                bench.game.Undo();
                paint(line, column, right);
                break;
            case 1:  // right, then a slip, taken back
                paint(line, column, right);
                paint(line, column, wrong);
                bench.game.Undo();
                break;
            default:
                paint(line, column, right);
        }
        EXPECT_EQ(bench.colorAt({line, column}), right) << line << ", " << column;
    }

    EXPECT_EQ(bench.board.getSlotsInStrings(), CAT_HEAD);
    EXPECT_TRUE(bench.game.victoryPending());
    bench.runFor(1.5);
    EXPECT_TRUE(bench.game.gameIsOver);
    EXPECT_EQ(bench.neighbours.winPopups.size(), 1u);
    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1);
    EXPECT_EQ(bench.board.completion, 100);
    EXPECT_EQ(bench.board.maxOfCompletion, 100);
    expectClues(bench.board, true);
    EXPECT_EQ(Slot::slotQueue.size(), 100u);

    int undos = 0;
    while (!Slot::slotQueue.empty()) {
        bench.game.Undo();
        ++undos;
    }
    EXPECT_EQ(undos, 100);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(100, '9'));
    EXPECT_EQ(bench.board.completion, 0);
    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1);
    expectClues(bench.board, false);
}
