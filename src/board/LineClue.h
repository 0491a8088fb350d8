#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The one clue rule, shared by the board and the random generator so the two
// can never disagree. For one colour of a line (cells are palette indexes,
// -1 for an empty cell): the number of its cells, plus 100 when there are at
// least two and they all sit in one unbroken run. 0 means the colour is absent.
struct LineClue {
    static constexpr std::int16_t GROUP_BONUS = 100;

    static std::int16_t compute(std::span<const int> line, int colour);
    // One value per palette colour, in palette order.
    static std::vector<std::int16_t> computeAll(std::span<const int> line, int paletteSize);

    static bool isGroup(std::int16_t value) { return value > GROUP_BONUS; }
    static int count(std::int16_t value) { return value > GROUP_BONUS ? value - GROUP_BONUS : value; }
};
