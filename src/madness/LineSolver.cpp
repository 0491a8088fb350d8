#include "madness/LineSolver.h"

#include <algorithm>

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
};

State extend(State s, int c, const Rules& rules) {
    const int count = static_cast<int>((s >> (5 * c)) & 31u);
    if (count >= rules.count[c]) return INVALID;
    const std::uint32_t last = (s >> 24) & 7u;
    if (count > 0 && last != static_cast<std::uint32_t>(c)) {
        if (rules.mustBeOneRun[c]) return INVALID;
        s |= 1u << (20 + c);
    }
    s += 1u << (5 * c);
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
// bounded by the clue), so sets of states are stamps in that table.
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
    std::vector<std::uint32_t> seen;
    std::uint32_t stamp = 0;
    std::vector<std::vector<State>> layers;
    std::vector<State> alive, aliveHere;

    std::uint32_t nextStamp(std::size_t tableSize) {
        if (seen.size() < tableSize) seen.resize(tableSize, 0);
        if (++stamp == 0) {
            std::fill(seen.begin(), seen.end(), 0);
            stamp = 1;
        }
        return stamp;
    }
};

thread_local Scratch scratch;

}  // namespace

bool LineSolver::narrow(std::span<std::uint8_t> cells, std::span<const ColourClue> clue) {
    const int L = static_cast<int>(cells.size());
    const int P = static_cast<int>(clue.size());
    if (L > MAX_CELLS || P > MAX_COLOURS || P < 1) return false;
    Rules rules{P, {}, {}, {}};
    DenseIndex dense{{}, P};
    int total = 0;
    for (int c = 0; c < P; ++c) {
        if (clue[c].count < 0) return false;
        rules.count[c] = clue[c].count;
        rules.mustBeOneRun[c] = clue[c].count >= 2 && clue[c].oneRun;
        rules.mustBeSplit[c] = clue[c].count >= 2 && !clue[c].oneRun;
        dense.radix[c] = clue[c].count + 1;
        total += clue[c].count;
    }
    if (total != L) return false;
    const std::size_t tableSize = dense.size();

    // Forward: the prefix states each depth can reach.
    Scratch& s = scratch;
    if (s.layers.size() < static_cast<std::size_t>(L) + 1) s.layers.resize(static_cast<std::size_t>(L) + 1);
    s.layers[0].assign(1, START);
    for (int i = 0; i < L; ++i) {
        std::vector<State>& next = s.layers[i + 1];
        next.clear();
        const std::uint32_t stamp = s.nextStamp(tableSize);
        for (State from : s.layers[i])
            for (int c = 0; c < P; ++c) {
                if (!((cells[i] >> c) & 1u)) continue;
                const State t = extend(from, c, rules);
                if (t == INVALID) continue;
                std::uint32_t& mark = s.seen[dense.of(t)];
                if (mark == stamp) continue;
                mark = stamp;
                next.push_back(t);
            }
        if (next.empty()) return false;
    }

    // Backward: keep the states that still reach a complete line, and note
    // which colour each cell takes on the way.
    s.alive.clear();
    for (State t : s.layers[L])
        if (complete(t, rules)) s.alive.push_back(t);
    if (s.alive.empty()) return false;
    std::uint8_t narrowed[MAX_CELLS] = {};
    for (int i = L - 1; i >= 0; --i) {
        const std::uint32_t stamp = s.nextStamp(tableSize);
        for (State t : s.alive) s.seen[dense.of(t)] = stamp;
        s.aliveHere.clear();
        for (State from : s.layers[i]) {
            bool reaches = false;
            for (int c = 0; c < P; ++c) {
                if (!((cells[i] >> c) & 1u)) continue;
                const State t = extend(from, c, rules);
                if (t != INVALID && s.seen[dense.of(t)] == stamp) {
                    narrowed[i] |= static_cast<std::uint8_t>(1u << c);
                    reaches = true;
                }
            }
            if (reaches) s.aliveHere.push_back(from);
        }
        std::swap(s.alive, s.aliveHere);
    }
    std::copy(narrowed, narrowed + L, cells.begin());
    return true;
}
