// The column step: among the colourings a column's cells still allow, the
// first one whose column clue no other colouring shares.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "madness/PrefixShapes.h"
#include "madness/RandomManager.h"

using engine::CancellationToken;

namespace {

// Past this many candidates the enumeration checks the token once more.
constexpr std::uint64_t LARGE_CANDIDATE_COUNT = 1'500'000;

std::uint64_t candidateCount(std::span<const RandomManager::SlotPossibilities> column) {
    std::uint64_t product = 1;
    for (const auto& cell : column) {
        const auto n = static_cast<std::uint64_t>(cell.allowedCount());
        if (n == 0) return 0;
        product = product > UINT64_MAX / n ? UINT64_MAX : product * n;
    }
    return product;
}

constexpr int COLORS = RandomManager::COLORS;

// A prefix of a colouring, as far as its clue is concerned, is its counts of
// each colour and its shape (its last colour and split colours). Which
// colours have cells at all is read from the counts. The prefixes of one
// length that share their counts form a block holding the set of their
// shapes, each with its number of prefixes: a cell moves a whole block to the
// next in a few operations, with no lookup per prefix.
using ShapeSet = PrefixShapes::Set;

// Counts of one length are ranked by the first three (the fourth follows):
// by their sum, then by the sum of the first two, then by the first.
constexpr std::uint32_t triangle(std::uint32_t n) { return n * (n + 1) / 2; }
constexpr std::uint32_t tetrahedron(std::uint32_t n) { return n * (n + 1) * (n + 2) / 6; }
constexpr std::uint32_t pentatope(std::uint32_t n) { return n * (n + 1) * (n + 2) * (n + 3) / 24; }

using Counts = std::array<std::uint8_t, COLORS>;
std::uint32_t countsRank(const Counts& k) {
    return tetrahedron(static_cast<std::uint32_t>(k[0] + k[1] + k[2])) + triangle(static_cast<std::uint32_t>(k[0] + k[1])) + k[0];
}
// Counts of prefixes of `length` cells, numbered apart from every shorter
// prefix's: the counts ranks of all shorter lengths come first.
std::uint32_t countsPlace(int length, const Counts& k) {
    return pentatope(static_cast<std::uint32_t>(length)) + countsRank(k);
}
std::uint32_t seenColours(const Counts& k) {
    std::uint32_t seen = 0;
    for (int c = 0; c < COLORS; ++c)
        if (k[c] > 0) seen |= 1u << c;
    return seen;
}

// The step's working memory, kept by each thread from one column to the next:
// the generator calls the step for every column of every attempt.
struct Scratch {
    // Every block reached, layer after layer (layer i holds the prefixes of i
    // cells, from 1 on): its counts, how many prefixes reach each shape
    // (capped at 2, all the step needs to know), the shapes that still lead
    // to a clue of its own, and per colour the block of the next layer it
    // leads to (-1: the cell forbids the colour).
    std::vector<Counts> counts;
    std::vector<PrefixShapes::Counted> paths;
    std::vector<ShapeSet> good;
    std::vector<std::array<std::int32_t, COLORS>> next;
    std::vector<std::size_t> layerStart;
    // Counts place to its block, valid only when that block is in the layer
    // being built and has those counts (so it needs no clearing), and clue to
    // its colourings (capped at 2), all zero between uses.
    std::vector<std::int32_t> blockOf;
    std::vector<std::uint8_t> clueCounts;

    // The block of the layer after `layer` (which starts at `from`) with these
    // counts, made empty when the layer has none yet.
    std::size_t blockFor(int length, const Counts& k, std::size_t from) {
        std::int32_t& place = blockOf[countsPlace(length, k)];
        if (place < static_cast<std::int32_t>(from) || place >= static_cast<std::int32_t>(counts.size()) ||
            std::bit_cast<std::uint32_t>(counts[static_cast<std::size_t>(place)]) != std::bit_cast<std::uint32_t>(k)) {
            place = static_cast<std::int32_t>(counts.size());
            counts.push_back(k);
            paths.emplace_back();
        }
        return static_cast<std::size_t>(place);
    }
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
    const std::size_t placeSlots = pentatope(static_cast<std::uint32_t>(R) + 1);
    const std::size_t clueSlots = static_cast<std::size_t>(tetrahedron(static_cast<std::uint32_t>(R) + 1)) << 4;
    if (w.blockOf.size() < placeSlots) w.blockOf.resize(placeSlots, -1);
    if (w.clueCounts.size() < clueSlots) w.clueCounts.resize(clueSlots, 0);
    w.counts.clear();
    w.paths.clear();
    w.next.clear();
    w.layerStart.assign(1, 0);

