#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/LineClue.h"
#include "board/ListExtension.h"
#include "madness/NonogramSolver.h"
#include "madness/RandomManager.h"
#include "madness/RandomManagerGeneration.h"
#include "madness/SeedBuilder.h"
#include "platform/core/Log.h"

using engine::CancellationToken;
using engine::SeededRandom;

namespace {

using RM = RandomManager;

// A source whose every draw is the same value, for the quarter turn's one draw.
struct ConstantRandom : engine::RandomSource {
    std::uint32_t value;
    explicit ConstantRandom(std::uint32_t v) : value(v) {}
    std::uint32_t nextUInt() override { return value; }
};

RM::GeneratedLevel generate(int rows, int columns, std::uint32_t seed, std::uint32_t turn) {
    SeededRandom clues(seed), order(seed + 1000);
    ConstantRandom turnSource(turn);
    return RM::generateMadnesslevelString(rows, columns, clues, order, turnSource, CancellationToken{});
}

// The first seed from `seed` on that gives a level.
std::uint32_t firstGoodSeed(int rows, int columns, std::uint32_t seed = 1) {
    while (!generate(rows, columns, seed, 0).succeeded()) ++seed;
    return seed;
}

std::string rotateAnticlockwise(const std::string& level, int side) {
    std::string out;
    for (int r = 0; r < side; ++r)
        for (int i = 0; i < side; ++i) out += level[static_cast<std::size_t>(i) * side + (side - 1 - r)];
    return out;
}

// Solutions of a level's clues counted without the solver: rows are tried one
// after the other among the colourings that meet their own clue, and a column
// is checked once it is complete. Only for small levels.
int bruteForceSolutions(const std::string& level, int columns, int limit = 2) {
    const int rows = static_cast<int>(level.size()) / columns;
    auto cluesOf = [&](auto cellAt, int length) {
        std::vector<int> line;
        for (int i = 0; i < length; ++i) line.push_back(cellAt(i));
        return LineClue::computeAll(line, 4);
    };
    std::vector<std::vector<std::int16_t>> rowClues, columnClues;
    for (int r = 0; r < rows; ++r) rowClues.push_back(cluesOf([&](int i) { return level[r * columns + i] - '0'; }, columns));
    for (int c = 0; c < columns; ++c) columnClues.push_back(cluesOf([&](int i) { return level[i * columns + c] - '0'; }, rows));
    std::vector<std::vector<std::vector<int>>> candidates(rows);
    int all = 1;
    for (int i = 0; i < columns; ++i) all *= 4;
    for (int r = 0; r < rows; ++r)
        for (int code = 0; code < all; ++code) {
            std::vector<int> line;
            for (int i = 0, x = code; i < columns; ++i, x /= 4) line.push_back(x % 4);
            if (LineClue::computeAll(line, 4) == rowClues[r]) candidates[r].push_back(line);
        }
    std::vector<std::vector<int>> grid(rows);
    int found = 0;
    std::function<void(int)> place = [&](int r) {
        if (found >= limit) return;
        if (r == rows) {
            for (int c = 0; c < columns; ++c) {
                std::vector<int> line;
                for (int i = 0; i < rows; ++i) line.push_back(grid[i][c]);
                if (LineClue::computeAll(line, 4) != columnClues[c]) return;
            }
            ++found;
            return;
        }
        for (const auto& line : candidates[r]) {
            // Column counts so far must not pass the column clue's count, and
            // a one-run colour cannot come back once its run has ended.
            bool fits = true;
            for (int c = 0; c < columns && fits; ++c) {
                const int colour = line[c];
                int same = 1;
                for (int i = 0; i < r; ++i) same += grid[i][c] == colour ? 1 : 0;
                const bool runEnded = r > 0 && grid[r - 1][c] != colour && same > 1;
                fits = same <= LineClue::count(columnClues[c][colour]) &&
                       !(runEnded && LineClue::isGroup(columnClues[c][colour]));
            }
            if (!fits) continue;
            grid[r] = line;
            place(r + 1);
        }
    };
    place(0);
    return found;
}

}  // namespace

