/*
 * Draws random row clues, reads clues back from given lines, and runs the making of a whole level.
 * Generation does that work in a fixed order: row clues are drawn, the grid is built along a
 * shuffled column order, and the result is written out, turned or not. Sizes that cannot give a
 * level are refused before any of this starts. Clues, column order and turning each have their own
 * random source, so a caller can control them separately.
 */
#include "madness/RandomManager.h"

#include <algorithm>
#include <utility>

#include "board/ListExtension.h"
#include "madness/RandomManagerGeneration.h"
#include "platform/core/Log.h"

using engine::CancellationToken;
using engine::RandomSource;

// A colour outside the range matches no flag and leaves a cell with nothing allowed.
RandomManager::SlotPossibilities RandomManager::SlotPossibilities::fixedTo(int colour) {
    SlotPossibilities s;
    for (int k = 0; k < COLORS; ++k) s.colorPossibility[k] = (k == colour);
    return s;
}

// Bit k stands for colour k, so binary 0101 allows colours 0 and 2. Bits beyond the last colour
// are dropped; mask() is the inverse.
RandomManager::SlotPossibilities RandomManager::SlotPossibilities::fromMask(std::uint8_t mask) {
    SlotPossibilities s;
    for (int k = 0; k < COLORS; ++k) s.colorPossibility[k] = (mask >> k) & 1u;
    return s;
}

std::uint8_t RandomManager::SlotPossibilities::mask() const {
    std::uint8_t m = 0;
    for (int k = 0; k < COLORS; ++k)
        if (colorPossibility[k]) m |= static_cast<std::uint8_t>(1u << k);
    return m;
}

int RandomManager::SlotPossibilities::allowedCount() const {
    int n = 0;
    for (bool b : colorPossibility) n += b ? 1 : 0;
    return n;
}

// Gives -1 for a cell that is not fixed, so the result needs a check before it is used as an
// index.
int RandomManager::SlotPossibilities::fixedColor() const {
    if (!isFixed()) return -1;
    for (int k = 0; k < COLORS; ++k)
        if (colorPossibility[k]) return k;
    return -1;
}

// The first three colours draw from the cells still free and the fourth takes the rest, so the
// counts always add up to columns: draws of 4, 3 and 1 in a row of 10 leave 2. If the cells run
// out early, the remaining colours keep their default entries.
RandomManager::LineNumbers RandomManager::generateRandomLineNumbers(int columns, bool hardMode, RandomSource& rnd) {
    LineNumbers clue;
    int free = columns;
    for (int k = 0; k < 3 && free > 0; ++k) {
        ColorNumber& c = clue.colorNumbers[k];
        c.number = rnd.range(0, free + 1);
        // A whole row or a single cell can only be one run, and an absent colour is never a group.
        // These cases use no random draw; only the counts in between do.
        if (c.number == columns) c.isGroup = true;
        else if (c.number == 1) c.isGroup = true;
        else if (c.number == 0) c.isGroup = false;
        else if (hardMode) c.isGroup = rnd.range(0, 10) < 7;
        else c.isGroup = rnd.range(0, 2) == 0;
        free -= c.number;
    }
    if (free > 0) {
        ColorNumber& c = clue.colorNumbers[3];
        c.number = free;
        c.isGroup = (free == columns || free == 1) ? true : rnd.range(0, 2) == 0;
    }
    return clue;
}

long long RandomManager::distinctRowClues(int columns) {
    if (columns < 1) return 0;
    // Every split of the cells between the four colours can be drawn; a count
    // of 2 or more short of the whole row may be grouped or not.
    auto choices = [columns](int count) { return count >= 2 && count < columns ? 2LL : 1LL; };
    // The fourth count follows from the other three. For 3 columns, the 12 splits into 2 and 1
    // count twice and the other 8 once, giving 32.
    long long total = 0;
    for (int a = 0; a <= columns; ++a)
        for (int b = 0; a + b <= columns; ++b)
            for (int c = 0; a + b + c <= columns; ++c)
                total += choices(a) * choices(b) * choices(c) * choices(columns - a - b - c);
    return total;
}

bool RandomManager::hasPossibleLevel(int rows, int columns) {
    // The bounds come first, so the product and the triple loop below only see sides within
    // MAX_SIDE.
    if (rows < 1 || columns < 1 || rows > MAX_SIDE || columns > MAX_SIDE) return false;
    if (rows * columns < 2) return false;
    // Up to 10 rows need at least as many different clues as rows. One column offers only 4, so 5
    // rows of it are refused; taller grids are not held to this count.
    return rows > 10 || distinctRowClues(columns) >= rows;
}

