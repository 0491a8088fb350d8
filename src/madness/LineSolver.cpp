#include "madness/LineSolver.h"

#include <algorithm>
#include <array>
#include <bit>

#include "madness/PrefixShapes.h"

namespace {

constexpr int COLOURS = LineSolver::MAX_COLOURS;

// A prefix of the line is its count of each colour and its shape (its last
// colour and split colours). The prefixes that share their counts form a
// block, their shapes one set, so that one cell moves a whole block at once.
// Which colours have cells is read from the counts; the empty prefix is the
// block of no cells with shape 0.
using ShapeSet = PrefixShapes::Set;
using Counts = std::array<std::uint8_t, COLOURS>;

struct Rules {
    int colours;
    int count[COLOURS];
    bool mustBeOneRun[COLOURS];
    bool mustBeSplit[COLOURS];
    // Per colour, how many cells from cell i to the end allow it.
    std::uint8_t allowedFrom[COLOURS][LineSolver::MAX_CELLS + 1];
};

constexpr auto LAST_IN = [] {
    std::array<ShapeSet, 1 << COLOURS> table{};
    for (unsigned set = 0; set < table.size(); ++set) table[set] = PrefixShapes::lastIn(set);
    return table;
}();

// Per colour, the shapes of a block with counts `k` that may take that colour
// at cell i with a completion of the line still possible: no one-run colour
// broken or left unfinished, no split colour finished in one run, no colour
// short of the cells after i that still allow it. Worked out once a block.
std::array<ShapeSet, COLOURS> mayTake(const Counts& k, int i, std::uint8_t cell, const Rules& rules) {
    std::array<ShapeSet, COLOURS> allowed{};
    unsigned needsCell = 0, lost = 0, running = 0;
    for (int x = 0; x < rules.colours; ++x) {
        const int spare = rules.allowedFrom[x][i + 1] - (rules.count[x] - k[x]);
        if (spare < 0) needsCell |= 1u << x;  // only this cell can make up for it
        if (spare < -1) lost |= 1u << x;      // not even this cell can
        if (rules.mustBeOneRun[x] && k[x] > 0 && k[x] < rules.count[x]) running |= 1u << x;
    }
    if (lost) return allowed;
    for (int c = 0; c < rules.colours; ++c) {
        if (!((cell >> c) & 1u) || k[c] >= rules.count[c] || (needsCell & ~(1u << c))) continue;
        const bool has = k[c] > 0;
        ShapeSet shapes = ~LAST_IN[running & ~(1u << c)];
        if (has && rules.mustBeOneRun[c]) shapes &= LAST_IN[1u << c];
        if (k[c] + 1 == rules.count[c] && rules.mustBeSplit[c])
            shapes &= PrefixShapes::splitHas(c) | (has ? ~LAST_IN[1u << c] : 0);
        allowed[static_cast<std::size_t>(c)] = shapes;
    }
    return allowed;
}

// Scratch kept per thread: narrowing runs very often inside one solve.
struct Scratch {
    // Counts (mixed radix, bounded by the clue) to the block's place in the
    // list, valid only when that place is in the layer being built and has
    // those counts, so it is never cleared.
    std::vector<std::int32_t> blockOf;
    // Every block, layer after layer (layer i: the prefixes of i cells): its
    // counts, the shapes reached, and per colour the shapes that may take it
    // and the block it leads to (-1: none).
    std::vector<Counts> counts;
    std::vector<ShapeSet> reached;
    std::vector<std::array<ShapeSet, COLOURS>> taking;
    std::vector<std::array<std::int32_t, COLOURS>> next;
    std::vector<std::size_t> layerStart;
    std::vector<ShapeSet> alive;
};

thread_local Scratch scratch;

}  // namespace

