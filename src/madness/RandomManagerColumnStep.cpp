// The column step: among the colourings a column's cells still allow, the
// first one whose column clue no other colouring shares.
#include <algorithm>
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

// Prefix states of one depth with how many prefixes reach each (capped at 2,
// all the step needs to know), sorted by state.
using Layer = std::vector<std::pair<PrefixState, std::uint8_t>>;

std::ptrdiff_t find(const Layer& layer, PrefixState s) {
    auto it = std::lower_bound(layer.begin(), layer.end(), s,
                               [](const std::pair<PrefixState, std::uint8_t>& e, PrefixState v) { return e.first < v; });
    if (it == layer.end() || it->first != s) return -1;
    return it - layer.begin();
}

}  // namespace

std::optional<std::vector<RandomManager::SlotPossibilities>> RandomManager::getSinglePossibilities(
    std::span<const SlotPossibilities> column, const CancellationToken& token, GenerationStats* stats) {
    const int R = static_cast<int>(column.size());
    if (R == 0 || R > MAX_SIDE) return std::nullopt;
    const std::uint64_t candidates = candidateCount(column);
    if (stats) stats->largestCandidateCount = std::max(stats->largestCandidateCount, candidates);
    if (candidates == 0) return std::nullopt;

    // Forward: every prefix state with its number of prefixes.
    std::vector<Layer> layers(static_cast<std::size_t>(R) + 1);
    layers[0] = {{EMPTY_PREFIX, 1}};
    std::size_t bytes = 0, peakMap = 0;
    std::unordered_map<PrefixState, std::uint8_t> next;
    for (int i = 0; i < R; ++i) {
        next.clear();
        for (const auto& [s, paths] : layers[i])
            for (int c = 0; c < COLORS; ++c) {
                if (!column[i].allows(c)) continue;
                std::uint8_t& n = next[extend(s, c)];
                n = static_cast<std::uint8_t>(std::min(2, n + paths));
            }
        peakMap = std::max(peakMap, next.size());
        layers[i + 1].assign(next.begin(), next.end());
        std::sort(layers[i + 1].begin(), layers[i + 1].end());
        bytes += layers[i + 1].size() * sizeof(Layer::value_type);
        token.throwIfCancellationRequested();
    }
    if (candidates > LARGE_CANDIDATE_COUNT) token.throwIfCancellationRequested();

    // How many colourings give each clue.
    std::unordered_map<std::uint32_t, std::uint8_t> clueCounts;
    for (const auto& [s, paths] : layers[R]) {
        std::uint8_t& n = clueCounts[clueKey(s)];
        n = static_cast<std::uint8_t>(std::min(2, n + paths));
    }

    // Backward: which prefix states still lead to a clue of its own.
    std::vector<std::vector<char>> good(static_cast<std::size_t>(R) + 1);
    good[R].resize(layers[R].size());
    for (std::size_t j = 0; j < layers[R].size(); ++j) good[R][j] = clueCounts[clueKey(layers[R][j].first)] == 1;
    for (int i = R - 1; i >= 0; --i) {
        good[i].assign(layers[i].size(), 0);
        for (std::size_t j = 0; j < layers[i].size(); ++j)
            for (int c = 0; c < COLORS && !good[i][j]; ++c) {
                if (!column[i].allows(c)) continue;
                const auto t = find(layers[i + 1], extend(layers[i][j].first, c));
                if (t >= 0 && good[i + 1][static_cast<std::size_t>(t)]) good[i][j] = 1;
            }
        bytes += good[i].size();
    }
    bytes += peakMap * (sizeof(PrefixState) + sizeof(void*) * 2 + 8) + clueCounts.size() * 24;
    if (stats) stats->largestWorkingBytes = std::max(stats->largestWorkingBytes, bytes);
    if (!good[0][0]) return std::nullopt;

    // The first colouring, in order, that reaches such a clue.
    std::vector<SlotPossibilities> chosen;
    chosen.reserve(static_cast<std::size_t>(R));
    PrefixState s = EMPTY_PREFIX;
    for (int i = 0; i < R; ++i)
        for (int c = 0; c < COLORS; ++c) {
            if (!column[i].allows(c)) continue;
            const PrefixState t = extend(s, c);
            const auto at = find(layers[i + 1], t);
            if (at >= 0 && good[i + 1][static_cast<std::size_t>(at)]) {
                chosen.push_back(SlotPossibilities::fixedTo(c));
                s = t;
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