bool RandomManager::compareLineNumbers(const LineNumbers& a, const LineNumbers& b) { return a == b; }

// Brackets mark a group: 3 grouped, 2, 0, 1 grouped reads "(3)20(1)".
std::string RandomManager::lineNumbersText(const LineNumbers& clue) {
    std::string text;
    for (const ColorNumber& c : clue.colorNumbers) {
        if (c.isGroup) text += '(';
        text += std::to_string(c.number);
        if (c.isGroup) text += ')';
    }
    return text;
}

std::vector<std::string> RandomManager::generateProofString(const std::vector<LineNumbers>& clues) {
    std::vector<std::string> texts;
    texts.reserve(clues.size());
    for (const LineNumbers& clue : clues) texts.push_back(lineNumbersText(clue));
    return texts;
}

RandomManager::LineNumbers RandomManager::lineNumbersOf(std::span<const int> line) {
    LineNumbers clue;
    for (int k = 0; k < COLORS; ++k) {
        int count = 0, runs = 0;
        // Matches no colour, so a line's first cell always opens a run.
        int previous = -2;
        for (int cell : line) {
            if (cell == k) {
                ++count;
                if (previous != k) ++runs;
            }
            previous = cell;
        }
        clue.colorNumbers[k].number = count;
        clue.colorNumbers[k].isGroup = count > 0 && runs == 1;
    }
    return clue;
}

// The lowest allowed colour. A cell with none gives COLORS, one past the last valid index.
int RandomManager::getRightColor(const SlotPossibilities& cell) {
    for (int k = 0; k < COLORS; ++k)
        if (cell.colorPossibility[k]) return k;
    return COLORS;
}

// Reads the length of the first cell's flag array, not how many colours that cell allows.
int RandomManager::ColorsOrDefault(std::span<const SlotPossibilities> cells, int defaultValue) {
    return cells.empty() ? defaultValue : static_cast<int>(cells.front().colorPossibility.size());
}

RandomManager::GeneratedLevel RandomManager::generateMadnesslevelString(int rows, int columns, RandomSource& rnd,
                                                                         const CancellationToken& token) {
    // These two sources are seeded from the clock, so the same rnd alone does not repeat a level;
    // that takes the overload with all three sources.
    engine::SeededRandom columnOrderSource = engine::SeededRandom::fromClock();
    engine::SeededRandom turnSource = engine::SeededRandom::fromClock();
    return generateMadnesslevelString(rows, columns, rnd, columnOrderSource, turnSource, token);
}

RandomManager::GeneratedLevel RandomManager::generateMadnesslevelString(int rows, int columns, RandomSource& rnd,
                                                                         RandomSource& columnOrderSource,
                                                                         RandomSource& turnSource,
                                                                         const CancellationToken& token) {
    return generateMadnesslevelString(rows, columns, rnd, columnOrderSource, turnSource, token, GenerationOptions());
}

RandomManager::GeneratedLevel RandomManager::generateMadnesslevelString(int rows, int columns, RandomSource& rnd,
                                                                         RandomSource& columnOrderSource,
                                                                         RandomSource& turnSource,
                                                                         const CancellationToken& token,
                                                                         const GenerationOptions& options) {
    token.throwIfCancellationRequested();
    if (!hasPossibleLevel(rows, columns)) {
        engine::Log::error("madness generator: no level of " + std::to_string(rows) + " rows by " +
                           std::to_string(columns) + " columns can be made");
        GeneratedLevel refused;
        // Tells an impossible size apart from a grid that could not be built, which returns a
        // default result below.
        refused.refused = true;
        return refused;
    }
    Generation generation(rows, columns, token, options);
    generation.drawRowClues(rnd);
    // Starts as 0 .. columns - 1, so the shuffle yields each column exactly once.
    std::vector<int> order(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) order[c] = c;
    ListExtension::Shuffle(order, columnOrderSource);
    if (!generation.buildGrid(std::move(order))) return {};
    // Drawn whatever the shape, so the source moves on the same way for every size.
    const bool turned = turnSource.range(0, 2) == 1 && rows == columns;
    // Only a square level is turned, so the result keeps the requested rows and columns.
    return generation.output(turned);
}