bool LineSolver::narrow(std::span<std::uint8_t> cells, std::span<const ColourClue> clue) {
    const int L = static_cast<int>(cells.size());
    const int P = static_cast<int>(clue.size());
    if (L > MAX_CELLS || P > MAX_COLOURS || P < 1) return false;
    Rules rules{P, {}, {}, {}, {}};
    int radix[COLOURS] = {1, 1, 1, 1};
    int total = 0;
    for (int c = 0; c < P; ++c) {
        if (clue[c].count < 0) return false;
        rules.count[c] = clue[c].count;
        rules.mustBeOneRun[c] = clue[c].count >= 2 && clue[c].oneRun;
        rules.mustBeSplit[c] = clue[c].count >= 2 && !clue[c].oneRun;
        radix[c] = clue[c].count + 1;
        total += clue[c].count;
        rules.allowedFrom[c][L] = 0;
        for (int i = L - 1; i >= 0; --i)
            rules.allowedFrom[c][i] = static_cast<std::uint8_t>(rules.allowedFrom[c][i + 1] + ((cells[i] >> c) & 1u));
    }
    if (total != L) return false;
    for (int c = 0; c < P; ++c)
        if (rules.allowedFrom[c][0] < rules.count[c]) return false;
    auto placeOf = [&](const Counts& k) {
        std::size_t idx = 0;
        for (int c = 0; c < COLOURS; ++c) idx = idx * static_cast<std::size_t>(radix[c]) + k[c];
        return idx;
    };

    // Forward: the blocks each depth can reach and still complete, with their shapes.
    Scratch& s = scratch;
    const std::size_t places = static_cast<std::size_t>(radix[0]) * radix[1] * radix[2] * radix[3];
    if (s.blockOf.size() < places) s.blockOf.resize(places, -1);
    s.counts.assign(1, Counts{});
    s.reached.assign(1, 1);
    s.taking.clear();
    s.next.clear();
    s.layerStart.assign(1, 0);
    for (int i = 0; i < L; ++i) {
        const std::size_t from = s.layerStart.back(), to = s.counts.size();
        s.layerStart.push_back(to);
        s.taking.resize(to);
        s.next.resize(to);
        for (std::size_t j = from; j < to; ++j) {
            const Counts k = s.counts[j];
            const std::array<ShapeSet, COLOURS> allowed = mayTake(k, i, cells[i], rules);
            for (int c = 0; c < COLOURS; ++c) {
                ShapeSet& taking = s.taking[j][static_cast<std::size_t>(c)];
                std::int32_t& step = s.next[j][static_cast<std::size_t>(c)];
                taking = s.reached[j] & allowed[static_cast<std::size_t>(c)];
                step = -1;
                if (!taking) continue;
                Counts after = k;
                ++after[c];
                std::int32_t& place = s.blockOf[placeOf(after)];
                if (place < static_cast<std::int32_t>(to) || place >= static_cast<std::int32_t>(s.counts.size()) ||
                    std::bit_cast<std::uint32_t>(s.counts[static_cast<std::size_t>(place)]) !=
                        std::bit_cast<std::uint32_t>(after)) {
                    place = static_cast<std::int32_t>(s.counts.size());
                    s.counts.push_back(after);
                    s.reached.push_back(0);
                }
                step = place;
                s.reached[static_cast<std::size_t>(place)] |= PrefixShapes::stepAll(taking, c, k[c] > 0);
            }
        }
        if (s.counts.size() == to) return false;
    }

    // Backward: keep the shapes that still reach a complete line, and note
    // which colour each cell takes on the way. Every block of the last layer
    // has the clue's counts; a split colour must also have split.
    const std::size_t last = s.layerStart.back(), count = s.counts.size();
    ShapeSet complete = ~ShapeSet{0};
    for (int c = 0; c < P; ++c)
        if (rules.mustBeSplit[c]) complete &= PrefixShapes::splitHas(c);
    s.alive.assign(count, 0);
    bool any = false;
    for (std::size_t j = last; j < count; ++j) any |= (s.alive[j] = s.reached[j] & complete) != 0;
    if (!any) return false;
    std::uint8_t narrowed[MAX_CELLS] = {};
    for (int i = L - 1; i >= 0; --i)
        for (std::size_t j = s.layerStart[static_cast<std::size_t>(i)]; j < s.layerStart[static_cast<std::size_t>(i) + 1]; ++j)
            for (int c = 0; c < P; ++c) {
                const std::int32_t t = s.next[j][static_cast<std::size_t>(c)];
                if (t < 0) continue;
                const ShapeSet targetAlive = s.alive[static_cast<std::size_t>(t)];
                if (!targetAlive) continue;
                const ShapeSet live = PrefixShapes::stepsInto(s.taking[j][static_cast<std::size_t>(c)], c,
                                                              s.counts[j][c] > 0, targetAlive);
                if (live) {
                    narrowed[i] |= static_cast<std::uint8_t>(1u << c);
                    s.alive[j] |= live;
                }
            }
    std::copy(narrowed, narrowed + L, cells.begin());
    return true;
}