TEST(Generation, SameSourcesGiveTheSameLevel) {
    const std::uint32_t seed = firstGoodSeed(5, 5);
    const RM::GeneratedLevel a = generate(5, 5, seed, 0), b = generate(5, 5, seed, 0);
    EXPECT_EQ(a.levelString, b.levelString);
    EXPECT_EQ(a.levelCode, b.levelCode);

    // Pinned: seed 7 for the clues and the columns taken as 4, 3, 2, 1, 0.
    SeededRandom clues(7);
    RM::Generation g(5, 5);
    g.drawRowClues(clues);
    EXPECT_EQ(RM::generateProofString(g.lineNumbers),
              (std::vector<std::string>{"(3)(1)0(1)", "(1)2(2)0", "(5)000", "40(1)0", "(2)(2)(1)0"}));
    ASSERT_TRUE(g.buildGrid({0, 1, 2, 3, 4}));
    const RM::GeneratedLevel pinned = g.output(false);
    EXPECT_EQ(pinned.levelString, "31000" "12210" "00000" "02000" "21100");
    EXPECT_EQ(pinned.levelCode, "n4.bo.0.3k.gg");
}

// Every attempt of a seeded run, failures included, across the shapes the
// game makes and the largest it accepts: however the generator is sped up,
// the same sources must give exactly these levels and codes.
TEST(Generation, SeededRunsOfEveryShapeArePinned) {
    struct Shape {
        int rows, columns, attempts;
    };
    const Shape shapes[] = {{5, 5, 40},   {10, 10, 40}, {10, 5, 20}, {5, 10, 20},
                            {15, 10, 12}, {15, 15, 12}, {30, 30, 4}, {31, 20, 4}};
    std::uint64_t digest = 1469598103934665603ull;
    int levels = 0;
    for (const Shape& shape : shapes)
        for (int n = 0; n < shape.attempts; ++n) {
            const std::uint32_t seed = 104729u * static_cast<std::uint32_t>(shape.rows * 32 + shape.columns) + 31u * n;
            SeededRandom clues(seed), order(seed ^ 0x9E3779B9u), turn(seed * 2654435761u);
            const RM::GeneratedLevel level =
                RM::generateMadnesslevelString(shape.rows, shape.columns, clues, order, turn, CancellationToken{});
            levels += level.succeeded() ? 1 : 0;
            for (char ch : level.levelString + "/" + level.levelCode + "|")
                digest = (digest ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        }
    EXPECT_EQ(levels, 133);
    EXPECT_EQ(digest, 6813171782974483749ull);
}

// The generation stops as soon as a row is bound to end off its proof text:
// carried on regardless, every such generation does fail, and the check
// does fire on most of the ones that fail.
TEST(Generation, ARowFoundUnableToPassMeansTheGenerationFails) {
    int stopped = 0, failed = 0;
    for (int n = 0; n < 120; ++n) {
        const int side = n % 2 == 0 ? 10 : 15;
        SeededRandom clues(4000u + n), order(9000u + n);
        RM::Generation g(side, side);
        g.drawRowClues(clues);
        g.EliminitateTabPossibilitiesFromLineNumbers();
        g.proofString = RM::generateProofString(g.lineNumbers);
        g.countFixedCells();
        std::vector<int> columns(static_cast<std::size_t>(side));
        for (int c = 0; c < side; ++c) columns[c] = c;
        ListExtension::Shuffle(columns, order);
        g.columnsToSettle = columns;
        bool foundUnable = false, columnStepFailed = false;
        while (!g.columnsToSettle.empty() && !columnStepFailed) {
            foundUnable = foundUnable || g.someRowCannotPass();
            const int c = g.columnsToSettle.back();
            std::vector<RM::SlotPossibilities> column;
            for (int r = 0; r < side; ++r) column.push_back(g.slot(r, c));
            const auto chosen = RM::getSinglePossibilities(column, CancellationToken{});
            if (!chosen) columnStepFailed = true;
            else g.settleColumn(c, *chosen, g.columnsToSettle.size() == 1);
            g.columnsToSettle.pop_back();
        }
        const bool fails = columnStepFailed || !g.CheckTabWithProofString();
        failed += fails ? 1 : 0;
        stopped += foundUnable ? 1 : 0;
        if (foundUnable) EXPECT_TRUE(fails) << "generation " << n;
    }
    EXPECT_GT(failed, 0);
    EXPECT_GT(stopped, failed / 2);
}

TEST(Generation, QuarterTurnOnlyForSquareLevelsAndTheCodeFollowsTheString) {
    const std::uint32_t square = firstGoodSeed(5, 5);
    const RM::GeneratedLevel plain = generate(5, 5, square, 0), turned = generate(5, 5, square, 1);
    EXPECT_EQ(turned.levelString, rotateAnticlockwise(plain.levelString, 5));
    EXPECT_EQ(SeedBuilder::TurnSeedIntoLevel(turned.levelCode), turned.levelString);
    EXPECT_EQ(SeedBuilder::TurnSeedIntoLevel(plain.levelCode), plain.levelString);

    // 10 rows of 15 columns: never turned, and no code, since a code of ten
    // words would replay as a 10 x 10 grid.
    const std::uint32_t wide = firstGoodSeed(10, 15);
    const RM::GeneratedLevel wide0 = generate(10, 15, wide, 0), wide1 = generate(10, 15, wide, 1);
    EXPECT_EQ(wide0.levelString, wide1.levelString);
    EXPECT_EQ(wide0.levelString.size(), 150u);
    EXPECT_EQ(wide0.levelCode, "");

    // The turn itself: output row r is column C - 1 - r read from the top.
    RM::Generation g(2, 2);
    const int cells[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) g.tab[i] = RM::SlotPossibilities::fixedTo(cells[i]);
    EXPECT_EQ(g.writeLevelString(false), "0123");
    EXPECT_EQ(g.writeLevelString(true), "1302");
}

TEST(Generation, NoRuleRunsForTheLastColumn) {
    // Colour 0 in one run of two, colour 1 in one run of three: after column 0
    // takes colour 0, the group walk would settle the whole row.
    auto start = [] {
        RM::Generation g(1, 5);
        RM::LineNumbers clue;
        clue.colorNumbers[0] = {2, true};
        clue.colorNumbers[1] = {3, true};
        g.lineNumbers = g.lineNumbersCopy = {clue};
        g.EliminitateTabPossibilitiesFromLineNumbers();
        g.countFixedCells();
        return g;
    };
    const std::vector<RM::SlotPossibilities> chosen{RM::SlotPossibilities::fixedTo(0)};
    RM::Generation last = start(), notLast = start();
    last.settleColumn(0, chosen, true);
    notLast.settleColumn(0, chosen, false);
    EXPECT_EQ(last.writeLevelString(false), "00100");  // only cell 0 changed: still open elsewhere
    EXPECT_TRUE(last.slot(0, 1).isOpen());
    EXPECT_EQ(last.rem(0, 0), 1);
    EXPECT_EQ(notLast.writeLevelString(false), "00111");
    EXPECT_TRUE(notLast.slot(0, 1).isFixed());
}

TEST(Generation, FailuresAndCancellation) {
    // A column whose cell allows nothing has no colouring of its own.
    RM::Generation g(2, 2);
    g.slot(1, 0) = RM::SlotPossibilities::fromMask(0);
    EXPECT_FALSE(g.settleColumns({0, 1}));

    // Failures give no level and no code.
    std::uint32_t seed = 1;
    while (generate(5, 5, seed, 0).succeeded()) ++seed;
    const RM::GeneratedLevel failed = generate(5, 5, seed, 0);
    EXPECT_EQ(failed.levelString, "");
    EXPECT_EQ(failed.levelCode, "");

    engine::CancellationSource source;
    source.cancel();
    SeededRandom clues(1), order(2), turn(3);
    EXPECT_THROW(RM::generateMadnesslevelString(15, 15, clues, order, turn, source.token()), engine::OperationCancelled);

    engine::LogCapture log;
    EXPECT_FALSE(RM::generateMadnesslevelString(0, 5, clues, order, turn, CancellationToken{}).succeeded());
    EXPECT_FALSE(RM::generateMadnesslevelString(5, 40, clues, order, turn, CancellationToken{}).succeeded());
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

// A sample of every size the game makes: each level is one the board can play
// and has exactly one solution; 5 x 5 ones are also counted by brute force.
TEST(Generation, EveryLevelIsPlayableAndUnique) {
    struct Size {
        int rows, columns, levels;
    };
    const Size sizes[] = {{5, 5, 30}, {10, 10, 10}, {10, 5, 12}, {5, 10, 12}, {15, 10, 2}, {15, 15, 2}};
    for (const Size& size : sizes) {
        int made = 0;
        for (std::uint32_t seed = 1; made < size.levels; ++seed) {
            SeededRandom clues(seed), order(seed * 31 + 7), turn(seed * 17 + 3);
            const RM::GeneratedLevel level =
                RM::generateMadnesslevelString(size.rows, size.columns, clues, order, turn, CancellationToken{});
            if (!level.succeeded()) continue;
            ++made;
            const std::string& s = level.levelString;
            ASSERT_EQ(s.size(), static_cast<std::size_t>(size.rows * size.columns));
            std::set<char> used(s.begin(), s.end());
            EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '3'; })) << s;
            EXPECT_GE(used.size(), 2u) << s;
            EXPECT_EQ(NonogramSolver::countLevelSolutions(s, size.columns, 4), 1) << s;
            if (size.rows == 5 && size.columns == 5) {
                EXPECT_EQ(bruteForceSolutions(s, 5), 1) << s;
            }
            if (size.rows == size.columns) {
                EXPECT_EQ(SeedBuilder::TurnSeedIntoLevel(level.levelCode), s);
            } else {
                EXPECT_EQ(level.levelCode, "");
            }
        }
    }
}

