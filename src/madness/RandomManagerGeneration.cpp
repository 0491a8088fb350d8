#include "madness/RandomManagerGeneration.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "madness/LineSolver.h"
#include "madness/NonogramSolver.h"
#include "madness/SeedBuilder.h"

using engine::CancellationToken;
using engine::RandomSource;

namespace {

// The colours ordered by count, largest first; equal counts keep colour order.
std::array<int, RandomManager::COLORS> sortedByCount(const RandomManager::LineNumbers& clue) {
    std::array<int, RandomManager::COLORS> order{0, 1, 2, 3};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return clue.colorNumbers[a].number > clue.colorNumbers[b].number;
    });
    return order;
}

}  // namespace

void RandomManager::getLinePossibilitiesFromLineNumbers(std::span<SlotPossibilities> row, const LineNumbers& clue) {
    const int C = static_cast<int>(row.size());
    const int half = C / 2;
    auto n = [&](int k) { return clue.colorNumbers[k].number; };
    auto g = [&](int k) { return clue.colorNumbers[k].isGroup; };
    auto fixCell = [&](int i, int k) {
        if (i >= 0 && i < C) row[i] = SlotPossibilities::fixedTo(k);
    };
    auto removeColour = [&](int i, int k) {
        if (i >= 0 && i < C) row[i].colorPossibility[k] = false;
    };

    // 1. Absent colours.
    for (int k = 0; k < COLORS; ++k)
        if (n(k) == 0)
            for (int i = 0; i < C; ++i) removeColour(i, k);

    // 2. The overlap of a long run.
    for (int k = 0; k < COLORS; ++k)
        if (g(k) && n(k) > half)
            for (int i = C - n(k); i <= n(k) - 1; ++i) fixCell(i, k);

    // 3. One run and one split colour: the split colour lies on both sides of the run.
    std::vector<int> groupedWithCells, splitWithCells;
    for (int k = 0; k < COLORS; ++k) {
        if (n(k) <= 0) continue;
        (g(k) ? groupedWithCells : splitWithCells).push_back(k);
    }
    if (groupedWithCells.size() == 1 && splitWithCells.size() == 1) {
        const int G = groupedWithCells[0], N = splitWithCells[0];
        if (n(G) >= half && n(N) > 1)
            for (int i = C - 1 - n(G); i <= n(G); ++i) fixCell(i, G);
        fixCell(0, N);
        fixCell(C - 1, N);
    }

    // 4. Near the ends no run fits, so only the free colours could fill the cells there.
    const auto sorted = sortedByCount(clue);
    if (!g(sorted[0])) return;
    std::vector<int> freeColours;
    for (int k = 0; k < COLORS; ++k)
        if ((!g(k) && n(k) > 0) || n(k) == 1) freeColours.push_back(k);
    int f = 0;
    for (int k : freeColours) f += n(k);
    if (freeColours.size() == 1 && !g(freeColours[0])) f -= 1;
    int s = -1;
    for (int k = 0; k < COLORS; ++k)
        if (g(k) && n(k) >= 2 && (s < 0 || n(k) < s)) s = n(k);
    if (s < 0) s = n(sorted[0]);
    for (int p = f; p <= s - 1; ++p)
        for (int k : freeColours) {
            removeColour(p, k);
            removeColour(C - 1 - p, k);
        }

    // 5. A run, a split colour and a single cell.
    if (g(sorted[0]) && !g(sorted[1]) && n(sorted[2]) == 1 && n(sorted[3]) == 0) {
        const int m = n(sorted[1]);
        removeColour(m, sorted[2]);
        removeColour(C - 1 - m, sorted[2]);
    }
}

RandomManager::Generation::Generation(int rows, int columns, CancellationToken token)
    : Generation(rows, columns, std::move(token), GenerationOptions()) {}

