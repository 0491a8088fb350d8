#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "madness/RandomManager.h"
#include "madness/RandomManagerGeneration.h"

namespace {

// Hands out scripted values: range(a, b) returns a + the next value, as long
// as the value is below b - a. Counts how many draws were taken.
struct ScriptedRandom : engine::RandomSource {
    std::deque<std::uint32_t> values;
    int taken = 0;
    explicit ScriptedRandom(std::vector<std::uint32_t> v) : values(v.begin(), v.end()) {}
    std::uint32_t nextUInt() override {
        ++taken;
        if (values.empty()) ADD_FAILURE() << "more draws than scripted";
        const std::uint32_t v = values.empty() ? 0 : values.front();
        if (!values.empty()) values.pop_front();
        return v;
    }
};

using RM = RandomManager;

}  // namespace

struct DrawCase {
    int columns;
    bool hardMode;
    std::vector<std::uint32_t> draws;
    std::string clue;
};

class RowClueDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(RowClueDraws, TakesExactlyTheDrawsItNeeds) {
    const DrawCase& c = GetParam();
    ScriptedRandom random(c.draws);
    EXPECT_EQ(RM::lineNumbersText(RM::generateRandomLineNumbers(c.columns, c.hardMode, random)), c.clue);
    EXPECT_EQ(random.taken, static_cast<int>(c.draws.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Draws, RowClueDraws,
    ::testing::Values(
        // The whole row in colour 0: grouped without a draw, nothing else drawn.
        DrawCase{5, false, {5}, "(5)000"},
        // 2 (grouped by the draw 0), 1 (always grouped), 0, then colour 3 takes the
        // last 2 and draws its group flag (1: not grouped).
        DrawCase{5, false, {2, 0, 1, 0, 1}, "(2)(1)02"},
        // Hard mode: 4 with 6 < 7 grouped, 3 with 7 not, 3 left for colour 2 drawn
        // whole with 9: not grouped; colour 3 gets nothing and no draw.
        DrawCase{10, true, {4, 6, 3, 7, 3, 9}, "(4)33" "0"},
        // Colour 3 with one cell left is grouped without a draw, in hard mode too.
        DrawCase{10, true, {3, 0, 3, 0, 3, 0}, "(3)(3)(3)(1)"},
        // Colour 3 in hard mode still draws its flag with the even draw.
        DrawCase{10, true, {0, 2, 1, 1, 0}, "0(2)(1)(7)"}));

TEST(RowClueDraws, SmallGridsNeverRepeatARowClueLargeOnesMay) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::SeededRandom random(seed);
        RM::Generation g(10, 5);
        g.drawRowClues(random);
        std::set<std::string> distinct;
        for (const auto& clue : g.lineNumbers) distinct.insert(RM::lineNumbersText(clue));
        EXPECT_EQ(distinct.size(), 10u) << seed;
        EXPECT_EQ(g.lineNumbersCopy, g.lineNumbers);
    }
    // Fifteen rows are never drawn again: the same draw gives the same clue.
    ScriptedRandom allFive(std::vector<std::uint32_t>(15, 5));
    RM::Generation g(15, 5);
    g.drawRowClues(allFive);
    for (const auto& clue : g.lineNumbers) EXPECT_EQ(RM::lineNumbersText(clue), "(5)000");
}

TEST(RowClueDraws, ClueTextsAndLineClues) {
    EXPECT_EQ(RM::lineNumbersText(RM::lineNumbersOf(std::vector<int>{0, 0, 2, 3, 2, 2})), "(2)03(1)");
    // One run wherever it starts; split wherever the first cell lies.
    EXPECT_EQ(RM::lineNumbersText(RM::lineNumbersOf(std::vector<int>{1, 1, 0, 0, 0})), "(3)(2)00");
    EXPECT_EQ(RM::lineNumbersText(RM::lineNumbersOf(std::vector<int>{0, 1, 0, 0, 1})), "320" "0");
    EXPECT_TRUE(RM::compareLineNumbers(RM::lineNumbersOf(std::vector<int>{0, 1}), RM::lineNumbersOf(std::vector<int>{1, 0})));
    EXPECT_FALSE(RM::compareLineNumbers(RM::lineNumbersOf(std::vector<int>{0, 1, 0}), RM::lineNumbersOf(std::vector<int>{0, 0, 1})));
}
