/*
 * Checks the first narrowing of a row from its clue in two ways. Small rows are compared with
 * hand-written results, which pins the exact colours left in each cell. Random clues are compared
 * with LineSolver, whose result holds just the colours some valid colouring uses. There the
 * deduction may leave too many colours but must not lose a needed one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "madness/LineSolver.h"
#include "madness/RandomManager.h"

namespace {

using RM = RandomManager;

// "(4)1": per colour its count, in brackets when grouped; missing colours are 0.
RM::LineNumbers clue(std::vector<std::pair<int, bool>> colours) {
    RM::LineNumbers c;
    for (std::size_t k = 0; k < colours.size(); ++k) c.colorNumbers[k] = {colours[k].first, colours[k].second};
    return c;
}

// Each cell as the digits of the colours it allows.
std::vector<std::string> describe(const std::vector<RM::SlotPossibilities>& row) {
    std::vector<std::string> out;
    for (const auto& cell : row) {
        std::string s;
        for (int k = 0; k < RM::COLORS; ++k)
            if (cell.allows(k)) s += static_cast<char>('0' + k);
        out.push_back(s);
    }
    return out;
}

// Colour k stays at index k, so bit k of a solver cell and bit k of a slot's mask stand for the
// same colour.
std::vector<LineSolver::ColourClue> solverClue(const RM::LineNumbers& c) {
    std::vector<LineSolver::ColourClue> out;
    for (const auto& n : c.colorNumbers) out.push_back({n.number, n.isGroup});
    return out;
}

}  // namespace

// `cells` has one string per column, with the digits in rising order, as describe() writes them.
struct DeductionCase {
    const char* name;
    int columns;
    RM::LineNumbers clue;
    std::vector<std::string> cells;
};

class InitialRowDeduction : public ::testing::TestWithParam<DeductionCase> {};

TEST_P(InitialRowDeduction, NarrowsTheRowFromItsClue) {
    const DeductionCase& c = GetParam();
    std::vector<RM::SlotPossibilities> row(static_cast<std::size_t>(c.columns));
    RM::getLinePossibilitiesFromLineNumbers(row, c.clue);
    EXPECT_EQ(describe(row), c.cells) << c.name;
}

// In the first row a run of four in five cells starts at cell 0 or 1, so cells 1 to 3 hold colour
// 0 either way and only the ends stay open.
INSTANTIATE_TEST_SUITE_P(
    Rows, InitialRowDeduction,
    ::testing::Values(
        DeductionCase{"overlap of a long run", 5, clue({{4, true}, {1, true}}), {"01", "0", "0", "0", "01"}},
        DeductionCase{"one run inside a split colour", 5, clue({{3, true}, {2, false}}), {"1", "0", "0", "0", "1"}},
        DeductionCase{"single cell beside a run and a split colour", 6, clue({{3, true}, {2, false}, {1, true}}),
                      {"012", "012", "01", "01", "012", "012"}},
        DeductionCase{"a lone split colour near the ends", 7, clue({{3, true}, {2, true}, {2, false}}),
                      {"012", "01", "012", "012", "012", "01", "012"}}));

// Whatever clue is drawn, the initial deduction keeps every colouring of the
// row that meets it.
TEST(InitialRowDeduction, KeepsEveryCompletionOfRandomClues) {
    engine::SeededRandom random(11);
    for (int trial = 0; trial < 1500; ++trial) {
        // Sizes go 5, 10, 15 while hard mode alternates, so six trials in a row cover each size in
        // both modes.
        const int columns = 5 * (1 + trial % 3);
        const RM::LineNumbers drawn = RM::generateRandomLineNumbers(columns, trial % 2 == 0, random);
        std::vector<std::uint8_t> supported(static_cast<std::size_t>(columns), 0xF);
        if (!LineSolver::narrow(supported, solverClue(drawn))) continue;  // a clue no row meets
        std::vector<RM::SlotPossibilities> row(static_cast<std::size_t>(columns));
        RM::getLinePossibilitiesFromLineNumbers(row, drawn);
        // A bit left here is a colour that a valid row uses and the deduction removed. Supported
        // 0011 against mask 0111 leaves 0 and passes; against mask 0001 it leaves 0010 and fails.
        for (int i = 0; i < columns; ++i)
            ASSERT_EQ(supported[i] & ~row[i].mask(), 0) << RM::lineNumbersText(drawn) << " cell " << i;
    }
}
