#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "madness/LineSolver.h"
#include "platform/tasks/CancellationToken.h"

// Exact solver of a colour nonogram whose every cell takes a palette colour
// and whose clues give, per line and colour, a count and whether those cells
// form one unbroken run. Exact line solving to a fixed point, then search;
// counts solutions up to a limit, which is what proving a level unique needs.
class NonogramSolver {
public:
    using Clue = std::vector<LineSolver::ColourClue>;  // one entry per palette colour

    NonogramSolver(int rows, int columns, int paletteSize, std::vector<Clue> rowClues, std::vector<Clue> columnClues);

    // The clues of a level string (one palette digit per cell, row by row),
    // computed with the board's own clue rule. None, with a logged error, for
    // a string that is not a level of that many columns and colours.
    static std::optional<NonogramSolver> fromLevelString(std::string_view level, int columns, int paletteSize);
    // The number of grids that meet the level's clues, up to `limit`; -1 for a
    // string that is not a level. 1 means the level is unique.
    static int countLevelSolutions(std::string_view level, int columns, int paletteSize, int limit = 2,
                                   const engine::CancellationToken& token = {});

    // Solutions up to `limit`. Throws engine::OperationCancelled.
    int countSolutions(int limit = 2, const engine::CancellationToken& token = {});
    // The first solution found by the last count, colour indexes row by row.
    const std::vector<int>& firstSolution() const { return firstSolution_; }
    // How many guesses the last count made; 0 when line solving alone did it.
    int guesses() const { return guesses_; }

private:
    using Grid = std::vector<std::uint8_t>;  // one colour mask per cell
    bool propagate(Grid& grid) const;
    void search(Grid& grid, int limit, int& found, const engine::CancellationToken& token);

    int rows_, columns_, palette_;
    std::vector<Clue> rowClues_, columnClues_;
    std::vector<int> firstSolution_;
    int guesses_ = 0;
};
