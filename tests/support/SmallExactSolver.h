#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Counts the solutions of a colour nonogram given by its solution, under the
// game's clues (per line and column, per colour: LineClue), up to a limit.
// Line propagation plus search: exact, and quick for the sizes the game ships.
// It serves the tests of the built-in levels until the generator's solver is
// shared.
class SmallExactSolver {
public:
    struct Puzzle {
        int lines = 0;
        int columns = 0;
        int colours = 0;
        std::vector<std::vector<std::int16_t>> lineClues;    // [line][colour]
        std::vector<std::vector<std::int16_t>> columnClues;  // [column][colour]
    };

    // The clues of a solution given as one palette digit per cell, row by row.
    static Puzzle fromSolution(const std::string& slots, int columns, int colours);

    // Solutions found, at most `limit`; each one digit per cell.
    static std::vector<std::string> solve(const Puzzle& puzzle, int limit = 2);
};
