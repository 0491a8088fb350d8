/*
 * Scores a line with one pass per colour, counting the colour's cells and the length of its first
 * run.
 */
#include "board/LineClue.h"

std::int16_t LineClue::compute(std::span<const int> line, int colour) {
    int count = 0;
    int firstRun = 0;
    bool inFirstRun = false, firstRunOver = false;
    for (int cell : line) {
        if (cell == colour) {
            ++count;
            if (!firstRunOver) {
                inFirstRun = true;
                ++firstRun;
            }
        } else if (inFirstRun) {
            firstRunOver = true;
        }
    }
    // The two are equal only when no cell of the colour follows a gap: for colour 1, {1,1,0} gives
    // 102, {1,0,1} gives 2.
    if (count >= 2 && firstRun == count) return static_cast<std::int16_t>(count + GROUP_BONUS);
    return static_cast<std::int16_t>(count);
}

std::vector<std::int16_t> LineClue::computeAll(std::span<const int> line, int paletteSize) {
    std::vector<std::int16_t> values;
    values.reserve(paletteSize > 0 ? paletteSize : 0);
    for (int c = 0; c < paletteSize; ++c) values.push_back(compute(line, c));
    return values;
}