    // Forward: layer 1 from the first cell, then every layer from the last,
    // with the number of prefixes of each shape.
    for (int c = 0; c < COLORS; ++c) {
        if (!column[0].allows(c)) continue;
        Counts k{};
        k[c] = 1;
        const std::size_t b = w.blockFor(1, k, 0);
        w.paths[b].one = PrefixShapes::only(PrefixShapes::shapeOf(c, 0));
    }
    token.throwIfCancellationRequested();
    for (int i = 1; i < R; ++i) {
        const std::size_t from = w.layerStart.back(), to = w.counts.size();
        w.layerStart.push_back(to);
        w.next.resize(to);
        for (std::size_t j = from; j < to; ++j)
            for (int c = 0; c < COLORS; ++c) {
                std::int32_t& step = w.next[j][static_cast<std::size_t>(c)];
                if (!column[i].allows(c)) {
                    step = -1;
                    continue;
                }
                Counts k = w.counts[j];
                const bool has = k[c] > 0;
                ++k[c];
                const std::size_t t = w.blockFor(i + 1, k, to);
                step = static_cast<std::int32_t>(t);
                const PrefixShapes::Counted moved = PrefixShapes::stepCounted(w.paths[j], c, has);
                w.paths[t].add(moved.one, moved.two);
            }
        token.throwIfCancellationRequested();
    }
    if (candidates > LARGE_CANDIDATE_COUNT) token.throwIfCancellationRequested();
    const std::size_t last = w.layerStart.back(), total = w.counts.size();
    w.next.resize(total, {-1, -1, -1, -1});

    // How many colourings give each clue: the counts, and which colours with
    // cells lie in one run.
    auto clueOf = [&](std::size_t block, int shape) {
        const Counts& k = w.counts[block];
        const std::uint32_t grouped = seenColours(k) & ~PrefixShapes::splitOf(shape);
        return static_cast<std::size_t>(countsRank(k)) << 4 | grouped;
    };
    for (std::size_t j = last; j < total; ++j)
        for (ShapeSet left = w.paths[j].one; left; left &= left - 1) {
            const int a = std::countr_zero(left);
            std::uint8_t& n = w.clueCounts[clueOf(j, a)];
            n = static_cast<std::uint8_t>(std::min(2, n + (((w.paths[j].two >> a) & 1u) ? 2 : 1)));
        }

    // Backward: which shapes still lead to a clue of its own.
    w.good.assign(total, 0);
    for (std::size_t j = last; j < total; ++j)
        for (ShapeSet left = w.paths[j].one; left; left &= left - 1) {
            const int a = std::countr_zero(left);
            if (w.clueCounts[clueOf(j, a)] == 1) w.good[j] |= PrefixShapes::only(a);
        }
    for (std::size_t j = last; j < total; ++j)
        for (ShapeSet left = w.paths[j].one; left; left &= left - 1) w.clueCounts[clueOf(j, std::countr_zero(left))] = 0;
    for (std::size_t j = last; j-- > 0;) {
        ShapeSet good = 0;
        for (int c = 0; c < COLORS; ++c) {
            const std::int32_t t = w.next[j][static_cast<std::size_t>(c)];
            if (t >= 0)
                good |= PrefixShapes::stepsInto(w.paths[j].one, c, w.counts[j][c] > 0, w.good[static_cast<std::size_t>(t)]);
        }
        w.good[j] = good;
    }
    if (stats) {
        const std::size_t bytes = total * (sizeof(Counts) + sizeof(w.paths[0]) + sizeof(ShapeSet) + sizeof(w.next[0])) +
                                  placeSlots * sizeof(std::int32_t) + clueSlots;
        stats->largestWorkingBytes = std::max(stats->largestWorkingBytes, bytes);
    }

    // The first colouring, in order, that reaches such a clue.
    const std::size_t firstLayerEnd = R > 1 ? w.layerStart[1] : total;
    auto firstBlock = [&](int c) -> std::int64_t {
        for (std::size_t j = 0; j < firstLayerEnd; ++j)
            if (w.counts[j][c] == 1) return static_cast<std::int64_t>(j);
        return -1;
    };
    std::vector<SlotPossibilities> chosen;
    chosen.reserve(static_cast<std::size_t>(R));
    std::size_t at = 0;
    int shape = -1;
    for (int c = 0; c < COLORS && shape < 0; ++c) {
        const std::int64_t b = firstBlock(c);
        if (b >= 0 && (w.good[static_cast<std::size_t>(b)] & PrefixShapes::only(PrefixShapes::shapeOf(c, 0)))) {
            chosen.push_back(SlotPossibilities::fixedTo(c));
            at = static_cast<std::size_t>(b);
            shape = PrefixShapes::shapeOf(c, 0);
        }
    }
    if (shape < 0) return std::nullopt;
    for (int i = 1; i < R; ++i)
        for (int c = 0; c < COLORS; ++c) {
            const std::int32_t t = w.next[at][static_cast<std::size_t>(c)];
            if (t < 0) continue;
            const int to = PrefixShapes::step(shape, c, w.counts[at][c] > 0);
            if (w.good[static_cast<std::size_t>(t)] & PrefixShapes::only(to)) {
                chosen.push_back(SlotPossibilities::fixedTo(c));
                at = static_cast<std::size_t>(t);
                shape = to;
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
