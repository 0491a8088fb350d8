/*
 * Checks the deduction rules that narrow a row of the generator's working grid, each time on a
 * grid of one row. A table of hand-made rows pins the exact cells a rule must leave, and a run
 * over random rows compares each narrowing with what LineSolver finds possible. Both build a grid
 * with its clue, count the fixed cells, apply one rule and read the cells back. Two things must
 * hold throughout: a rule never removes a colour that some valid completion needs, and the
 * remaining counts stay in step with the fixed cells.
 */
#include <gtest/gtest.h>

#include "board/ListExtension.h"

#include <functional>
#include <string>
#include <vector>

#include "madness/LineSolver.h"
#include "madness/RandomManagerGeneration.h"

namespace {

using RM = RandomManager;

// One row of a working grid: each cell as the digits of the colours it
// allows, and the row's drawn clue; remaining counts follow from the fixed cells.
struct Row {
    // "012" is a cell open to colours 0, 1 and 2, while "1" is a cell fixed to colour 1.
    std::vector<std::string> cells;
    RM::LineNumbers clue;
};

// A pair's position is its colour; it holds the number of cells and whether they form one run. To
// give a clue for colour 2 alone, colour 1 needs a {0, false} pair before it.
RM::LineNumbers clue(std::vector<std::pair<int, bool>> colours) {
    RM::LineNumbers c;
    for (std::size_t k = 0; k < colours.size(); ++k) c.colorNumbers[k] = {colours[k].first, colours[k].second};
    return c;
}

RM::Generation oneRow(const Row& row) {
    RM::Generation g(1, static_cast<int>(row.cells.size()));
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        // Colour k is bit k of the mask, so "012" becomes 7 and "12" becomes 6.
        std::uint8_t mask = 0;
        for (char ch : row.cells[i]) mask |= static_cast<std::uint8_t>(1u << (ch - '0'));
        g.slot(0, static_cast<int>(i)) = RM::SlotPossibilities::fromMask(mask);
    }
    g.lineNumbers[0] = row.clue;
    g.lineNumbersCopy[0] = row.clue;
    // Counting comes last because it needs both the cells and the clue. A colour drawn three times
    // with one fixed cell has two left.
    g.countFixedCells();
    return g;
}

// The reverse of oneRow, with the digits in rising order so that the result can be compared
// directly with a case's text. A cell that allows nothing gives an empty string.
std::vector<std::string> cellsOf(const RM::Generation& g, int row = 0) {
    std::vector<std::string> out;
    for (int i = 0; i < g.C; ++i) {
        std::string s;
        for (int k = 0; k < RM::COLORS; ++k)
            if (g.slot(row, i).allows(k)) s += static_cast<char>('0' + k);
        out.push_back(s);
    }
    return out;
}

// The remaining count of every colour is its drawn count less its fixed cells.
bool countsFollowCells(RM::Generation& g, int row = 0) {
    for (int k = 0; k < RM::COLORS; ++k) {
        int fixed = 0;
        // Only fixed cells count; a cell still open to the colour does not. A rule that fixes a
        // cell without updating the count is caught here.
        for (int i = 0; i < g.C; ++i) fixed += g.slot(row, i).isFixedTo(k) ? 1 : 0;
        if (g.rem(row, k) != g.lineNumbers[row].colorNumbers[k].number - fixed) return false;
    }
    return true;
}

// The solver gets the drawn counts, not the remaining ones, because it is handed the whole row
// with its fixed cells still in it.
std::vector<LineSolver::ColourClue> solverClue(const RM::LineNumbers& c) {
    std::vector<LineSolver::ColourClue> out;
    for (const auto& n : c.colorNumbers) out.push_back({n.number, n.isGroup});
    return out;
}

}  // namespace

struct RuleCase {
    const char* name;
    Row before;
    std::function<void(RM::Generation&)> apply;
    // The whole row is listed, unchanged cells included, so a rule that narrows too little fails
    // as surely as one that narrows too much.
    std::vector<std::string> after;
};

class DeductionRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DeductionRules, NarrowRowsAsExpected) {
    const RuleCase& c = GetParam();
    RM::Generation g = oneRow(c.before);
    c.apply(g);
    EXPECT_EQ(cellsOf(g), c.after) << c.name;
    EXPECT_TRUE(countsFollowCells(g)) << c.name;
}

// Two cases traced: in rule 3, colour 0 has two neighbouring cells fixed and one left; a third
// beside them would make one run of a split colour, so cells 1 and 4 turn to 1. In the first rule
// 8 case, a run of four lies within cells 1 to 6 and can start at 1, 2 or 3, so it covers cells 3
// and 4 wherever it starts. Note that the group walk takes the colour before the row, while the
// rules take the row first.
INSTANTIATE_TEST_SUITE_P(
    Rows, DeductionRules,
    ::testing::Values(
        RuleCase{"group walk places the rest of the run and clears beyond it",
                 {{"0", "01", "01", "01", "01"}, clue({{3, true}, {2, true}})},
                 [](RM::Generation& g) { g.SolveAlreadyExistingColorGroup(0, 0); },
                 {"0", "0", "0", "1", "1"}},
        RuleCase{"rule 2: a short run loses the colour, the long one takes its overlap",
                 {{"012", "1", "012", "012", "012"}, clue({{3, true}, {1, true}, {1, true}})},
                 [](RM::Generation& g) { g.ruleGroupSegments(0, 0, 1); },
                 {"12", "1", "0", "0", "0"}},
        RuleCase{"rule 3: the last cell of a split colour keeps away from its run",
                 {{"01", "01", "0", "0", "01", "01"}, clue({{3, false}, {3, false}})},
                 [](RM::Generation& g) { g.ruleLastCellOfSplitColor(0, 0); },
                 {"01", "1", "0", "0", "1", "01"}},
        RuleCase{"rule 8: one open stretch inside the row",
                 {{"2", "01", "01", "01", "01", "01", "01", "1"}, clue({{4, true}, {3, false}, {1, true}})},
                 [](RM::Generation& g) { g.ruleSingleOpenStretch(0); },
                 {"2", "01", "01", "0", "0", "01", "01", "1"}},
        RuleCase{"rule 8: one open stretch reaching the row's end",
                 {{"2", "01", "01", "01", "01", "01", "01"}, clue({{4, true}, {2, false}, {1, true}})},
                 [](RM::Generation& g) { g.ruleSingleOpenStretch(0); },
                 {"2", "01", "01", "0", "0", "01", "01"}},
        RuleCase{"clear step: a colour with no cells left leaves the open cells",
                 {{"01", "0", "012"}, clue({{1, true}, {2, false}})},
                 [](RM::Generation& g) { g.clearStep(0); },
                 {"1", "0", "1"}},
        // Mended: the colour fits one run exactly and the other with room to
        // spare; placing it in the first would leave colour 1 in one run.
        RuleCase{"rule 2: two runs that can hold the colour, one of them roomier",
                 {{"01", "01", "1", "01", "01", "01", "1", "01"}, clue({{2, true}, {6, false}})},
                 [](RM::Generation& g) { g.ruleGroupSegments(0, 0, 2); },
                 {"01", "01", "1", "01", "01", "01", "1", "1"}},
        // Mended: both single cells can take colour 2 (000200 and 020000).
        RuleCase{"rule 2: two runs of exactly the colour's size that both fit",
                 {{"0", "02", "0", "02", "0", "0"}, clue({{5, false}, {0, false}, {1, true}})},
                 [](RM::Generation& g) { g.ruleGroupSegments(0, 2, 0); },
                 {"0", "02", "0", "02", "0", "0"}},
        // Mended: cell 3 may be 2, leaving the fixed 1 at cell 4 apart (20121).
        RuleCase{"rule 2: an open cell beside the run is not bound to the split colour",
                 {{"2", "01", "01", "12", "1"}, clue({{1, true}, {2, false}, {2, false}})},
                 [](RM::Generation& g) { g.ruleGroupSegments(0, 0, 0); },
                 {"2", "01", "01", "12", "1"}},
        // Mended: only 10010 fits, but both ends of the window lost colour 0.
        RuleCase{"rule 6: the window's two ends cannot both lose the single colour",
                 {{"1", "0", "0", "01", "01"}, clue({{3, false}, {2, false}})},
                 [](RM::Generation& g) { g.ruleSingleAgainstSplit(0, 0); },
                 {"1", "0", "0", "1", "01"}}));

