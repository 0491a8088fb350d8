#include "madness/LineSolver.h"

#include <algorithm>
#include <array>

namespace {

// A prefix of the line: per colour the count so far (five bits each), whether
// the colour has started a second run (bits 20 to 23) and the last colour
// (bits 24 to 26, 4 before the first cell).
using State = std::uint32_t;
constexpr State START = 4u << 24;
constexpr State INVALID = 0xFFFFFFFFu;

struct Rules {
    int colours;
    int count[LineSolver::MAX_COLOURS];
    bool mustBeOneRun[LineSolver::MAX_COLOURS];
    bool mustBeSplit[LineSolver::MAX_COLOURS];
    // Per colour, how many cells from cell i to the end allow it.
    std::uint8_t allowedFrom[LineSolver::MAX_COLOURS][LineSolver::MAX_CELLS + 1];
};

// The state after cell `i` takes colour c, or INVALID when no completion of
// the line can follow: a one-run colour broken or left unfinished, a split
// colour finished in one run, or a colour short of cells that still allow it.
// Only states with a completion ahead are kept, which keeps the layers small.
State extend(State s, int c, int i, const Rules& rules) {
    const int count = static_cast<int>((s >> (5 * c)) & 31u);
    if (count >= rules.count[c]) return INVALID;
    const std::uint32_t last = (s >> 24) & 7u;
    if (last < 4 && last != static_cast<std::uint32_t>(c) && rules.mustBeOneRun[last] &&
        static_cast<int>((s >> (5 * last)) & 31u) < rules.count[last])
        return INVALID;
    if (count > 0 && last != static_cast<std::uint32_t>(c)) {
        if (rules.mustBeOneRun[c]) return INVALID;
        s |= 1u << (20 + c);
    }
    s += 1u << (5 * c);
    if (count + 1 == rules.count[c] && rules.mustBeSplit[c] && !((s >> (20 + c)) & 1u)) return INVALID;
    for (int k = 0; k < rules.colours; ++k)
        if (rules.count[k] - static_cast<int>((s >> (5 * k)) & 31u) > rules.allowedFrom[k][i + 1]) return INVALID;
    return (s & ~(7u << 24)) | (static_cast<std::uint32_t>(c) << 24);
}

bool complete(State s, const Rules& rules) {
    for (int c = 0; c < rules.colours; ++c) {
        if (static_cast<int>((s >> (5 * c)) & 31u) != rules.count[c]) return false;
        if (rules.mustBeSplit[c] && !((s >> (20 + c)) & 1u)) return false;
    }
    return true;
}

// Every state a line can reach has a place in a small dense table (counts are
// bounded by the clue), which maps it to its place in the list of states.
struct DenseIndex {
    int radix[LineSolver::MAX_COLOURS];
    int colours;
    std::size_t size() const {
        std::size_t n = 1;
        for (int c = 0; c < colours; ++c) n *= static_cast<std::size_t>(radix[c]);
        return n * 16 * 5;
    }
    std::size_t of(State s) const {
        std::size_t idx = 0;
        for (int c = 0; c < colours; ++c) idx = idx * radix[c] + ((s >> (5 * c)) & 31u);
        idx = idx * 16 + ((s >> 20) & 15u);
        return idx * 5 + ((s >> 24) & 7u);
    }
};

// Scratch kept per thread: narrowing runs very often inside one solve.
struct Scratch {
    // Dense index to place in `states`, valid only when that place is in the
    // layer being built and holds the state, so it is never cleared.
    std::vector<std::int32_t> placeOf;
    // Every state, layer after layer (layer i: the prefixes of i cells), and
    // per colour the state it leads to (-1: none).
    std::vector<State> states;
    std::vector<std::array<std::int32_t, LineSolver::MAX_COLOURS>> next;
    std::vector<std::size_t> layerStart;
    std::vector<char> alive;
};

thread_local Scratch scratch;

}  // namespace

bool LineSolver::narrow(std::span<std::uint8_t> cells, std::span<const ColourClue> clue) {
    const int L = static_cast<int>(cells.size());
    const int P = static_cast<int>(clue.size());
    if (L > MAX_CELLS || P > MAX_COLOURS || P < 1) return false;
    Rules rules{P, {}, {}, {}, {}};
    DenseIndex dense{{}, P};
    int total = 0;
    for (int c = 0; c < P; ++c) {
        if (clue[c].count < 0) return false;
        rules.count[c] = clue[c].count;
        rules.mustBeOneRun[c] = clue[c].count >= 2 && clue[c].oneRun;
        rules.mustBeSplit[c] = clue[c].count >= 2 && !clue[c].oneRun;
        dense.radix[c] = clue[c].count + 1;
        total += clue[c].count;
        rules.allowedFrom[c][L] = 0;
        for (int i = L - 1; i >= 0; --i)
            rules.allowedFrom[c][i] = static_cast<std::uint8_t>(rules.allowedFrom[c][i + 1] + ((cells[i] >> c) & 1u));
    }
    if (total != L) return false;
    for (int c = 0; c < P; ++c)
        if (rules.allowedFrom[c][0] < rules.count[c]) return false;
    // Forward: the prefix states each depth can reach and still complete.
    Scratch& s = scratch;
    if (s.placeOf.size() < dense.size()) s.placeOf.resize(dense.size(), -1);
    s.states.assign(1, START);
    s.layerStart.assign(1, 0);
    s.next.clear();
    for (int i = 0; i < L; ++i) {
        const std::size_t from = s.layerStart.back(), to = s.states.size();
        s.layerStart.push_back(to);
        s.next.resize(to);
        for (std::size_t j = from; j < to; ++j)
            for (int c = 0; c < MAX_COLOURS; ++c) {
                std::int32_t& step = s.next[j][static_cast<std::size_t>(c)];
                step = -1;
                if (c >= P || !((cells[i] >> c) & 1u)) continue;
                const State t = extend(s.states[j], c, i, rules);
                if (t == INVALID) continue;
                std::int32_t& place = s.placeOf[dense.of(t)];
                if (place < static_cast<std::int32_t>(to) || place >= static_cast<std::int32_t>(s.states.size()) ||
                    s.states[static_cast<std::size_t>(place)] != t) {
                    place = static_cast<std::int32_t>(s.states.size());
                    s.states.push_back(t);
                }
                step = place;
            }
        if (s.states.size() == to) return false;
    }

    // Backward: keep the states that still reach a complete line, and note
    // which colour each cell takes on the way.
    const std::size_t last = s.layerStart.back(), count = s.states.size();
    s.alive.assign(count, 0);
    bool any = false;
    for (std::size_t j = last; j < count; ++j) any |= (s.alive[j] = complete(s.states[j], rules)) != 0;
    if (!any) return false;
    std::uint8_t narrowed[MAX_CELLS] = {};
    for (int i = L - 1; i >= 0; --i)
        for (std::size_t j = s.layerStart[static_cast<std::size_t>(i)]; j < s.layerStart[static_cast<std::size_t>(i) + 1]; ++j)
            for (int c = 0; c < P; ++c) {
                const std::int32_t t = s.next[j][static_cast<std::size_t>(c)];
                if (t >= 0 && s.alive[static_cast<std::size_t>(t)]) {
                    narrowed[i] |= static_cast<std::uint8_t>(1u << c);
                    s.alive[j] = 1;
                }
            }
    std::copy(narrowed, narrowed + L, cells.begin());
    return true;
}
