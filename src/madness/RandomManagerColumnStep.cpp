// The column step: among the colourings a column's cells still allow, the
// first one whose column clue no other colouring shares.
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "madness/RandomManager.h"

using engine::CancellationToken;

namespace {

// Past this many candidates the enumeration checks the token once more.
constexpr std::uint64_t LARGE_CANDIDATE_COUNT = 1'500'000;

// A prefix of a colouring, as far as its clue is concerned: per colour the
// count of cells (five bits each), whether that colour has already started a
// second run (bits 20 to 23) and the colour of the last cell (bits 24 to 26,
// 4 before the first cell).
using PrefixState = std::uint32_t;
constexpr PrefixState EMPTY_PREFIX = 4u << 24;

PrefixState extend(PrefixState s, int colour) {
    const std::uint32_t count = (s >> (5 * colour)) & 31u;
    const std::uint32_t last = (s >> 24) & 7u;
    if (count > 0 && last != static_cast<std::uint32_t>(colour)) s |= 1u << (20 + colour);
    s += 1u << (5 * colour);
    return (s & ~(7u << 24)) | (static_cast<std::uint32_t>(colour) << 24);
}

// The column clue a finished colouring gives: counts, and a grouped bit for
// each colour that has cells in one run.
std::uint32_t clueKey(PrefixState s) {
    std::uint32_t key = s & 0xFFFFFu;
    for (int c = 0; c < RandomManager::COLORS; ++c) {
        const std::uint32_t count = (s >> (5 * c)) & 31u;
        if (count > 0 && !((s >> (20 + c)) & 1u)) key |= 1u << (20 + c);
    }
    return key;
}

std::uint64_t candidateCount(std::span<const RandomManager::SlotPossibilities> column) {
    std::uint64_t product = 1;
    for (const auto& cell : column) {
        const auto n = static_cast<std::uint64_t>(cell.allowedCount());
        if (n == 0) return 0;
        product = product > UINT64_MAX / n ? UINT64_MAX : product * n;
    }
    return product;
}

// Dense numbering of prefix states, so that the step looks states up by
// index instead of hashing or sorting them. A prefix of length d has counts
// summing to d, so the first three counts fix the fourth; they are ranked
// by their sum, then by the sum of the first two, then by the first.
constexpr std::uint32_t triangle(std::uint32_t n) { return n * (n + 1) / 2; }
constexpr std::uint32_t tetrahedron(std::uint32_t n) { return n * (n + 1) * (n + 2) / 6; }

std::uint32_t countsRank(std::uint32_t s) {
    const std::uint32_t c0 = s & 31u, c1 = (s >> 5) & 31u, c2 = (s >> 10) & 31u;
    return tetrahedron(c0 + c1 + c2) + triangle(c0 + c1) + c0;
}
// Ranks of the counts of prefixes up to `length` cells long.
std::size_t countsRanks(int length) { return tetrahedron(static_cast<std::uint32_t>(length) + 1); }

// A non-empty prefix: its counts, its second-run flags and its last colour.
std::uint32_t stateIndex(PrefixState s) { return (countsRank(s) << 6) | ((s >> 20) & 15u) << 2 | ((s >> 24) & 3u); }
// A finished colouring's clue, from its clue key.
std::uint32_t clueIndex(std::uint32_t key) { return (countsRank(key) << 4) | ((key >> 20) & 15u); }

// The step's working memory, kept by each thread from one column to the next:
// the generator calls the step for every column of every attempt.
struct Scratch {
    // Every prefix state, layer after layer (layer i holds the prefixes of i
    // cells), with how many prefixes reach it (capped at 2, all the step needs
    // to know) and, per colour, the state it leads to (-1: the cell forbids it).
    std::vector<PrefixState> states;
    std::vector<std::uint8_t> paths;
    std::vector<std::array<std::int32_t, RandomManager::COLORS>> next;
    std::vector<std::size_t> layerStart;
    std::vector<char> good;
    // Dense state index to the state's place in the list, valid only when
    // that place is in the layer being built and holds the state (so it needs
    // no clearing), and clue index to its colourings, all zero between uses.
    std::vector<std::int32_t> placeOf;
    std::vector<std::uint8_t> clueCounts;
};

}  // namespace

