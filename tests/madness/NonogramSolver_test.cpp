#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "madness/LineSolver.h"
#include "madness/NonogramSolver.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

struct SolveCase {
    const char* name;
    std::string level;
    int columns;
    int palette;
    int solutions;  // counted up to 2; -1 for a string that is not a level
};

class NonogramSolverLevels : public ::testing::TestWithParam<SolveCase> {};

TEST_P(NonogramSolverLevels, CountsSolutionsUpToTwo) {
    const SolveCase& c = GetParam();
    engine::LogCapture log;
    EXPECT_EQ(NonogramSolver::countLevelSolutions(c.level, c.columns, c.palette), c.solutions) << c.name;
    EXPECT_EQ(log.count(engine::LogLevel::Error), c.solutions < 0 ? 1 : 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, NonogramSolverLevels,
    ::testing::Values(SolveCase{"one colour per row", "0000011111222223333300000", 5, 4, 1},
                      // Every row and column holds one 0 and one 1.
                      SolveCase{"checkerboard", "0110", 2, 2, 2},
                      // The two diagonals: line solving alone cannot choose, search finds both.
                      SolveCase{"two diagonals", "001010100", 3, 2, 2},
                      SolveCase{"digit outside the palette", "0120", 2, 2, -1},
                      SolveCase{"not a whole number of rows", "01201", 2, 3, -1},
                      SolveCase{"empty", "", 5, 4, -1},
                      SolveCase{"five colours", "0123", 2, 5, -1}));

TEST(NonogramSolver, CountsUpToTheLimitAndKeepsTheFirstSolution) {
    // A 2 x 2 of two colours each once per line: two grids.
    auto solver = NonogramSolver::fromLevelString("0110", 2, 2);
    ASSERT_TRUE(solver.has_value());
    EXPECT_EQ(solver->countSolutions(10), 2);
    EXPECT_EQ(solver->countSolutions(1), 1);
    EXPECT_EQ(solver->firstSolution(), (std::vector<int>{0, 1, 1, 0}));

    // Clues no grid meets: rows want colour 0 only, columns colour 1 only.
    using Clue = NonogramSolver::Clue;
    const Clue zeros{{2, true}, {0, false}}, ones{{0, false}, {2, true}};
    NonogramSolver impossible(2, 2, 2, {zeros, zeros}, {ones, ones});
    EXPECT_EQ(impossible.countSolutions(), 0);

    engine::CancellationSource source;
    source.cancel();
    EXPECT_THROW(solver->countSolutions(2, source.token()), engine::OperationCancelled);
}

TEST(LineSolver, KeepsExactlyTheColoursSomeLineNeeds) {
    // Two 0s split and three 1s in one run on five cells: 0 111 0 only.
    std::vector<std::uint8_t> cells(5, 0b11);
    const std::vector<LineSolver::ColourClue> clue{{2, false}, {3, true}};
    ASSERT_TRUE(LineSolver::narrow(cells, clue));
    EXPECT_EQ(cells, (std::vector<std::uint8_t>{1, 2, 2, 2, 1}));

    // A split colour of two around a single cell: 0 1 0 only.
    std::vector<std::uint8_t> split(3, 0b11);
    ASSERT_TRUE(LineSolver::narrow(split, std::vector<LineSolver::ColourClue>{{2, false}, {1, false}}));
    EXPECT_EQ(split, (std::vector<std::uint8_t>{1, 2, 1}));

    // No colouring: a one-run colour that a fixed cell splits.
    std::vector<std::uint8_t> broken{1, 2, 1};
    EXPECT_FALSE(LineSolver::narrow(broken, std::vector<LineSolver::ColourClue>{{2, true}, {1, false}}));
    EXPECT_EQ(broken, (std::vector<std::uint8_t>{1, 2, 1}));
}

// Against every colouring of short random lines, with clues some colouring
// meets and clues none does, and cells that allow a random set of colours.
TEST(LineSolver, AgreesWithEveryColouringOfRandomLines) {
    engine::SeededRandom random(77);
    for (int trial = 0; trial < 4000; ++trial) {
        const int L = random.range(1, 9), P = random.range(1, 5);
        std::vector<int> line(static_cast<std::size_t>(L));
        for (int& cell : line) cell = random.range(0, P);
        std::vector<LineSolver::ColourClue> clue(static_cast<std::size_t>(P));
        for (int c = 0; c < P; ++c) {
            int count = 0, runs = 0;
            for (int i = 0; i < L; ++i)
                if (line[i] == c) {
                    ++count;
                    if (i == 0 || line[i - 1] != c) ++runs;
                }
            clue[c] = {count, runs == 1};
        }
        // Now and then a clue with the run flag flipped, which may have no line.
        if (trial % 4 == 0) {
            const int c = random.range(0, P);
            clue[c].oneRun = !clue[c].oneRun;
        }
        std::vector<std::uint8_t> cells(static_cast<std::size_t>(L));
        for (int i = 0; i < L; ++i)
            cells[i] = static_cast<std::uint8_t>(random.range(0, 1 << P) | (trial % 3 == 0 ? 0 : 1 << line[i]));

        std::vector<std::uint8_t> expected(static_cast<std::size_t>(L), 0);
        bool any = false;
        std::vector<int> colouring(static_cast<std::size_t>(L), 0);
        for (long code = 0, all = std::lround(std::pow(P, L)); code < all; ++code) {
            bool allowed = true;
            for (long i = 0, x = code; i < L; ++i, x /= P) {
                colouring[i] = static_cast<int>(x % P);
                allowed = allowed && ((cells[i] >> colouring[i]) & 1u);
            }
            if (!allowed) continue;
            bool meets = true;
            for (int c = 0; c < P && meets; ++c) {
                int count = 0, runs = 0;
                for (int i = 0; i < L; ++i)
                    if (colouring[i] == c) {
                        ++count;
                        if (i == 0 || colouring[i - 1] != c) ++runs;
                    }
                meets = count == clue[c].count && (count < 2 || (runs == 1) == clue[c].oneRun);
            }
            if (!meets) continue;
            any = true;
            for (int i = 0; i < L; ++i) expected[i] |= static_cast<std::uint8_t>(1u << colouring[i]);
        }
        std::vector<std::uint8_t> narrowed = cells;
        ASSERT_EQ(LineSolver::narrow(narrowed, clue), any) << "trial " << trial;
        EXPECT_EQ(narrowed, any ? expected : cells) << "trial " << trial;
    }
}
