#pragma once

#include <string>
#include <vector>

#include "board/Constants_quilmar.h"

// The chest table: a chest type is its index in listOfChests (and in the
// profile's chest counts); each chest draws once per drop record it names.
// Pictures are named by their asset path.
struct ChestSO {
    struct RarityPercent {
        Constants_quilmar::RARITY rarity = Constants_quilmar::COMMON;
        int percent = 0;
    };

    struct DropRecord {
        std::string name;
        std::vector<RarityPercent> rarityPercent;
    };

    struct Chest {
        std::string name;
        std::vector<std::string> dropElement;  // names of drop records, one draw each
        std::string openSprite;
        std::string closeSprite;
    };

    std::vector<Chest> listOfChests;
    std::vector<DropRecord> listOfDrops;

    // The first drop record of that name, or null.
    const DropRecord* findDrop(const std::string& name) const {
        for (const DropRecord& drop : listOfDrops)
            if (drop.name == name) return &drop;
        return nullptr;
    }
};
