/*
 * Checks the number LineClue gives for one colour in a line: the plain count of its cells, plus
 * 100 when there are two or more and they form one unbroken run. Table rows feed the one-colour
 * call, and a separate test covers a whole palette and the decoding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/LineClue.h"

struct ClueCase {
    std::vector<int> line;
    int colour;
    int expected;
};

class LineClueTable : public ::testing::TestWithParam<ClueCase> {};

TEST_P(LineClueTable, EncodesCountAndOneRun) {
    const ClueCase& c = GetParam();
    EXPECT_EQ(LineClue::compute(c.line, c.colour), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineClueTable,
                         ::testing::Values(ClueCase{{0, 0, 1, 1, 0}, 0, 3},      // split: plain count
                                           ClueCase{{0, 0, 1, 1, 0}, 1, 102},    // one run of two
                                           ClueCase{{0, 0, 0, 0, 0}, 0, 105},    // whole line
                                           ClueCase{{0, 0, 0, 0, 0}, 1, 0},      // absent
                                           ClueCase{{1, 0, 1, 1, 1}, 0, 1},      // a single cell is never grouped
                                           ClueCase{{-1, 2, 2, -1, 2}, 2, 3},    // empties break a run
                                           ClueCase{{-1, 2, 2, -1, -1}, 2, 102}, // empties around one run
                                           ClueCase{{}, 0, 0}));

TEST(LineClue, ComputeAllGivesOneValuePerPaletteColour) {
    std::vector<int> line{3, 3, 0, 0, 0};
    // Colour 0 fills cells 2 to 4, so 3 + 100 = 103; the absent colours 1 and 2 keep a 0, so the
    // index stays the colour.
    EXPECT_EQ(LineClue::computeAll(line, 4), (std::vector<std::int16_t>{103, 0, 0, 102}));
    EXPECT_TRUE(LineClue::isGroup(103));
    EXPECT_EQ(LineClue::count(103), 3);
    EXPECT_EQ(LineClue::count(1), 1);
}
