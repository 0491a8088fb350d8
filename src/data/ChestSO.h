#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"

namespace engine {
class RandomSource;
}

// The chest table: a chest type is its index in listOfChests (and in the
// profile's chest counts); each chest draws once per drop record it names.
// Pictures are named by their asset path.
struct ChestSO {
    struct RarityPercent {
        Constants_quilmar::RARITY rarity = Constants_quilmar::COMMON;
        int percent = 0;  // a weight: the record's weights need not add up to 100
    };

    struct dropClass {
        std::string name;
        std::vector<RarityPercent> rarityPercent;
    };

    struct ChestClass {
        std::string name;
        std::vector<std::string> dropElement;  // names of drop records, one draw each
        std::string openSprite;
        std::string closeSprite;
    };

    // The chest types the game hands out: the level rises, galleries, fresco,
    // weekly painting and achievements (0), the rarer rises and gallery ends
    // (1), the rewarded ad (2), the story reward (3) and madness runs (4, 5).
    static constexpr int STORY_CHEST = 3;
    static constexpr int GIVEN_TYPES[] = {0, 1, 2, STORY_CHEST, 4, 5};
    // The length of the profile's chest counts.
    static constexpr int CHEST_TYPES = 9;

    std::vector<ChestClass> listOfChests;
    std::vector<dropClass> listOfDrops;

    // The first drop record of that name, or null.
    const dropClass* findDrop(const std::string& name) const {
        for (const dropClass& drop : listOfDrops)
            if (drop.name == name) return &drop;
        return nullptr;
    }
    // The first drop record of that name; the first record of the table when
    // none is (null only for a table without drop records).
    const dropClass* getDropClass(const std::string& name) const;
    // One weighted draw over the record's weights, in record order. None when
    // the record has no weight or they add up to less than 1 (the table's
    // loading refuses such a record; a table built otherwise draws nothing there).
    static std::optional<Constants_quilmar::RARITY> getRarity(const dropClass& drop, engine::RandomSource& random);
    static std::optional<Constants_quilmar::RARITY> getRarity(const dropClass& drop);
    // One draw per drop element of the chest, in order; a draw without a result is left out.
    std::vector<Constants_quilmar::RARITY> getRarities(const ChestClass& chest, engine::RandomSource& random) const;
    std::vector<Constants_quilmar::RARITY> getRarities(const ChestClass& chest) const;
    // The chest's type: its index in listOfChests, -1 for a record not in it.
    int getChestId(const ChestClass& chest) const;
    // The record of a type, or null for a type the table lacks.
    const ChestClass* chestOfType(int type) const;

    // Why a drop record cannot be drawn from (no weight, a negative one, a
    // sum below 1); empty for a sound record.
    static std::string dropProblem(const dropClass& drop);
};
