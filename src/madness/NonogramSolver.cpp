/*
 * Counts the colourings that meet a grid's row and column clues. A level string becomes clues
 * first; the grid then starts with every cell open to the whole palette, one bit per colour.
 * search() narrows the grid through propagate() and, while a cell stays open, tries that cell's
 * colours in turn on copies of the grid, so going back needs no undo. The running count, the guess
 * counter and the first solution are shared by the whole recursion, and countSolutions() resets
 * them.
 */
#include "madness/NonogramSolver.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "board/LineClue.h"
#include "platform/core/Log.h"

NonogramSolver::NonogramSolver(int rows, int columns, int paletteSize, std::vector<Clue> rowClues,
                               std::vector<Clue> columnClues)
    : rows_(rows),
      columns_(columns),
      palette_(paletteSize),
      rowClues_(std::move(rowClues)),
      columnClues_(std::move(columnClues)) {}

namespace {

// The clue's index is the colour, so a colour missing from the line still gets an entry, with
// count 0. One packed value yields both the count and the run flag.
NonogramSolver::Clue clueOf(const std::vector<int>& line, int paletteSize) {
    NonogramSolver::Clue clue(static_cast<std::size_t>(paletteSize));
    for (int c = 0; c < paletteSize; ++c) {
        const std::int16_t value = LineClue::compute(line, c);
        clue[c].count = LineClue::count(value);
        clue[c].oneRun = LineClue::isGroup(value);
    }
    return clue;
}

}  // namespace

std::optional<NonogramSolver> NonogramSolver::fromLevelString(std::string_view level, int columns, int paletteSize) {
    // Returns nullopt itself, so each check can log and leave in one statement.
    auto refuse = [&](const std::string& why) {
        engine::Log::error("level \"" + std::string(level.substr(0, 40)) + "\" cannot be solved: " + why);
        return std::nullopt;
    };
    if (paletteSize < 1 || paletteSize > LineSolver::MAX_COLOURS) return refuse("palette of " + std::to_string(paletteSize));
    if (columns < 1 || columns > LineSolver::MAX_CELLS) return refuse(std::to_string(columns) + " columns");
    // The column check has to come first, as this divides by columns. With 5 columns, 15
    // characters make 3 rows and 12 are refused.
    if (level.empty() || level.size() % static_cast<std::size_t>(columns) != 0)
        return refuse("its length is not a whole number of rows");
    const int rows = static_cast<int>(level.size()) / columns;
    if (rows > LineSolver::MAX_CELLS) return refuse(std::to_string(rows) + " rows");
    // A palette of 4 accepts '0' to '3'. Later code subtracts '0' and uses the result as a colour
    // without checking it again.
    for (char ch : level)
        if (ch < '0' || ch >= '0' + paletteSize) return refuse(std::string("'") + ch + "' is not a palette index");

    std::vector<Clue> rowClues, columnClues;
    std::vector<int> line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < columns; ++c) line.push_back(level[static_cast<std::size_t>(r) * columns + c] - '0');
        rowClues.push_back(clueOf(line, paletteSize));
    }
    for (int c = 0; c < columns; ++c) {
        line.clear();
        for (int r = 0; r < rows; ++r) line.push_back(level[static_cast<std::size_t>(r) * columns + c] - '0');
        columnClues.push_back(clueOf(line, paletteSize));
    }
    return NonogramSolver(rows, columns, paletteSize, std::move(rowClues), std::move(columnClues));
}

int NonogramSolver::countLevelSolutions(std::string_view level, int columns, int paletteSize, int limit,
                                        const engine::CancellationToken& token) {
    auto solver = fromLevelString(level, columns, paletteSize);
    // Keeps a malformed string (-1) apart from a level whose clues no grid meets (0).
    if (!solver) return -1;
    return solver->countSolutions(limit, token);
}

int NonogramSolver::countSolutions(int limit, const engine::CancellationToken& token) {
    firstSolution_.clear();
    guesses_ = 0;
    // The constructor takes clue lists of any length, while propagate() indexes them by row and
    // column, so a mismatch ends here with no solutions.
    if (rows_ < 1 || columns_ < 1 || static_cast<int>(rowClues_.size()) != rows_ ||
        static_cast<int>(columnClues_.size()) != columns_)
        return 0;
    // A palette of 4 gives (1 << 4) - 1 = 15, binary 1111: all four colours still possible.
    Grid grid(static_cast<std::size_t>(rows_) * columns_, static_cast<std::uint8_t>((1u << palette_) - 1));
    int found = 0;
    search(grid, limit, found, token);
    return found;
}

