/*
 * Finds the colourings of a grid that satisfy its line and column clues, up to a limit, by
 * narrowing the colours possible in each cell and then guessing. A grid is one byte per cell, row
 * by row, with bit c set while colour c is still possible. solve sets all the bits; Search::run
 * then repeats narrowLine over lines and columns until nothing changes, and branches on an open
 * cell with a copy of the masks. A dead end is thrown as Contradiction and ends just that branch.
 * fromSolution goes the other way and derives the clues from a finished grid.
 */
#include "support/SmallExactSolver.h"

#include <bit>

#include "board/LineClue.h"

namespace {

using Masks = std::vector<std::uint8_t>;
// Thrown by narrowLine when the masks can no longer meet a clue, and caught in Search::run.
struct Contradiction {};

// Applies one line's clues colour by colour and returns whether a mask changed. `cells` holds
// indexes into the whole grid, so the same code serves lines and columns. Masks are changed in
// place: after a throw they are half narrowed and must be dropped.
bool narrowLine(Masks& masks, const std::vector<int>& cells, const std::vector<std::int16_t>& clues, int colours) {
    bool changed = false;
    const int length = static_cast<int>(cells.size());
    auto mask = [&](int i) -> std::uint8_t& { return masks[static_cast<std::size_t>(cells[static_cast<std::size_t>(i)])]; };
    // Masks lose bits and never regain them, which is what lets the repeat loop in run end.
    auto set = [&](int i, std::uint8_t value) {
        if (value == 0) throw Contradiction{};
        if (mask(i) != value) {
            mask(i) = value;
            changed = true;
        }
    };
    for (int c = 0; c < colours; ++c) {
        const std::int16_t value = clues[static_cast<std::size_t>(c)];
        const bool grouped = LineClue::isGroup(value);
        const int count = LineClue::count(value);
        const auto bit = static_cast<std::uint8_t>(1u << c);
        int possible = 0, fixed = 0;
        for (int i = 0; i < length; ++i) {
            possible += (mask(i) & bit) != 0;
            fixed += mask(i) == bit;
        }
        if (possible < count || fixed > count) throw Contradiction{};
        // With a count of 2 and masks 011, 010, 001, colour 0 is possible in two cells, so both
        // must take it and 011 becomes 001. If settled cells already make up the count, the colour
        // is removed from the others instead.
        if (possible == count) {
            for (int i = 0; i < length; ++i)
                if (mask(i) & bit) set(i, bit);
        } else if (fixed == count) {
            for (int i = 0; i < length; ++i)
                if ((mask(i) & bit) && mask(i) != bit) set(i, static_cast<std::uint8_t>(mask(i) & ~bit));
        }
        if (grouped) {
            // Tries each start of a block of `count` cells. A start fits if the whole block can
            // take the colour and no cell settled on it lies outside.
            int firstStart = -1, lastStart = -1;
            for (int s = 0; s + count <= length; ++s) {
                bool fits = true;
                for (int i = 0; i < length && fits; ++i) {
                    const bool inside = i >= s && i < s + count;
                    if (inside && !(mask(i) & bit)) fits = false;
                    if (!inside && mask(i) == bit) fits = false;
                }
                if (!fits) continue;
                if (firstStart < 0) firstStart = s;
                lastStart = s;
            }
            if (firstStart < 0) throw Contradiction{};
            // Cells covered by both the first and the last block must have the colour, and cells
            // outside their span cannot. A block of 3 in 5 open cells can start at 0 to 2, so cell
            // 2 is settled; with starts 0 and 1 only, cell 4 loses the colour.
            for (int i = 0; i < length; ++i) {
                if (i >= lastStart && i < firstStart + count)
                    set(i, bit);
                else if ((i < firstStart || i >= lastStart + count) && (mask(i) & bit))
                    set(i, static_cast<std::uint8_t>(mask(i) & ~bit));
            }
        } else if (count >= 2) {
            // Ungrouped cells may not all stand together. If exactly `count` cells are left and
            // they touch, such as cells 1 and 2 for a count of 2, the clue cannot be met.
            int first = -1, last = -1, seen = 0;
            for (int i = 0; i < length; ++i)
                if (mask(i) & bit) {
                    if (first < 0) first = i;
                    last = i;
                    ++seen;
                }
            if (seen == count && last - first == count - 1) throw Contradiction{};
        }
    }
    return changed;
}

// The recursive calls of run share `found`, so the limit counts solutions across branches.
// `puzzle` is a reference and must outlive the search.
struct Search {
    const SmallExactSolver::Puzzle& puzzle;
    int limit;
    std::vector<std::vector<int>> lines, columns;
    std::vector<std::string> found;