std::optional<std::vector<RandomManager::SlotPossibilities>> RandomManager::getSinglePossibilities(
    std::span<const SlotPossibilities> column, const CancellationToken& token, GenerationStats* stats) {
    const int R = static_cast<int>(column.size());
    if (R == 0 || R > MAX_SIDE) return std::nullopt;
    const std::uint64_t candidates = candidateCount(column);
    if (stats) stats->largestCandidateCount = std::max(stats->largestCandidateCount, candidates);
    if (candidates == 0) return std::nullopt;

    thread_local Scratch scratch;
    Scratch& w = scratch;
    const std::size_t stateSlots = countsRanks(R) << 6, clueSlots = countsRanks(R) << 4;
    if (w.placeOf.size() < stateSlots) w.placeOf.resize(stateSlots, -1);
    if (w.clueCounts.size() < clueSlots) w.clueCounts.resize(clueSlots, 0);
    w.states.assign(1, EMPTY_PREFIX);
    w.paths.assign(1, 1);
    w.next.clear();
    w.layerStart.assign(1, 0);

    // Forward: every prefix state with its number of prefixes.
    for (int i = 0; i < R; ++i) {
        const std::size_t from = w.layerStart.back(), to = w.states.size();
        w.layerStart.push_back(to);
        w.next.resize(to);
        for (std::size_t j = from; j < to; ++j)
            for (int c = 0; c < COLORS; ++c) {
                std::int32_t& step = w.next[j][static_cast<std::size_t>(c)];
                if (!column[i].allows(c)) {
                    step = -1;
                    continue;
                }
                const PrefixState t = extend(w.states[j], c);
                std::int32_t& place = w.placeOf[stateIndex(t)];
                if (place < static_cast<std::int32_t>(to) || place >= static_cast<std::int32_t>(w.states.size()) ||
                    w.states[static_cast<std::size_t>(place)] != t) {
                    place = static_cast<std::int32_t>(w.states.size());
                    w.states.push_back(t);
                    w.paths.push_back(0);
                }
                step = place;
                std::uint8_t& n = w.paths[static_cast<std::size_t>(place)];
                n = static_cast<std::uint8_t>(std::min(2, n + w.paths[j]));
            }
        token.throwIfCancellationRequested();
    }
    if (candidates > LARGE_CANDIDATE_COUNT) token.throwIfCancellationRequested();
    const std::size_t last = w.layerStart.back(), total = w.states.size();

    // How many colourings give each clue.
    for (std::size_t j = last; j < total; ++j) {
        std::uint8_t& n = w.clueCounts[clueIndex(clueKey(w.states[j]))];
        n = static_cast<std::uint8_t>(std::min(2, n + w.paths[j]));
    }

    // Backward: which prefix states still lead to a clue of its own.
    w.good.assign(total, 0);
    for (std::size_t j = last; j < total; ++j) w.good[j] = w.clueCounts[clueIndex(clueKey(w.states[j]))] == 1;
    for (std::size_t j = last; j < total; ++j) w.clueCounts[clueIndex(clueKey(w.states[j]))] = 0;
    for (std::size_t j = last; j-- > 0;)
        for (const std::int32_t t : w.next[j])
            if (t >= 0 && w.good[static_cast<std::size_t>(t)]) {
                w.good[j] = 1;
                break;
            }
    if (stats) {
        const std::size_t bytes = total * (sizeof(PrefixState) + sizeof(std::uint8_t) + 1) +
                                  w.next.size() * sizeof(w.next[0]) + stateSlots * sizeof(std::int32_t) + clueSlots;
        stats->largestWorkingBytes = std::max(stats->largestWorkingBytes, bytes);
    }
    if (!w.good[0]) return std::nullopt;

    // The first colouring, in order, that reaches such a clue.
    std::vector<SlotPossibilities> chosen;
    chosen.reserve(static_cast<std::size_t>(R));
    std::size_t at = 0;
    for (int i = 0; i < R; ++i)
        for (int c = 0; c < COLORS; ++c) {
            const std::int32_t t = w.next[at][static_cast<std::size_t>(c)];
            if (t >= 0 && w.good[static_cast<std::size_t>(t)]) {
                chosen.push_back(SlotPossibilities::fixedTo(c));
                at = static_cast<std::size_t>(t);
                break;
            }
        }
    return chosen;
}

