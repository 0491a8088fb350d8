/*
 * Checks how painted cells are judged against the clues and when that makes a win. Each touch
 * paints a cell and checks its line and column: every clue there becomes pending, satisfied or
 * contradicted, which decides its tick, its mistake mark, the error sound and the cat's anger.
 * When the clues are satisfied, normal play also compares the board with the solution, while
 * madness accepts another painting with the same clues. The paint is counted like a clue: the
 * number of cells, plus 100 for a single run of two or more.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardTestBench.h"

using namespace zarnikel::testing;

namespace {

// The top line of a 5 x 5 board is the line under test; the other lines are
// colour 1, so colour 0 clues of the top line are what the columns do not care about.
std::string topLine(const std::string& cells) { return cells + std::string(20, '1'); }

// The clue repeats what the solution line gives for colour 0, and the test asserts it first, so a
// miscounted clue is not mistaken for a wrong comparison.
struct PaintCase {
    const char* name;
    const char* solution;       // the top line
    std::vector<int> painted;   // cells of the top line painted with colour 0
    int clue;                   // the top line's colour 0 clue
    int result;
};

class Comparison : public ::testing::TestWithParam<PaintCase> {};

}  // namespace

TEST_P(Comparison, OfTheListedPaints) {
    const PaintCase& c = GetParam();
    BoardTestBench bench;
    bench.board.loadBoard(makeLevel(5, topLine(c.solution), 2));
    Number& number = bench.lineNumber(0, 0);
    ASSERT_EQ(number.getNumber(), c.clue);

    for (int column : c.painted) bench.touch(0, column, 0);

    const int painted = bench.board.getNumberOfColorForLine(0)[0];
    EXPECT_EQ(Board::compareNumber(c.clue, painted), c.result);
    EXPECT_EQ(number.isChecked(), c.result == Board::CLUE_SATISFIED);
    // The line still has empty cells: only a contradiction is marked.
    EXPECT_EQ(number.isMistakeShown(), c.result == Board::CLUE_CONTRADICTED);
}

// "01010" has colour 0 in cells 0, 2 and 4, so the clue is a plain 3. Painting cells 0, 1 and 2
// counts as 103: the right number, but in one run, hence contradicted. Cells 0, 1 and 3 count as 3
// and satisfy it. For the grouped 103 the two outcomes swap.
INSTANTIATE_TEST_SUITE_P(
    Board, Comparison,
    ::testing::Values(PaintCase{"PlainThreeInOneRun", "01010", {0, 1, 2}, 3, Board::CLUE_CONTRADICTED},
                      PaintCase{"PlainThreeInTwoRuns", "01010", {0, 1, 3}, 3, Board::CLUE_SATISFIED},
                      PaintCase{"PlainThreeNotYet", "01010", {0, 2}, 3, Board::CLUE_PENDING},
                      PaintCase{"GroupedThreeInTwoRuns", "00011", {0, 1, 3}, 103, Board::CLUE_CONTRADICTED},
                      PaintCase{"GroupedThreeTwoApart", "00011", {0, 2}, 103, Board::CLUE_PENDING},
                      PaintCase{"GroupedThreeInOneRun", "00011", {1, 2, 3}, 103, Board::CLUE_SATISFIED},
                      PaintCase{"GroupedTwoPassed", "00111", {0, 1, 2}, 102, Board::CLUE_CONTRADICTED},
                      PaintCase{"ZeroPainted", "11111", {4}, 0, Board::CLUE_CONTRADICTED},
                      PaintCase{"OneAsTwoAdjacent", "01111", {0, 1}, 1, Board::CLUE_CONTRADICTED},
                      PaintCase{"OneAsOne", "01111", {3}, 1, Board::CLUE_SATISFIED}),
    [](const auto& info) { return info.param.name; });

TEST(Comparison, TheTableOfClueAgainstPaint) {
    struct Row {
        int clue, painted, result;
    };
    // Results are -1 pending, 0 satisfied and 1 contradicted. With too few cells the grouping is
    // not judged yet: 102 against 3 can still gain a separate cell, and 2 against 103 can still
    // have its gap filled. With equal numbers the grouping must match, and too many cells always
    // contradict.
    for (const Row& r : {Row{3, 3, 0}, Row{3, 103, 1}, Row{3, 2, -1}, Row{3, 102, -1}, Row{3, 4, 1},
                         Row{103, 103, 0}, Row{103, 3, 1}, Row{103, 2, -1}, Row{103, 102, -1}, Row{103, 104, 1},
                         Row{0, 0, 0}, Row{0, 1, 1}, Row{1, 1, 0}, Row{1, 102, 1}, Row{1, 0, -1}})
        EXPECT_EQ(Board::compareNumber(r.clue, r.painted), r.result) << r.clue << " against " << r.painted;
}

TEST(MistakeMarks, AFullLineMarksPendingCluesTooAPartlyEmptyOneOnlyContradictions) {
    // Top line: colour 0 is 103, colour 1 is 102.
    const LevelStructClass level = makeLevel(5, topLine("00011"), 2);
    {
        BoardTestBench bench;
        bench.board.loadBoard(level);
        // Colour 0 ends at 102 against a clue of 103, one cell short; colour 1 ends at 103 against
        // 102, one too many.
        for (int column = 0; column < 5; ++column) bench.touch(0, column, column < 2 ? 0 : 1);  // 00111
        EXPECT_TRUE(bench.lineNumber(0, 0).isMistakeShown());  // pending, but the line is full
        EXPECT_TRUE(bench.lineNumber(0, 1).isMistakeShown());  // contradicted
    }
    {
        BoardTestBench bench;
        bench.board.loadBoard(level);
        bench.touch(0, 0, 0);
        // Cell 1 stays empty, so colour 0, with 1 against 103, can still be completed and is left
        // unmarked. Colour 1 already has three cells for a clue of 102.
        for (int column = 2; column < 5; ++column) bench.touch(0, column, 1);  // 0_111
        EXPECT_FALSE(bench.lineNumber(0, 0).isMistakeShown());
        EXPECT_TRUE(bench.lineNumber(0, 1).isMistakeShown());
    }
}

TEST(MistakeMarks, OneCheckPlaysTheErrorSoundOnceAndAngersTheCatOnce) {
    BoardTestBench bench;
    // Line 0 and column 0 are all colour 1: colour 0 at (0, 0) contradicts both.
    std::string slots = "11111";
    for (int line = 1; line < 5; ++line) slots += "10000";
    bench.board.loadBoard(makeLevel(5, slots, 2));

    struct Step {
        int line, column, colour;
        bool marked;
        int errorSounds, angryCats;  // totals after the step
    };
    const Step steps[] = {
        {0, 0, 0, true, 1, 1},   // marks on the line and on the column: one sound
        {0, 1, 1, true, 2, 2},   // the top line is still contradicted: marked again, one more sound
        {4, 4, 0, false, 2, 2},  // a line and a column with nothing wrong
        {0, 0, 1, false, 2, 2},  // repaired
    };
    for (const Step& s : steps) {
        bench.touch(s.line, s.column, s.colour);
        EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::ERROR), s.errorSounds)
            << "after (" << s.line << ", " << s.column << ")";
        EXPECT_EQ(bench.neighbours.angryCats, s.angryCats);
        EXPECT_EQ(bench.board.hasDoneOneError, s.marked);
    }
    EXPECT_TRUE(bench.lineNumber(0, 0).isChecked());
    EXPECT_FALSE(bench.lineNumber(0, 0).isMistakeShown());
    EXPECT_FALSE(bench.columnNumber(0, 0).isMistakeShown());
}

namespace {

// Two pictures with the same clues: the second swaps a 2 x 2 square of the first.
const std::string SOLUTION = "0010010110100000010011010";
const std::string SAME_CLUES = "0100010110100000010010110";

struct WinCase {
    const char* name;
    bool madness;
    const std::string* painting;
    bool won;
};

class Win : public ::testing::TestWithParam<WinCase> {};

}  // namespace

TEST_P(Win, NormalPlayNeedsTheSolutionMadnessOnlyTheClues) {
    const WinCase& c = GetParam();
    BoardTestBench bench;
    bench.neighbours.randomPro = c.madness;
    if (c.madness) bench.board.randomColors = testPalette(2);
    bench.board.loadBoard(makeLevel(5, SOLUTION, 2));

    bool reported = false;
    // Each touch overwrites the result, so what remains is the report of the last cell, the one
    // that completes the painting.
    for (int i = 0; i < 25; ++i) reported = bench.touch(i / 5, i % 5, (*c.painting)[i] - '0');

    bool allTicked = true;
    for (const auto* lists : {&bench.board.lineArrayListNumbers, &bench.board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) allTicked = allTicked && number->isChecked();
    EXPECT_TRUE(allTicked);
    EXPECT_EQ(reported, c.won);
    EXPECT_EQ(bench.neighbours.victoriesStarted, c.won ? 1 : 0);
    // checkWin compares with the solution whatever the mode, and IsMadnessWin looks at the clues;
    // the mode decides which of them starts the victory.
    EXPECT_EQ(bench.board.checkWin(), *c.painting == SOLUTION);
    EXPECT_TRUE(bench.board.IsMadnessWin());
}

INSTANTIATE_TEST_SUITE_P(Board, Win,
                         ::testing::Values(WinCase{"NormalSolution", false, &SOLUTION, true},
                                           WinCase{"NormalSameClues", false, &SAME_CLUES, false},
                                           WinCase{"MadnessSolution", true, &SOLUTION, true},
                                           WinCase{"MadnessSameClues", true, &SAME_CLUES, true}),
                         [](const auto& info) { return info.param.name; });

TEST(Win, ACheckWhileRestartingReportsTheWinAndStartsNothing) {
    for (bool madness : {false, true}) {
        BoardTestBench bench;
        bench.neighbours.randomPro = madness;
        bench.board.randomColors = testPalette(2);
        bench.board.loadBoard(makeLevel(5, SOLUTION, 2));
        bench.board.loadBoard(std::string_view(SOLUTION));  // replayed cells check themselves
        // The replay of the solution has already started one victory. The check below must still
        // return true, but must not add a second.
        const int started = bench.neighbours.victoriesStarted;
        EXPECT_EQ(started, 1) << "madness " << madness;
        EXPECT_TRUE(bench.board.checkThisSlot(bench.slot(2, 3), false, true));
        EXPECT_EQ(bench.neighbours.victoriesStarted, started);
    }
}

TEST(Win, ABoardWithoutCluesReportsNothing) {
    BoardTestBench bench;
    Slot& stray = *bench.pool.Spwan(bench.board.slotTemplate, true).getComponent<Slot>();
    EXPECT_FALSE(bench.board.checkThisSlot(stray));
    // With no cells and no clues there is nothing to disagree, so these questions are answered
    // with true. checkThisSlot must therefore refuse such a board by itself, or it would report a
    // win.
    EXPECT_TRUE(bench.board.checkWin());
    EXPECT_TRUE(bench.board.isAllSlotAreFilledInThisLine(0));
    EXPECT_TRUE(bench.board.isAllSlotAreFilledInThisColumn(0));
}