// Up to ten rows must all differ, so one column (four possible rows) cannot
// make five to ten of them, and one cell cannot show two colours: such sizes
// are refused at once instead of drawing row clues for ever.
TEST(Generation, SizesWithoutAnyLevelAreRefusedAtOnce) {
    struct Size {
        int rows, columns;
        bool possible;
    };
    const Size sizes[] = {{1, 1, false}, {5, 1, false}, {10, 1, false}, {0, 3, false}, {32, 5, false},
                          {4, 1, true},  {11, 1, true}, {1, 2, true},   {10, 2, true}, {31, 31, true}};
    for (const Size& size : sizes) {
        EXPECT_EQ(RM::hasPossibleLevel(size.rows, size.columns), size.possible) << size.rows << " x " << size.columns;
        if (size.possible) continue;
        engine::LogCapture log;
        SeededRandom clues(1), order(2), turn(3);
        const RM::GeneratedLevel level =
            RM::generateMadnesslevelString(size.rows, size.columns, clues, order, turn, CancellationToken{});
        EXPECT_FALSE(level.succeeded());
        EXPECT_TRUE(level.refused) << size.rows << " x " << size.columns;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    }
    EXPECT_EQ(RM::distinctRowClues(1), 4);
    EXPECT_EQ(RM::distinctRowClues(2), 10);

    // The few possible one-column levels are made; a failed try is not a refusal.
    const std::uint32_t seed = firstGoodSeed(4, 1);
    EXPECT_EQ(generate(4, 1, seed, 0).levelString.size(), 4u);
    std::uint32_t failing = 1;
    while (generate(5, 5, failing, 0).succeeded()) ++failing;
    EXPECT_FALSE(generate(5, 5, failing, 0).refused);

    // Drawn directly, the clues of such a size are refused too.
    RM::Generation direct(7, 1);
    SeededRandom clues(1);
    EXPECT_THROW(direct.drawRowClues(clues), std::invalid_argument);
}

