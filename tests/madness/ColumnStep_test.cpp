#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "madness/RandomManager.h"

namespace {

using RM = RandomManager;

// Cells from masks: bit k set when the cell allows colour k.
std::vector<RM::SlotPossibilities> column(std::vector<int> masks) {
    std::vector<RM::SlotPossibilities> cells;
    for (int m : masks) cells.push_back(RM::SlotPossibilities::fromMask(static_cast<std::uint8_t>(m)));
    return cells;
}

std::string colours(const std::optional<std::vector<RM::SlotPossibilities>>& chosen) {
    if (!chosen) return "none";
    std::string s;
    for (const auto& cell : *chosen) s += cell.isFixed() ? static_cast<char>('0' + cell.fixedColor()) : '?';
    return s;
}

}  // namespace

struct ColumnCase {
    const char* name;
    std::vector<int> masks;
    std::string chosen;
};

class ColumnStep : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnStep, ChoosesTheFirstColouringWithAClueOfItsOwn) {
    const ColumnCase& c = GetParam();
    const auto cells = column(c.masks);
    EXPECT_EQ(colours(RM::getSinglePossibilities(cells, {})), c.chosen) << c.name;
    EXPECT_EQ(colours(RM::getSinglePossibilitiesLiteral(cells, {})), c.chosen) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Columns, ColumnStep,
    ::testing::Values(
        ColumnCase{"every cell fixed", {0b0100, 0b0001, 0b1000, 0b0001, 0b0010}, "20301"},
        // 0-2-2-2-1 and 1-2-2-2-0 share a clue; 0-2-2-2-0 comes first of the two others.
        ColumnCase{"the 0-2-2-2-0 column", {0b0011, 0b0100, 0b0100, 0b0100, 0b0011}, "02220"},
        ColumnCase{"all colours open", {0xF, 0xF, 0xF, 0xF, 0xF}, "00000"},
        // 00 and 11 are one run each, 01 and 10 share their clue: 00 first.
        ColumnCase{"two open cells", {0b0011, 0b0011}, "00"},
        ColumnCase{"a cell that allows nothing", {0b0011, 0b0000, 0b0011}, "none"}));

// On random domains the counting step picks the same colouring as the
// literal enumeration of every candidate.
TEST(ColumnStep, CountingMatchesTheLiteralEnumeration) {
    engine::SeededRandom random(3);
    for (int trial = 0; trial < 400; ++trial) {
        const int rows = random.range(1, 9);
        std::vector<int> masks;
        for (int r = 0; r < rows; ++r) masks.push_back(random.range(0, 4) == 0 ? 1 << random.range(0, 4) : random.range(1, 16));
        const auto cells = column(masks);
        ASSERT_EQ(colours(RM::getSinglePossibilities(cells, {})), colours(RM::getSinglePossibilitiesLiteral(cells, {})))
            << "trial " << trial;
    }
}

TEST(ColumnStep, StopsWhenCancelledAndStaysSmallOnWideColumns) {
    engine::CancellationSource source;
    source.cancel();
    const auto open = column(std::vector<int>(15, 0xF));
    EXPECT_THROW(RM::getSinglePossibilities(open, source.token()), engine::OperationCancelled);
    EXPECT_THROW(RM::getSinglePossibilitiesLiteral(open, source.token()), engine::OperationCancelled);

    // A column of fifteen open cells has 4^15 colourings; the step lists none
    // of them, so it holds a few megabytes at most.
    RM::GenerationStats stats;
    EXPECT_EQ(colours(RM::getSinglePossibilities(open, {}, &stats)), std::string(15, '0'));
    EXPECT_EQ(stats.largestCandidateCount, 1ull << 30);
    EXPECT_LT(stats.largestWorkingBytes, 8u << 20);

    // The literal enumeration gives up at its cap instead of filling memory.
    RM::GenerationStats literal;
    EXPECT_FALSE(RM::getSinglePossibilitiesLiteral(open, {}, 10'000, &literal).has_value());
    EXPECT_TRUE(literal.literalCutShort);
}

// Columns of every length the generator takes, shaped as in play (most cells
// narrowed to one or two colours, some still open): the choices are pinned,
// so a faster step must make exactly the levels this one made.
TEST(ColumnStep, ChoicesOnLongColumnsArePinned) {
    engine::SeededRandom random(20);
    std::uint64_t digest = 1469598103934665603ull;
    std::string first;
    for (int trial = 0; trial < 310; ++trial) {
        const int rows = 1 + trial % RM::MAX_SIDE;
        std::vector<int> masks;
        for (int r = 0; r < rows; ++r) {
            const int kind = random.range(0, 10);
            masks.push_back(kind < 4 ? 1 << random.range(0, 4) : kind < 9 ? random.range(1, 16) : 0xF);
        }
        const std::string chosen = colours(RM::getSinglePossibilities(column(masks), {}));
        if (trial == RM::MAX_SIDE - 1) first = chosen;
        for (char ch : chosen + "|") digest = (digest ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    }
    EXPECT_EQ(first, "1001200000230101130100120230111");
    EXPECT_EQ(digest, 11069968138369416532ull);
}