RandomManager::Generation::Generation(int rows, int columns, CancellationToken token, GenerationOptions options)
    : R(rows),
      C(columns),
      tab(static_cast<std::size_t>(rows) * columns),
      lineNumbers(rows),
      lineNumbersCopy(rows),
      supported_(static_cast<std::size_t>(rows)),
      supportedKnown_(static_cast<std::size_t>(rows), 0),
      rowChanges_(static_cast<std::size_t>(rows), 0),
      cleanSince_(static_cast<std::size_t>(rows), NEVER_CLEAN),
      feasibleAt_(static_cast<std::size_t>(rows), NEVER_CLEAN),
      token_(std::move(token)),
      options_(options) {}

void RandomManager::Generation::drawRowClues(RandomSource& rnd) {
    const bool hardMode = R > 10;
    // Up to ten rows differ from one another: more rows than a row of C cells
    // has clues would never be drawn.
    if (!hardMode && R > distinctRowClues(C)) {
        throw std::invalid_argument(std::to_string(R) + " rows of " + std::to_string(C) +
                                    " cells cannot all have clues of their own");
    }
    for (int r = 0; r < R; ++r) {
        token_.throwIfCancellationRequested();
        LineNumbers clue = generateRandomLineNumbers(C, hardMode, rnd);
        if (!hardMode && r > 0) {
            auto seenBefore = [&](const LineNumbers& candidate) {
                for (int earlier = 0; earlier < r; ++earlier)
                    if (compareLineNumbers(candidate, lineNumbers[earlier])) return true;
                return false;
            };
            while (seenBefore(clue)) {
                token_.throwIfCancellationRequested();
                clue = generateRandomLineNumbers(C, hardMode, rnd);
            }
        }
        lineNumbers[r] = clue;
        lineNumbersCopy[r] = clue;
    }
}

void RandomManager::Generation::EliminitateTabPossibilitiesFromLineNumbers() {
    for (int r = 0; r < R; ++r) {
        getLinePossibilitiesFromLineNumbers(tabLine(r), lineNumbers[r]);
        token_.throwIfCancellationRequested();
    }
}

void RandomManager::Generation::countFixedCells() {
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            const int k = slot(r, c).fixedColor();
            if (k >= 0) --rem(r, k);
        }
}

bool RandomManager::Generation::buildGrid(std::vector<int> columnOrder) {
    EliminitateTabPossibilitiesFromLineNumbers();
    proofString = generateProofString(lineNumbers);
    countFixedCells();
    if (!settleColumns(std::move(columnOrder))) return false;
    return CheckTabWithProofString();
}

bool RandomManager::Generation::settleColumns(std::vector<int> order) {
    columnsToSettle = std::move(order);
    const bool checkRows = proofString.size() == static_cast<std::size_t>(R);
    std::vector<SlotPossibilities> column(static_cast<std::size_t>(R));
    while (!columnsToSettle.empty()) {
        // Most failed generations are bound to fail long before the proof:
        // stopping there gives the same outcome sooner.
        if (checkRows && someRowCannotPass()) {
            token_.throwIfCancellationRequested();
            return false;
        }
        const int c = columnsToSettle.back();
        for (int r = 0; r < R; ++r) column[r] = slot(r, c);
        auto chosen = options_.columnStep == ColumnStepKind::Literal
                          ? getSinglePossibilitiesLiteral(column, token_, options_.literalCandidateCap, options_.stats)
                          : getSinglePossibilities(column, token_, options_.stats);
        if (!chosen) return false;
        token_.throwIfCancellationRequested();
        settleColumn(c, *chosen, columnsToSettle.size() == 1);
        columnsToSettle.pop_back();
    }
    return true;
}

namespace {
// The most ways the rest of the columns may settle one row that the check
// follows before it gives up.
constexpr int MAX_ROW_FUTURES = 32;
}  // namespace

bool RandomManager::Generation::someRowCannotPass() {
    std::vector<std::uint8_t> masks(static_cast<std::size_t>(C));
    for (int r = 0; r < R; ++r) {
        if (rowChanges_[r] == feasibleAt_[r]) continue;
        // A row with many open cells has too many futures to follow, and
        // costs the most to solve: it waits until more of it is settled.
        int futures = 1;
        for (int i = 0; i < C && futures <= MAX_ROW_FUTURES; ++i) futures *= std::max(1, slot(r, i).allowedCount());
        if (futures > MAX_ROW_FUTURES) continue;
        for (int i = 0; i < C; ++i) masks[i] = slot(r, i).mask();
        if (LineSolver::narrow(masks, rowClue(r))) {
            feasibleAt_[r] = rowChanges_[r];
            continue;
        }
        if (rowCannotPass(r)) return true;
    }
    return false;
}