bool NonogramSolver::propagate(Grid& grid) const {
    // Lines 0 .. rows-1 are rows, the rest columns.
    const int lines = rows_ + columns_;
    std::vector<char> queued(static_cast<std::size_t>(lines), 1);
    // The waiting line that costs least for each of its cells changed since
    // it was last narrowed: cheap lines go first, as their deductions make the
    // costly ones cheaper, while a line whose crossings keep changing waits
    // and is narrowed once for many changes rather than once for each. Any
    // order ends on the same grid.
    auto cost = [&](int line) {
        // Multiplies count + 1 over the colours, the number of ways a prefix can have used up the
        // counts: 3, 2, 0, 0 gives 4 * 3 * 1 * 1 = 12.
        const Clue& clue = line < rows_ ? rowClues_[line] : columnClues_[line - rows_];
        long states = 1;
        for (const auto& c : clue) states *= c.count + 1;
        return states;
    };
    std::vector<long> clueCost(static_cast<std::size_t>(lines));
    for (int i = 0; i < lines; ++i) clueCost[i] = cost(i);
    int waiting = lines;
    std::vector<long> changed(static_cast<std::size_t>(lines));
    // Nothing has been narrowed yet, so all cells of a line count as changed.
    for (int i = 0; i < lines; ++i) changed[i] = i < rows_ ? columns_ : rows_;
    std::vector<std::uint8_t> cells;
    while (waiting > 0) {
        int line = -1;
        // Compares cost per changed cell by cross-multiplying, without division. Cost 12 with 4
        // changes beats cost 8 with 2, since 12 * 2 = 24 is less than 8 * 4 = 32. On a tie the
        // lower line stays.
        for (int i = 0; i < lines; ++i)
            if (queued[i] && (line < 0 || clueCost[i] * changed[line] < clueCost[line] * changed[i])) line = i;
        --waiting;
        queued[line] = 0;
        changed[line] = 0;
        const bool isRow = line < rows_;
        const int index = isRow ? line : line - rows_;
        const int length = isRow ? columns_ : rows_;
        auto at = [&](int i) -> std::uint8_t& {
            return isRow ? grid[static_cast<std::size_t>(index) * columns_ + i]
                         : grid[static_cast<std::size_t>(i) * columns_ + index];
        };
        cells.resize(static_cast<std::size_t>(length));
        for (int i = 0; i < length; ++i) cells[i] = at(i);
        // A contradiction leaves the grid partly narrowed; search() then drops it.
        if (!LineSolver::narrow(cells, isRow ? rowClues_[index] : columnClues_[index])) return false;
        for (int i = 0; i < length; ++i) {
            if (cells[i] == at(i)) continue;
            at(i) = cells[i];
            // Cell i of a row lies in column i, which is line rows_ + i; cell i of a column lies
            // in row i.
            const int crossing = isRow ? rows_ + i : i;
            ++changed[crossing];
            if (!queued[crossing]) {
                queued[crossing] = 1;
                ++waiting;
            }
        }
    }
    return true;
}

void NonogramSolver::search(Grid& grid, int limit, int& found, const engine::CancellationToken& token) {
    token.throwIfCancellationRequested();
    if (!propagate(grid)) return;
    // Branching on the cell with the fewest colours keeps the tree narrow. 99 is above any bit
    // count of an 8-bit mask.
    int branch = -1, fewest = 99;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const int n = std::popcount(grid[i]);
        if (n > 1 && n < fewest) {
            fewest = n;
            branch = static_cast<int>(i);
        }
    }
    if (branch < 0) {
        if (found++ == 0) {
            firstSolution_.resize(grid.size());
            // Each mask holds a single bit by now, and its position is the colour: binary 0100
            // becomes 2.
            for (std::size_t i = 0; i < grid.size(); ++i) firstSolution_[i] = std::countr_zero(grid[i]);
        }
        return;
    }
    // The guesses give one cell different colours, so no solution is counted twice. With a limit
    // of 2 the search stops at the second solution, which is enough to disprove uniqueness.
    for (int c = 0; c < palette_ && found < limit; ++c) {
        if (!((grid[branch] >> c) & 1u)) continue;
        ++guesses_;
        Grid guess = grid;
        guess[branch] = static_cast<std::uint8_t>(1u << c);
        search(guess, limit, found, token);
    }
}
