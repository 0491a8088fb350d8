#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "data/ChestSO.h"

struct CustomisationSO;

// The text of the chest-content dialog: per drop of the chest its number,
// then per rarity weight of the drop a line with the percent and the names
// of every item a chest can give at that rarity, each followed by ", ".
// A drop without a record lists only its number; an index outside the
// table gives an empty text.
struct ChestContentText {
    // The names' text keys of the lootable items of a rarity, in catalogue order.
    using ItemsOfRarity = std::function<std::vector<std::string>(Constants_quilmar::RARITY)>;
    using Text = std::function<std::string(const std::string&)>;

    // The names of the catalogue's loot candidates of a rarity (getAllListOfItems).
    static ItemsOfRarity lootOf(const CustomisationSO& catalogue);

    static std::string build(const ChestSO& chests, int index, const ItemsOfRarity& itemsOfRarity, const Text& text);
};