std::optional<std::vector<RandomManager::SlotPossibilities>> RandomManager::getSinglePossibilitiesLiteral(
    std::span<const SlotPossibilities> column, const CancellationToken& token, std::uint64_t candidateCap,
    GenerationStats* stats) {
    const int R = static_cast<int>(column.size());
    if (R == 0 || R > MAX_SIDE) return std::nullopt;
    auto giveUp = [&] {
        if (stats) stats->literalCutShort = true;
        return std::nullopt;
    };

    // 1. Every colouring, top cell most significant, colours ascending.
    std::vector<GridLine> candidates;
    for (int c = 0; c < COLORS; ++c)
        if (column[0].allows(c)) candidates.push_back({LineNumbers{}, {SlotPossibilities::fixedTo(c)}, 1});
    token.throwIfCancellationRequested();
    for (int i = 1; i < R; ++i) {
        std::vector<GridLine> extended;
        for (const GridLine& candidate : candidates)
            for (int c = 0; c < COLORS; ++c) {
                if (!column[i].allows(c)) continue;
                if (candidateCap > 0 && extended.size() >= candidateCap) return giveUp();
                GridLine longer = candidate;
                longer.lineSlots.push_back(SlotPossibilities::fixedTo(c));
                extended.push_back(std::move(longer));
            }
        candidates = std::move(extended);
        token.throwIfCancellationRequested();
    }
    if (stats) {
        stats->largestCandidateCount = std::max<std::uint64_t>(stats->largestCandidateCount, candidates.size());
        stats->largestWorkingBytes =
            std::max(stats->largestWorkingBytes,
                     candidates.capacity() * sizeof(GridLine) + candidates.size() * R * sizeof(SlotPossibilities));
    }
    // 2. A very long list: one more chance to stop.
    if (candidates.size() > LARGE_CANDIDATE_COUNT) token.throwIfCancellationRequested();

    // 3. Distinct clues in order of first appearance, with their occurrences.
    std::vector<GridLine*> distinct;
    std::unordered_map<std::uint32_t, std::size_t> indexOfClue;
    std::vector<int> colours(static_cast<std::size_t>(R));
    for (GridLine& candidate : candidates) {
        for (int i = 0; i < R; ++i) colours[i] = candidate.lineSlots[i].fixedColor();
        candidate.lineNumbers = lineNumbersOf(colours);
        std::uint32_t key = 0;
        for (int c = 0; c < COLORS; ++c) {
            key |= static_cast<std::uint32_t>(candidate.lineNumbers.colorNumbers[c].number) << (5 * c);
            if (candidate.lineNumbers.colorNumbers[c].isGroup) key |= 1u << (20 + c);
        }
        auto [it, inserted] = indexOfClue.try_emplace(key, distinct.size());
        if (inserted) distinct.push_back(&candidate);
        else ++distinct[it->second]->occurences;
        token.throwIfCancellationRequested();
    }

    // 4. The first clue that occurred once.
    for (const GridLine* line : distinct)
        if (line->occurences == 1) return line->lineSlots;
    return std::nullopt;
}
