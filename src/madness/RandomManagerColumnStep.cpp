// The column step: among the colourings a column's cells still allow, the
// first one whose column clue no other colouring shares.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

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

}  // namespace

std::optional<std::vector<RandomManager::SlotPossibilities>> RandomManager::getSinglePossibilities(
    std::span<const SlotPossibilities> column, const CancellationToken& token, GenerationStats* stats) {
    const int R = static_cast<int>(column.size());
    if (R == 0 || R > MAX_SIDE) return std::nullopt;
    const std::uint64_t candidates = candidateCount(column);
    if (stats) stats->largestCandidateCount = std::max(stats->largestCandidateCount, candidates);
    if (candidates == 0) return std::nullopt;
    token.throwIfCancellationRequested();

    // The first colouring in order gives every cell the lowest colour it
    // allows, and no other colouring shares its clue: one that did would have
    // the same count of each colour, so the same sum of colour numbers, with
    // no cell lower; it would be the same colouring. So that first colouring
    // is always the one chosen, and nothing else needs counting.
    std::vector<SlotPossibilities> chosen;
    chosen.reserve(static_cast<std::size_t>(R));
    for (const SlotPossibilities& cell : column) chosen.push_back(SlotPossibilities::fixedTo(std::countr_zero(cell.mask())));
    if (stats) stats->largestWorkingBytes = std::max(stats->largestWorkingBytes, chosen.capacity() * sizeof(SlotPossibilities));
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
