#include <gtest/gtest.h>

#include <string>

#include "madness/SeedBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"

using engine::LogCapture;

struct RowWord {
    std::string row;
    std::string word;
};

class SeedBuilderRows : public ::testing::TestWithParam<RowWord> {};

TEST_P(SeedBuilderRows, EncodesTheRowAsOneBase36Word) {
    EXPECT_EQ(SeedBuilder::TurnLevelIntoSeed(GetParam().row), GetParam().word);
}

INSTANTIATE_TEST_SUITE_P(Words, SeedBuilderRows,
                         ::testing::Values(RowWord{"0123", "r"}, RowWord{"33333", "sf"}, RowWord{"00000", "0"},
                                           RowWord{"10000", "74"}, RowWord{std::string(10, '3'), "mh33"},
                                           RowWord{std::string(15, '3'), "hra0hr"},
                                           // Rows that have no word: too long, or not colour digits.
                                           RowWord{std::string(16, '0'), ""}, RowWord{"0140", ""},
                                           RowWord{"01a0", ""}));

struct CodeGrid {
    std::string code;
    std::string grid;
};

class SeedBuilderCodes : public ::testing::TestWithParam<CodeGrid> {};

TEST_P(SeedBuilderCodes, DecodesToTheSquareGrid) {
    const auto grid = SeedBuilder::TurnSeedIntoLevel(GetParam().code);
    ASSERT_TRUE(grid.has_value());
    EXPECT_EQ(*grid, GetParam().grid);
}

INSTANTIATE_TEST_SUITE_P(Grids, SeedBuilderCodes,
                         ::testing::Values(CodeGrid{"r.0.0.0", "0123" + std::string(12, '0')},
                                           CodeGrid{"sf.0.0.0.0", "33333" + std::string(20, '0')},
                                           CodeGrid{"3", "3"},           // one word: a 1 x 1 grid
                                           CodeGrid{"", "0"},            // the empty code: one empty word
                                           CodeGrid{"r..0.0", "0123" + std::string(12, '0')},  // empty word is 0
                                           CodeGrid{"00r.0.0.0", "0123" + std::string(12, '0')}));

TEST(SeedBuilder, RefusesCodesThatStandForNoSquareGrid) {
    const char* refused[] = {
        "sf.0.0.0",              // 1023 does not fit a row of four cells: refused, not cut to 3333
        "R.0.0.0",               // the codec does not fold case; the caller lower-cases typed codes
        "r.0.0.!",               // not a code character
        "0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0",  // sixteen rows: longer than any row a word can hold
    };
    for (const char* code : refused) {
        LogCapture log;
        EXPECT_FALSE(SeedBuilder::TurnSeedIntoLevel(code).has_value()) << code;
        EXPECT_EQ(log.count(engine::LogLevel::Error), 1) << code;
    }
}

TEST(SeedBuilder, SquareLevelsRoundTripAndOthersGetNoCode) {
    engine::SeededRandom random(5);
    for (int n = 1; n <= SeedBuilder::MAX_ROW_CELLS; ++n) {
        std::string level;
        for (int i = 0; i < n * n; ++i) level += static_cast<char>('0' + random.range(0, 4));
        const std::string code = SeedBuilder::levelCodeOf(level, n);
        ASSERT_FALSE(code.empty()) << n;
        EXPECT_EQ(SeedBuilder::TurnSeedIntoLevel(code), level) << code;
    }
    // A 5-row, 10-column level would decode as a 5 x 5 grid: it gets no code.
    EXPECT_EQ(SeedBuilder::levelCodeOf(std::string(50, '1'), 10), "");
    EXPECT_EQ(SeedBuilder::levelCodeOf(std::string(50, '1'), 5), "");
    EXPECT_EQ(SeedBuilder::levelCodeOf(std::string(16 * 16, '1'), 16), "");
}

TEST(SeedBuilder, WordHelpers) {
    EXPECT_EQ(SeedBuilder::findIndex('0'), 0);
    EXPECT_EQ(SeedBuilder::findIndex('a'), 10);
    EXPECT_EQ(SeedBuilder::findIndex('z'), 35);
    EXPECT_EQ(SeedBuilder::findIndex('A'), 0);
    EXPECT_EQ(SeedBuilder::DoubleToString(0), "0");
    EXPECT_EQ(SeedBuilder::DoubleToString(-1), "");
    EXPECT_EQ(SeedBuilder::DoubleToString(1073741823), "hra0hr");
    EXPECT_EQ(SeedBuilder::StringToDouble("hra0hr"), 1073741823.0);
    EXPECT_EQ(SeedBuilder::StringToDouble(""), 0.0);
}
