/*
 * Turns a chest into the rarities it gives: each name in the chest is resolved to a drop record,
 * and one weighted random draw on that record yields a rarity. The overloads without a random
 * source use the one of the current data context. Chest types are plain positions in the table, so
 * reordering listOfChests changes what a stored type number means.
 */
#include "data/ChestSO.h"

#include <cstdint>

#include "data/DataContext.h"
#include "platform/core/Log.h"
#include "screens/TextUtilsBV.h"

const ChestSO::dropClass* ChestSO::getDropClass(const std::string& name) const {
    // A name that matches no record falls through to the first one without a log entry, so a
    // misspelt name still gives a draw.
    if (const dropClass* drop = findDrop(name)) return drop;
    return listOfDrops.empty() ? nullptr : &listOfDrops.front();
}

std::optional<Constants_quilmar::RARITY> ChestSO::getRarity(const dropClass& drop, engine::RandomSource& random) {
    // The weights keep the order of rarityPercent, so the drawn index is also the index of the
    // share.
    std::vector<int> weights;
    weights.reserve(drop.rarityPercent.size());
    for (const RarityPercent& share : drop.rarityPercent) weights.push_back(share.percent);
    const int index = TextUtilsBV::getRandomIndex(weights, random);
    if (index < 0 || index >= static_cast<int>(drop.rarityPercent.size())) {
        engine::Log::error("the drop record '" + drop.name + "' has no weight to draw from: the draw gives nothing");
        return std::nullopt;
    }
    return drop.rarityPercent[static_cast<std::size_t>(index)].rarity;
}

std::optional<Constants_quilmar::RARITY> ChestSO::getRarity(const dropClass& drop) {
    return getRarity(drop, DataContext::current().randomSource());
}

std::vector<Constants_quilmar::RARITY> ChestSO::getRarities(const ChestClass& chest, engine::RandomSource& random) const {
    std::vector<Constants_quilmar::RARITY> rarities;
    for (const std::string& name : chest.dropElement) {
        const dropClass* drop = getDropClass(name);
        if (!drop) {
            engine::Log::error("the chest '" + chest.name + "' draws from a table without drop records");
            continue;
        }
        if (const auto rarity = getRarity(*drop, random)) rarities.push_back(*rarity);
    }
    return rarities;
}

std::vector<Constants_quilmar::RARITY> ChestSO::getRarities(const ChestClass& chest) const {
    return getRarities(chest, DataContext::current().randomSource());
}

int ChestSO::getChestId(const ChestClass& chest) const {
    // Compares addresses, not contents: a copy of a chest gives -1 even when its fields are equal.
    for (std::size_t i = 0; i < listOfChests.size(); ++i)
        if (&listOfChests[i] == &chest) return static_cast<int>(i);
    return -1;
}

const ChestSO::ChestClass* ChestSO::chestOfType(int type) const {
    if (type < 0 || type >= static_cast<int>(listOfChests.size())) return nullptr;
    return &listOfChests[static_cast<std::size_t>(type)];
}

std::string ChestSO::dropProblem(const dropClass& drop) {
    if (drop.rarityPercent.empty()) return "it has no weight";
    // Summed in 64 bits, so large int weights cannot overflow the total.
    std::int64_t sum = 0;
    for (const RarityPercent& share : drop.rarityPercent) {
        if (share.percent < 0) return "it has the negative weight " + std::to_string(share.percent);
        sum += share.percent;
    }
    // Single zero weights pass as long as the total is positive: 0 and 5 are accepted, 0 and 0 are
    // not.
    if (sum < 1) return "its weights add up to " + std::to_string(sum);
    return {};
}