// For random rows, every colouring of the row that meets its clue before a
// rule still fits the cells after it, and the remaining counts stay true.
struct RuleUnderTest {
    const char* name;
    int trials;  // the rarer a rule's conditions, the more rows it gets
    // The row is not passed, since the grid has only row 0. Rules that need no colour or new cell
    // ignore those arguments.
    std::function<void(RM::Generation&, int colour, int newCell)> apply;
};

TEST(DeductionRules, KeepEveryCompletionOfRandomRows) {
    const std::vector<RuleUnderTest> rules = {
        {"group walk", 2000, [](RM::Generation& g, int k, int) { if (g.grouped(0, k)) g.SolveAlreadyExistingColorGroup(k, 0); }},
        {"rule 1", 2000, [](RM::Generation& g, int k, int n) { g.ruleWalkedGroup(0, k, n); }},
        {"rule 2", 2000, [](RM::Generation& g, int k, int n) { g.ruleGroupSegments(0, k, n); }},
        {"rule 3", 4000, [](RM::Generation& g, int k, int) { g.ruleLastCellOfSplitColor(0, k); }},
        {"rule 4", 8000, [](RM::Generation& g, int k, int) { g.ruleSingleBesideFixedSingle(0, k); }},
        {"rule 5", 12000, [](RM::Generation& g, int k, int) { g.ruleSingleBesideGroupAndSplit(0, k); }},
        {"rule 6", 4000, [](RM::Generation& g, int k, int) { g.ruleSingleAgainstSplit(0, k); }},
        {"rule 7", 8000, [](RM::Generation& g, int k, int) { g.ruleGroupAgainstSplit(0, k); }},
        {"rule 8", 8000, [](RM::Generation& g, int, int) { g.ruleSingleOpenStretch(0); }},
        {"clear step", 2000, [](RM::Generation& g, int, int) { g.clearStep(0); }},
    };
    // The fixed seed makes failures repeatable. All rules draw from this one source in turn, so
    // adding a rule or changing its trials changes the rows of those after it.
    engine::SeededRandom random(2024);
    for (const RuleUnderTest& rule : rules) {
        int changed = 0;
        for (int trial = 0; trial < rule.trials; ++trial) {
            // A solution row: runs of random colours, three blocks, or a block
            // with a split colour around it (and one single cell); then cells
            // that allow the solution's colour and others at random.
            const int C = trial % 3 == 0 ? random.range(3, 16) : 5 * (1 + trial % 2);
            // Every third trial has 3 to 15 cells, as range leaves out its upper bound; the others
            // have 5 or 10.
            std::vector<int> solution(static_cast<std::size_t>(C));
            // Rules 4, 5 and 7 only act beside a run and a split colour, so they
            // get rows of that shape (with and without one single cell).
            const std::string name = rule.name;
            // Shapes 0 and 1 are random colours, 2 is three blocks, and 3 and 4 are a block inside
            // another colour, where only 3 adds the single cell.
            const int shape = name == "rule 4" || name == "rule 5" ? 3 : name == "rule 7" ? 3 + trial % 2 : trial % 4;
            std::vector<int> colours{0, 1, 2, 3};
            // Shuffling keeps a colour's number from being tied to its part in the row, so a rule
            // that favours low numbers would show up.
            ListExtension::Shuffle(colours, random);
            if (shape <= 1) {
                // Two to four colours are used. Shape 1 repeats the cell before it two times in
                // three, which gives longer runs than shape 0, where each cell is drawn on its
                // own.
                const int palette = random.range(2, 5);
                for (int i = 0; i < C; ++i)
                    solution[i] = (i > 0 && shape == 1 && random.range(0, 3) > 0) ? solution[i - 1] : colours[random.range(0, palette)];
            } else if (shape == 2) {
                // These bounds leave at least one cell in each of the three blocks, even in a row
                // of three, where a is 1 and b is 2.
                const int a = random.range(1, C - 1), b = random.range(a + 1, C);
                for (int i = 0; i < C; ++i) solution[i] = colours[i < a ? 0 : i < b ? 1 : 2];
            } else {
                // The max keeps the range from being empty in short rows: with C = 3 it is 2 to 3,
                // which gives a length of 2.
                const int length = random.range(2, std::max(3, C - 2)), start = random.range(0, C - length + 1);
                std::vector<int> outside;
                for (int i = 0; i < C; ++i) {
                    const bool inBlock = i >= start && i < start + length;
                    solution[i] = colours[inBlock ? 0 : 1];
                    if (!inBlock) outside.push_back(i);
                }
                if (shape == 3 && !outside.empty())
                    solution[outside[random.range(0, static_cast<int>(outside.size()))]] = colours[2];
            }
            // The clue is taken from the solution, so each row has at least one completion.
            const RM::LineNumbers drawn = RM::lineNumbersOf(solution);
            RM::Generation g(1, C);
            g.lineNumbers[0] = g.lineNumbersCopy[0] = drawn;
            // About fixedOdds cells in ten stay fixed. The others always keep the solution's
            // colour and allow each other colour one time in three.
            const int fixedOdds = random.range(0, 10);
            for (int i = 0; i < C; ++i) {
                RM::SlotPossibilities cell = RM::SlotPossibilities::fixedTo(solution[i]);
                if (random.range(0, 10) >= fixedOdds)
                    for (int k = 0; k < RM::COLORS; ++k) cell.colorPossibility[k] = k == solution[i] || random.range(0, 3) == 0;
                g.slot(0, i) = cell;
            }
            const int newCell = random.range(0, C);
            // The rules that take a new cell expect it to be settled, so it is fixed here, before
            // the count, which has to include it.
            g.slot(0, newCell) = RM::SlotPossibilities::fixedTo(solution[newCell]);
            g.countFixedCells();
            // Half of the rows are cleared first, so the rules meet both tidied rows and rows that
            // still allow colours with no cells left.
            if (trial % 2 == 0) g.clearStep(0);

            // The colours are tried in turn on the same grid, each starting from what the one
            // before left, so the comparison row is taken anew each time.
            for (int k = 0; k < RM::COLORS; ++k) {
                std::vector<std::uint8_t> before(static_cast<std::size_t>(C));
                for (int i = 0; i < C; ++i) before[i] = g.slot(0, i).mask();
                rule.apply(g, k, newCell);
                ASSERT_TRUE(countsFollowCells(g)) << rule.name;
                std::vector<std::uint8_t> after(static_cast<std::size_t>(C));
                for (int i = 0; i < C; ++i) after[i] = g.slot(0, i).mask();
                // A rule that changed nothing cannot have lost a completion, so the costlier
                // solver check is skipped.
                if (after == before) continue;
                ++changed;
                // The colours the row's completions gave each cell before the rule.
                std::vector<std::uint8_t> supported = before;
                // This must succeed, since the solution row meets the clue and still fits the
                // cells.
                ASSERT_TRUE(LineSolver::narrow(supported, solverClue(drawn)));
                // Any bit left here is a colour that a completion uses and the rule removed:
                // supported 3 with after 1 leaves 2, so colour 1 was wrongly taken away.
                for (int i = 0; i < C; ++i)
                    ASSERT_EQ(supported[i] & ~after[i], 0) << rule.name << ", colour " << k << ", cell " << i
                                                           << ", solution row " << ::testing::PrintToString(solution);
            }
        }
        // A rule whose conditions never came up would pass every check above, so at least one
        // narrowing is required.
        EXPECT_GT(changed, 0) << rule.name << " never narrowed a row: the test shows nothing for it";
    }
}
