#include <gtest/gtest.h>

#include "board/BtHypothese.h"
#include "board/Number.h"
#include "board/Slot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

// The ticks of every clue, line clues first.
std::vector<bool> clueTicks(const Board& board) {
    std::vector<bool> ticks;
    for (const NumberLists* lists : {&board.lineArrayListNumbers, &board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) ticks.push_back(number && number->isChecked());
    return ticks;
}

}  // namespace

// A level played through the level controller with the board's own tools:
// a guess painted in hypothesis mode and refused at the popup leaves the
// board exactly as it was, and undo cannot bring the guess back.
TEST(HypothesisScenario, ACancelledGuessLeavesTheBoardAsBeforeAndUndoSkipsIt) {
    LevelPlayBench bench;
    BtHypothese& button = bench.addHypothesisButton();
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, 1, 1);  // 01010 / 11111 / 11111 / 01110 / 00100
    ASSERT_NE(bench.game.neighbours.tools, nullptr) << "the level controller reaches the board's tools";

    bench.selectColor(1);
    bench.stroke({1, 0}, {1, 4});  // a whole line of colour 1
    bench.selectColor(0);
    bench.tap({0, 0});
    const std::string before = bench.board.getSlotsInStrings();
    const std::vector<bool> ticksBefore = clueTicks(bench.board);
    const std::size_t recordsBefore = Slot::slotQueue.size();
    ASSERT_EQ(recordsBefore, 6u);

    button.toggle->setIsOn(true);  // the player switches hypothesis mode on
    EXPECT_TRUE(bench.game.isInHypotheseMode());
    EXPECT_TRUE(bench.board.isHypotheseStarted());

    bench.selectColor(1);
    bench.stroke({2, 0}, {2, 4});
    bench.selectColor(0);
    bench.tap({4, 0});
    EXPECT_TRUE(bench.cell({2, 0}).isFirstHypothese);
    EXPECT_TRUE(bench.cell({4, 0}).isHypotheseSlot);
    EXPECT_NE(bench.board.getSlotsInStrings(), before);

    button.toggle->setIsOn(false);  // leaving after changes asks first
    EXPECT_TRUE(bench.neighbours.called("displayPopupHypothese"));
    EXPECT_TRUE(bench.game.pause);
    bench.board.cancelHypothese(false);  // the popup's "no"
    EXPECT_EQ(Slot::slotQueue.size(), recordsBefore) << "the guess's records are gone";
    bench.game.resume();
    bench.runFor(1);  // the guess's first cell shrinks back to a plain one

    EXPECT_FALSE(bench.game.isInHypotheseMode());
    EXPECT_FALSE(bench.board.isHypotheseStarted());
    EXPECT_FALSE(button.toggle->isOn());
    EXPECT_EQ(bench.board.getSlotsInStrings(), before);
    EXPECT_EQ(clueTicks(bench.board), ticksBefore);
    for (int column = 0; column < 5; ++column) {
        EXPECT_FALSE(bench.cell({2, column}).isFirstHypothese) << column;
        EXPECT_FLOAT_EQ(bench.cell({2, column}).transform().localScale.x, 1) << column;
    }

    // Undo walks back through the paint made before the guess only (and the
    // empty first cell's untagging, which leaves it empty).
    bool paintBeforeUndone = false;
    while (!Slot::slotQueue.empty()) {
        bench.game.Undo();
        for (int column = 0; column < 5; ++column) EXPECT_EQ(bench.colorAt({2, column}), -1) << column;
        EXPECT_EQ(bench.colorAt({4, 0}), -1);
        paintBeforeUndone |= bench.colorAt({0, 0}) == -1;
    }
    EXPECT_TRUE(paintBeforeUndone);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}