    bool matches(const std::string& cells) const {
        std::vector<int> line;
        for (int l = 0; l < puzzle.lines; ++l) {
            line.clear();
            for (int c = 0; c < puzzle.columns; ++c) line.push_back(cells[static_cast<std::size_t>(l * puzzle.columns + c)] - '0');
            if (LineClue::computeAll(line, puzzle.colours) != puzzle.lineClues[static_cast<std::size_t>(l)]) return false;
        }
        for (int c = 0; c < puzzle.columns; ++c) {
            line.clear();
            for (int l = 0; l < puzzle.lines; ++l) line.push_back(cells[static_cast<std::size_t>(l * puzzle.columns + c)] - '0');
            if (LineClue::computeAll(line, puzzle.colours) != puzzle.columnClues[static_cast<std::size_t>(c)]) return false;
        }
        return true;
    }

    // Takes the masks by value, so a failed guess leaves the caller's grid untouched.
    void run(Masks masks) {
        try {
            for (bool dirty = true; dirty;) {
                dirty = false;
                for (std::size_t l = 0; l < lines.size(); ++l)
                    dirty |= narrowLine(masks, lines[l], puzzle.lineClues[l], puzzle.colours);
                for (std::size_t c = 0; c < columns.size(); ++c)
                    dirty |= narrowLine(masks, columns[c], puzzle.columnClues[c], puzzle.colours);
            }
        } catch (const Contradiction&) {
            return;
        }
        // Guessing at a cell with the fewest colours left keeps the tree narrow; on a tie the
        // first one wins.
        int open = -1;
        for (std::size_t i = 0; i < masks.size(); ++i)
            if (std::popcount(masks[i]) > 1 && (open < 0 || std::popcount(masks[i]) < std::popcount(masks[static_cast<std::size_t>(open)])))
                open = static_cast<int>(i);
        if (open < 0) {
            std::string cells;
            // A settled mask has one bit, whose position is the digit: 100 has two trailing zeros
            // and gives '2'.
            for (std::uint8_t m : masks) cells.push_back(static_cast<char>('0' + std::countr_zero(m)));
            if (matches(cells)) found.push_back(cells);
            return;
        }
        for (int c = 0; c < puzzle.colours && static_cast<int>(found.size()) < limit; ++c) {
            if (!(masks[static_cast<std::size_t>(open)] & (1u << c))) continue;
            Masks trial = masks;
            trial[static_cast<std::size_t>(open)] = static_cast<std::uint8_t>(1u << c);
            run(std::move(trial));
        }
    }
};

}  // namespace

// Cell (l, c) is digit l * columns + c: 12 digits in 4 columns make 3 lines, and cell (1, 2) is
// digit 6. Zero columns give a puzzle without lines or clues.
SmallExactSolver::Puzzle SmallExactSolver::fromSolution(const std::string& slots, int columns, int colours) {
    Puzzle puzzle;
    puzzle.columns = columns;
    puzzle.lines = columns > 0 ? static_cast<int>(slots.size()) / columns : 0;
    puzzle.colours = colours;
    std::vector<int> line;
    for (int l = 0; l < puzzle.lines; ++l) {
        line.clear();
        for (int c = 0; c < columns; ++c) line.push_back(slots[static_cast<std::size_t>(l * columns + c)] - '0');
        puzzle.lineClues.push_back(LineClue::computeAll(line, colours));
    }
    for (int c = 0; c < columns; ++c) {
        line.clear();
        for (int l = 0; l < puzzle.lines; ++l) line.push_back(slots[static_cast<std::size_t>(l * columns + c)] - '0');
        puzzle.columnClues.push_back(LineClue::computeAll(line, colours));
    }
    return puzzle;
}

std::vector<std::string> SmallExactSolver::solve(const Puzzle& puzzle, int limit) {
    Search search{puzzle, limit, {}, {}, {}};
    for (int l = 0; l < puzzle.lines; ++l) {
        search.lines.emplace_back();
        for (int c = 0; c < puzzle.columns; ++c) search.lines.back().push_back(l * puzzle.columns + c);
    }
    for (int c = 0; c < puzzle.columns; ++c) {
        search.columns.emplace_back();
        for (int l = 0; l < puzzle.lines; ++l) search.columns.back().push_back(l * puzzle.columns + c);
    }
    // Three colours give 111, all still possible. A mask is one byte, so it has room for at most 8
    // colours.
    const auto all = static_cast<std::uint8_t>((1u << puzzle.colours) - 1);
    search.run(Masks(static_cast<std::size_t>(puzzle.lines * puzzle.columns), all));
    return search.found;
}