namespace {

// Every way the columns still to settle (taken from the end of `order`) can
// settle the one row of `g`, each followed by the rules as settleColumn runs
// them; false as soon as one of them ends on the row's proof text, or when
// there are too many to follow.
bool noFuturePasses(RandomManager::Generation& g, std::span<const int> order, const std::string& proof, int& futures) {
    if (order.empty()) {
        ++futures;
        std::vector<int> line(static_cast<std::size_t>(g.C));
        for (int i = 0; i < g.C; ++i) line[i] = RandomManager::getRightColor(g.slot(0, i));
        return RandomManager::lineNumbersText(RandomManager::lineNumbersOf(line)) != proof;
    }
    const int column = order.back();
    const std::span<const int> rest = order.first(order.size() - 1);
    const RandomManager::SlotPossibilities cell = g.slot(0, column);
    for (int colour = 0; colour < RandomManager::COLORS; ++colour) {
        // A cell that allows no colour fails the column step: that way ends the generation.
        if (!cell.allows(colour)) continue;
        if (futures >= MAX_ROW_FUTURES) return false;
        RandomManager::Generation next = g;
        next.settleColumn(column, {RandomManager::SlotPossibilities::fixedTo(colour)}, rest.empty());
        if (!noFuturePasses(next, rest, proof, futures)) return false;
    }
    return true;
}

}  // namespace

bool RandomManager::Generation::rowCannotPass(int row) const {
    // The row's rules read and change that row alone, and the column steps
    // give it one of the colours its cell allows: so its every future can be
    // followed on a copy of the row by itself.
    Generation alone(1, C, engine::CancellationToken{}, GenerationOptions());
    for (int i = 0; i < C; ++i) alone.slot(0, i) = slot(row, i);
    alone.lineNumbers[0] = lineNumbers[row];
    alone.lineNumbersCopy[0] = lineNumbersCopy[row];
    int futures = 0;
    return noFuturePasses(alone, columnsToSettle, proofString[row], futures);
}

void RandomManager::Generation::settleColumn(int column, const std::vector<SlotPossibilities>& chosen, bool lastColumn) {
    // The rules of a row read and change that row alone, and give the same
    // outcome for the same row: a pass that left a row as it was would leave
    // it so again, so the passes after it are skipped.
    for (int r = 0; r < R; ++r) {
        fix(r, column, chosen[r].fixedColor());
        if (lastColumn) continue;
        for (int pass = 0; pass < 3; ++pass) {
            const std::uint32_t before = rowChanges_[r];
            applyRules(r, column);
            if (rowChanges_[r] == before) break;
        }
    }
}

std::vector<RandomManager::LineNumbers> RandomManager::Generation::generateLineNumbersfromtab() const {
    std::vector<LineNumbers> clues(static_cast<std::size_t>(R));
    std::vector<int> line(static_cast<std::size_t>(C));
    for (int r = 0; r < R; ++r) {
        for (int c = 0; c < C; ++c) line[c] = getRightColor(slot(r, c));
        clues[r] = lineNumbersOf(line);
    }
    return clues;
}

bool RandomManager::Generation::CheckTabWithProofString() const {
    return generateProofString(generateLineNumbersfromtab()) == proofString;
}

std::string RandomManager::Generation::writeLevelString(bool turned) const {
    std::string text;
    text.reserve(tab.size());
    if (turned) {
        // Output row r is column C - 1 - r read from the top down.
        for (int r = 0; r < C; ++r)
            for (int i = 0; i < R; ++i) text += static_cast<char>('0' + getRightColor(slot(i, C - 1 - r)));
    } else {
        for (const SlotPossibilities& cell : tab) text += static_cast<char>('0' + getRightColor(cell));
    }
    return text;
}

