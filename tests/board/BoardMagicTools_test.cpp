/*
 * Uses the magic tools on small boards and checks what they paint, when they paint it, what is
 * taken from the stock and what can be undone. useMagicTool tells at once whether a tool was
 * accepted; the painting is then followed by running the scene in short frames up to chosen
 * moments. The tests compare cells with a solution string kept by the fixture, and count the
 * entries of the static Slot::slotQueue against a figure taken beforehand. Random trails and waits
 * are fixed by queuing values in the bench before the tool is used.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/FallingStar.h"
#include "board/RollingSnowball.h"
#include "board/SwimmingFish.h"
#include "platform/ui/Image.h"
#include "support/BoardPlayBench.h"

using namespace zarnikel::testing;

namespace {

const char* const CROSS = kCrossLevel5x5;

// About 4.2 ms, well under the 10 ms margins used around the expected moments, so rounding to a
// whole frame cannot upset a check.
constexpr float FRAME = 1.0f / 240;

// Keeps the solution beside the bench, so load() has to come before right() or paintAllBut(),
// which read it.
class MagicTools : public ::testing::Test {
protected:
    void load(int columns, const std::string& cells, int palette = 2) {
        bench.board.loadBoard(makeLevel(columns, cells, palette));
        solution = cells;
    }
    int right(int line, int column) const { return solution[line * bench.board.numberOfColumns + column] - '0'; }
    // An unpainted cell has colour index -1; a cell painted in a wrong colour counts as painted.
    bool painted(int line, int column) { return bench.slot(line, column).getColorIndex() != -1; }
    void runFor(double seconds) { bench.scene.runFor(seconds, FRAME); }
    // Paints every cell with its solution colour but those `skip` names
    // (without the coin roll, so that no bonus drops meanwhile).
    void paintAllBut(const std::set<std::pair<int, int>>& skip) {
        for (int line = 0; line < bench.board.numberOfLines; ++line)
            for (int column = 0; column < bench.board.numberOfColumns; ++column)
                if (!skip.count({line, column})) paint(line, column, right(line, column));
    }
    void paint(int line, int column, int colour) {
        Slot& cell = bench.slot(line, column);
        cell.toggle(bench.board.palette()[colour], colour, false, false);
        // Comes after the toggle so that the board judges the cell by its new colour; this is also
        // the step that can win the game.
        bench.board.checkThisSlot(cell);
    }

    BoardPlayBench bench;
    std::string solution;
};

}  // namespace

TEST_F(MagicTools, TheMagicPencilPaintsItsColumnAndTheEmptyCellsOfItsLineRingByRing) {
    load(5, CROSS);
    bench.player.magicPaintBrushNumber = 1;
    paint(2, 0, 1);  // wrong, on the line: left as it is
    paint(0, 2, 1);  // wrong, in the column: repainted
    // Taken after the two cells painted by hand, so the later difference counts the tool's work
    // alone.
    const std::size_t records = Slot::slotQueue.size();

    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(2, 2), false));
    // The brush is paid for on acceptance, before the first cell is painted.
    EXPECT_EQ(bench.player.magicPaintBrushNumber, 0);

    // Ring r is due 0.05 * (r + 1) s after the tap, so the running totals of 0.04, 0.06, 0.11 and
    // 0.16 s fall around the rings at 0.05, 0.10 and 0.15 s.
    runFor(0.04);
    EXPECT_FALSE(painted(2, 2));
    runFor(0.02);  // 0.06 s: ring 0
    EXPECT_EQ(bench.slot(2, 2).getColorIndex(), 1);
    EXPECT_FALSE(painted(1, 2));
    runFor(0.05);  // 0.11 s: ring 1
    for (auto [line, column] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}})
        EXPECT_EQ(bench.slot(line, column).getColorIndex(), right(line, column));
    EXPECT_EQ(bench.slot(0, 2).getColorIndex(), 1) << "ring 2 still to come";
    runFor(0.05);  // 0.16 s: ring 2
    EXPECT_EQ(bench.slot(0, 2).getColorIndex(), 0);
    EXPECT_EQ(bench.slot(4, 2).getColorIndex(), 0);
    EXPECT_EQ(bench.slot(2, 4).getColorIndex(), 0);
    EXPECT_EQ(bench.slot(2, 0).getColorIndex(), 1) << "a painted cell of the line is left alone";
    // Eight is the five cells of the column plus the three empty cells of the line, (2, 1), (2, 3)
    // and (2, 4); the tapped cell is counted with the column.
    EXPECT_EQ(Slot::slotQueue.size(), records + 8) << "every painted cell can be undone";
    runFor(0.5);
    EXPECT_EQ(bench.slot(2, 3).transform().localScale, engine::Vec3::one()) << "popped back to full size";

    EXPECT_FALSE(bench.board.useMagicTool(bench.slot(4, 4), false)) << "no brush left";
    EXPECT_EQ(bench.player.magicPaintBrushNumber, 0);
    runFor(0.5);
    EXPECT_FALSE(painted(4, 4));
}

TEST_F(MagicTools, AToolThatFinishesTheBoardWinsOnceAndPaintsNothingAfterTheWin) {
    load(5, CROSS);
    bench.player.magicPaintBrushNumber = 5;
    // The last empty cell is in ring 1, so the board is won while ring 2 is still to come.
    paintAllBut({{2, 2}, {2, 3}});
    const int completion = bench.board.completion;
    const std::size_t records = Slot::slotQueue.size();

    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(2, 2), false));
    runFor(0.5);
    EXPECT_EQ(bench.board.getSlotsInStrings(), CROSS);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 1);
    // Ring 0 and ring 1 (the two column cells, then the last empty cell) ran;
    // ring 2's column cells were not repainted once the board was won.
    EXPECT_EQ(Slot::slotQueue.size(), records + 4);
    // Repainting (1, 2) and (3, 2) in the colour they already had counts too: with (2, 2) and (2,
    // 3) that makes 4.
    EXPECT_EQ(bench.board.completion, completion + 4);

    EXPECT_FALSE(bench.board.useMagicTool(bench.slot(0, 0), false)) << "nothing is paid after the win";
    EXPECT_EQ(bench.player.magicPaintBrushNumber, 4);
}

TEST(MagicToolsTable, TheFallingStarPaintsLineIAfterISecondsOverItsRate) {
    struct Case {
        int columns;
        int lines;
        float rate;
    };
    for (const Case c : {Case{5, 10, 8.5f}, Case{10, 15, 10.0f}, Case{5, 5, 6.5f}}) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines");
        // A new bench for each size, so that no stock, time or painted cell carries over.
        BoardPlayBench local;
        local.madness(BoardLevelPlay::fallingstar, 1);
        local.board.MagicStarCount = 1;
        local.board.loadBoard(makeLevel(c.columns, std::string(c.lines * c.columns, '0'), 2));
        // Starts in the wrong colour 1, so it passes the "not 0" check before the star arrives and
        // must be 0 afterwards.
        Slot& last = local.slot(c.lines - 1, 1);
        last.toggle(local.board.palette()[1], 1, false, false);  // a painted cell of the column is repainted too
        ASSERT_TRUE(local.board.useMagicTool(local.slot(0, 1), false));
        EXPECT_EQ(local.board.MagicStarCount, 0);

        const double start = local.scene.time().time;
        for (int line = 1; line < c.lines; ++line) {
            const double due = line / c.rate;
            local.scene.runFor(due - 0.01 - (local.scene.time().time - start), FRAME);
            EXPECT_NE(local.slot(line, 1).getColorIndex(), 0) << "line " << line << " too early";
            local.scene.runFor(0.02, FRAME);
            EXPECT_EQ(local.slot(line, 1).getColorIndex(), 0) << "line " << line;
        }
        // The column next to the tapped one must stay empty.
        EXPECT_FALSE(local.slot(0, 0).isFull());
        EXPECT_FALSE(local.board.useMagicTool(local.slot(0, 2), false)) << "no star left";
    }
}

TEST_F(MagicTools, TheFallingStarGoesBackToThePoolAfterLinesOverFiveSeconds) {
    bench.madness(BoardLevelPlay::fallingstar, 1);
    bench.board.MagicStarCount = 1;
    // 150 cells in 10 columns are 15 lines, so the star is due back after 15 / 5 = 3 s, between
    // the checks at 2.9 and 3.1 s.
    load(10, std::string(150, '0'));
    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(0, 3), false));
    FallingStar* star = bench.board.gameObject().getComponentInChildren<FallingStar>();
    ASSERT_NE(star, nullptr);
    runFor(2.9);
    EXPECT_TRUE(star->gameObject().activeSelf());
    runFor(0.2);
    EXPECT_FALSE(star->gameObject().activeSelf());
}

TEST_F(MagicTools, ASnowballOnACellWhoseNeighboursArePaintedPaintsThatCellAndBursts) {
    bench.madness(BoardLevelPlay::snowballs, 1);
    bench.board.MagicSnowballCount = 2;
    load(5, CROSS);
    paintAllBut({{2, 2}});
    // The board is now full with one wrong cell: not won, and with no free neighbour for the ball
    // to roll to.
    paint(2, 2, 0);  // wrong
    bench.random.offset(5);  // a trail of 10 cells

    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(2, 2), false));
    EXPECT_EQ(bench.board.MagicSnowballCount, 1);
    // No scene time has passed yet: the tapped cell is painted within the call, and as the last
    // wrong cell it wins the board.
    EXPECT_EQ(bench.slot(2, 2).getColorIndex(), 1);
    EXPECT_EQ(bench.neighbours.victoriesStarted, 1);
    RollingSnowball* ball = bench.board.gameObject().getComponentInChildren<RollingSnowball>();
    ASSERT_NE(ball, nullptr);
    runFor(0.2);
    EXPECT_NE(ball->snowsplosion.get(), nullptr) << "burst after 0.1 s";
    runFor(1);
    EXPECT_FALSE(ball->gameObject().activeSelf());
}

TEST_F(MagicTools, ASnowballRollsItsTrailThroughFreeNeighboursWithUndoRecords) {
    bench.madness(BoardLevelPlay::snowballs, 1);
    bench.board.MagicSnowballCount = 1;
    load(10, std::string(100, '0'));
    bench.random.offset(0);  // a trail of 5 cells
    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(5, 5), false));

    int paintedCells = 0;
    std::vector<std::pair<int, int>> path;
    // Looks every 0.05 s for 2 s and adds new cells in the order they appear. The samples have to
    // be closer together than the ball's steps, since two cells found at once would be listed in
    // board order.
    for (int step = 0; step < 40; ++step) {
        runFor(0.05);
        for (int i = 0; i < 100; ++i)
            if (painted(i / 10, i % 10) &&
                std::find(path.begin(), path.end(), std::pair{i / 10, i % 10}) == path.end())
                path.emplace_back(i / 10, i % 10);
        paintedCells = static_cast<int>(path.size());
    }
    EXPECT_EQ(paintedCells, 5);
    EXPECT_EQ(path.front(), (std::pair{5, 5}));
    // A sum of line and column differences of 1 means side by side, so diagonal steps and jumps
    // both fail.
    for (std::size_t k = 1; k < path.size(); ++k)
        EXPECT_EQ(std::abs(path[k].first - path[k - 1].first) + std::abs(path[k].second - path[k - 1].second), 1)
            << "each cell is next to the one before";
    EXPECT_EQ(Slot::slotQueue.size(), 5u);
    EXPECT_EQ(bench.board.MagicSnowballCount, 0);
    EXPECT_FALSE(bench.board.useMagicTool(bench.slot(0, 0), false));
}

TEST_F(MagicTools, AFishWithNoFreeNeighbourPaintsTheTappedCellInReplayFormAndLeaves) {
    bench.madness(BoardLevelPlay::fish, 1);
    bench.board.MagicFishCount = 1;
    load(5, CROSS);
    paintAllBut({{0, 0}, {4, 4}});
    const std::size_t records = Slot::slotQueue.size();
    const int completion = bench.board.completion;
    bench.random.fraction(0);  // the shortest wait: 1 s

    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(0, 0), false));
    runFor(FRAME * 2);
    EXPECT_EQ(bench.slot(0, 0).getColorIndex(), 1);
    // Unlike the pencil and the snowball, the fish leaves no undo record, so the queue must keep
    // its length.
    EXPECT_EQ(Slot::slotQueue.size(), records) << "the fish's cells cannot be undone";
    EXPECT_EQ(bench.board.completion, completion) << "nor do they count";
    SwimmingFish* fish = bench.board.gameObject().getComponentInChildren<SwimmingFish>();
    ASSERT_NE(fish, nullptr);
    runFor(0.9);
    EXPECT_EQ(fish->watersplosion.get(), nullptr) << "still waiting on its cell";
    // The total is now about 1.2 s, past the 1 s wait, so the splash must have started.
    runFor(0.3);
    EXPECT_NE(fish->watersplosion.get(), nullptr);
    // The picture is switched off while the object stays active for the splash; it is deactivated
    // later.
    EXPECT_FALSE(fish->gameObject().getComponent<engine::Image>()->enabled());
    runFor(1);
    EXPECT_FALSE(fish->gameObject().activeSelf());
    // Cell (4, 4) is free but not next to the fish, so it must stay empty.
    EXPECT_FALSE(painted(4, 4));
}

TEST_F(MagicTools, AFishWaitsWhileTheGameIsPaused) {
    bench.madness(BoardLevelPlay::fish, 1);
    bench.board.MagicFishCount = 3;
    load(5, CROSS);
    bench.play.paused = true;
    bench.random.fraction(0.5f);  // 4 s
    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(2, 2), false));
    // Stops just short of the 4 s wait; the game resumes here, and the cell has to be painted by
    // 4.1 s.
    runFor(3.9);
    EXPECT_FALSE(painted(2, 2));
    bench.play.paused = false;
    bench.random.fraction(0.5f);
    runFor(0.2);
    EXPECT_TRUE(painted(2, 2));
    // The stock fell by one when the fish was accepted; the pause changes nothing in that.
    EXPECT_EQ(bench.board.MagicFishCount, 2);
}

TEST_F(MagicTools, AnEmptyStockRefusesTheToolAndNeverGoesBelowNought) {
    bench.madness(BoardLevelPlay::madPencil, 1);
    load(5, CROSS);
    bench.board.RandomPencilCount = 1;
    EXPECT_TRUE(bench.board.useMagicTool(bench.slot(0, 0), false));
    // Four more taps on an empty stock have to be refused one by one, leaving the count at 0 and
    // not at -4.
    for (int column = 1; column < 5; ++column) EXPECT_FALSE(bench.board.useMagicTool(bench.slot(4, column), false));
    EXPECT_EQ(bench.board.RandomPencilCount, 0);

}

TEST_F(MagicTools, NoBrushNoMagicPencil) {
    load(5, CROSS);
    bench.player.magicPaintBrushNumber = 0;
    EXPECT_FALSE(bench.board.useMagicTool(bench.slot(0, 0), false));
    EXPECT_EQ(bench.player.magicPaintBrushNumber, 0);
    // From this corner the farthest ring would be ring 4, due at 0.25 s, so half a second would
    // show any painting.
    bench.scene.runFor(0.5);
    EXPECT_FALSE(bench.slot(0, 0).isFull());
}

TEST_F(MagicTools, AToolRoutineOfAnEarlierBoardStopsAtTheNextBuild) {
    bench.madness(BoardLevelPlay::snowballs, 1);
    bench.board.MagicSnowballCount = 1;
    load(5, std::string(25, '0'));
    // Gives a trail of 10 cells, so the ball still has cells to paint when the board is replaced
    // after 0.1 s.
    bench.random.offset(5);
    ASSERT_TRUE(bench.board.useMagicTool(bench.slot(0, 0), false));
    runFor(0.1);
    bench.board.loadBoard(makeLevel(5, std::string(25, '1'), 2, 2));
    runFor(3);
    // '9' stands for an unpainted cell in this string, so the old ball must not have touched a
    // single cell of the new board.
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
}
