#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Exact solving of one line of a colour nonogram in which every cell is
// coloured: per colour a count and whether those cells form one unbroken run
// (a count of 2 or more that is not one run is two runs or more).
class LineSolver {
public:
    static constexpr int MAX_COLOURS = 4;
    static constexpr int MAX_CELLS = 31;

    struct ColourClue {
        int count = 0;
        bool oneRun = false;  // read only for counts of 2 or more
    };

    // Narrows each cell's colour mask (bit k = colour k allowed) to the colours
    // it takes in at least one colouring of the line that meets the clue.
    // False when no colouring does (the masks are then left alone).
    static bool narrow(std::span<std::uint8_t> cells, std::span<const ColourClue> clue);
};