TEST(Generation, AnAlreadyCancelledTokenStopsEveryGeneration) {
    engine::CancellationSource source;
    source.cancel();
    for (const auto& [rows, columns] : {std::pair{4, 1}, std::pair{7, 1}, std::pair{10, 2}, std::pair{5, 5}}) {
        SeededRandom clues(1), order(2), turn(3);
        EXPECT_THROW(RM::generateMadnesslevelString(rows, columns, clues, order, turn, source.token()),
                     engine::OperationCancelled)
            << rows << " x " << columns;
    }
    // The row-clue redraw checks the token on every draw.
    RM::Generation g(10, 2, source.token());
    SeededRandom clues(1);
    EXPECT_THROW(g.drawRowClues(clues), engine::OperationCancelled);
}

// The clue check of the deduction accepts any grid that meets its own clues;
// only the exact count tells a level with one solution from one with two.
TEST(Generation, OnlyALevelWithOneSolutionIsHandedOut) {
    struct Grid {
        const char* cells;
        bool unique;
    };
    for (const Grid& grid : {Grid{"0110", false}, Grid{"0011", true}, Grid{"012210", false}, Grid{"001122", true}}) {
        const std::string cells = grid.cells;
        const int rows = 2, columns = static_cast<int>(cells.size()) / rows;
        RM::Generation g(rows, columns);
        for (std::size_t i = 0; i < cells.size(); ++i) g.tab[i] = RM::SlotPossibilities::fixedTo(cells[i] - '0');
        g.proofString = RM::generateProofString(g.generateLineNumbersfromtab());
        ASSERT_TRUE(g.CheckTabWithProofString()) << cells;
        ASSERT_EQ(bruteForceSolutions(cells, columns) == 1, grid.unique) << cells;
        EXPECT_EQ(g.output(false).succeeded(), grid.unique) << cells;
    }
}