RandomManager::GeneratedLevel RandomManager::Generation::output(bool turned) const {
    turned = turned && R == C;
    GeneratedLevel level;
    std::string text = writeLevelString(turned);
    const int columns = turned ? R : C;
    std::array<bool, COLORS> used{};
    for (char ch : text) {
        if (ch < '0' || ch > '3') return level;
        used[ch - '0'] = true;
    }
    if (std::count(used.begin(), used.end(), true) < 2) return level;
    // The deductions and column steps are meant to leave one solution; the
    // exact count is what makes it a promise.
    if (NonogramSolver::countLevelSolutions(text, columns, COLORS, 2, token_) != 1) return level;
    level.levelCode = SeedBuilder::levelCodeOf(text, columns);
    level.levelString = std::move(text);
    return level;
}

bool RandomManager::Generation::IsThereAnotherColor(int row, int cell, int colour) const {
    const SlotPossibilities& s = slot(row, cell);
    for (int k = 0; k < COLORS; ++k)
        if (k != colour && s.colorPossibility[k]) return true;
    return false;
}

void RandomManager::Generation::strike(int row, int cell, int colour) {
    if (cell < 0 || cell >= C) return;
    SlotPossibilities& s = slot(row, cell);
    if (!s.allows(colour)) return;
    const bool wasFixed = s.isFixed();
    s.colorPossibility[colour] = false;
    ++rowChanges_[row];
    if (wasFixed) {
        // The cell's last colour: the row has no completion left. The count
        // goes back up so it keeps matching the fixed cells; the proof fails.
        ++rem(row, colour);
        return;
    }
    const int k = s.fixedColor();
    if (k >= 0) --rem(row, k);
}

void RandomManager::Generation::fix(int row, int cell, int colour) {
    if (cell < 0 || cell >= C || colour < 0 || colour >= COLORS) return;
    SlotPossibilities& s = slot(row, cell);
    const int before = s.fixedColor();
    if (before == colour) return;
    if (before >= 0) ++rem(row, before);
    s = SlotPossibilities::fixedTo(colour);
    ++rowChanges_[row];
    --rem(row, colour);
}

bool RandomManager::Generation::rowCanTake(int row, int cell, int colour) const {
    if (cell < 0 || cell >= C || !slot(row, cell).allows(colour)) return false;
    std::vector<std::uint8_t> masks(static_cast<std::size_t>(C));
    for (int i = 0; i < C; ++i) masks[i] = slot(row, i).mask();
    masks[cell] = static_cast<std::uint8_t>(1u << colour);
    return LineSolver::narrow(masks, rowClue(row));
}

std::array<LineSolver::ColourClue, RandomManager::COLORS> RandomManager::Generation::rowClue(int row) const {
    std::array<LineSolver::ColourClue, COLORS> clue{};
    for (int k = 0; k < COLORS; ++k) {
        clue[k].count = lineNumbers[row].colorNumbers[k].number;
        clue[k].oneRun = lineNumbers[row].colorNumbers[k].isGroup;
    }
    return clue;
}

void RandomManager::Generation::forgetSupport(int row) {
    if (row >= 0 && row < static_cast<int>(supportedKnown_.size())) supportedKnown_[row] = 0;
}

void RandomManager::Generation::strikeIfRuledOut(int row, int cell, int colour) {
    if (cell < 0 || cell >= C || !slot(row, cell).allows(colour)) return;
    if (!supportedKnown_[row]) {
        std::vector<std::uint8_t>& masks = supported_[row];
        masks.resize(static_cast<std::size_t>(C));
        for (int i = 0; i < C; ++i) masks[i] = slot(row, i).mask();
        // No completion at all: every colour is ruled out, but the row is
        // left for the proof to reject rather than emptied here.
        if (!LineSolver::narrow(masks, rowClue(row))) return;
        supportedKnown_[row] = 1;
    }
    if (!((supported_[row][cell] >> colour) & 1u)) strike(row, cell, colour);
}
