/*
 * Builds the dialog text from a chest's drop names, looking up each drop's record and asking a
 * supplied function for the item names of a rarity. Taking that function as a parameter keeps
 * build independent of the catalogue; lootOf makes one from it.
 */
#include "screens/ChestContentText.h"

#include "data/CustomisationSO.h"

ChestContentText::ItemsOfRarity ChestContentText::lootOf(const CustomisationSO& catalogue) {
    // The catalogue is captured by reference, so it must outlive the returned function.
    return [&catalogue](Constants_quilmar::RARITY rarity) {
        std::vector<std::string> names;
        for (const CustomisationSO::CommonItemClass& item : catalogue.getAllListOfItems(rarity)) names.push_back(item.name);
        return names;
    };
}

std::string ChestContentText::build(const ChestSO& chests, int index, const ItemsOfRarity& itemsOfRarity,
                                    const Text& text) {
    if (index < 0 || index >= static_cast<int>(chests.listOfChests.size())) return {};
    std::string out;
    int number = 0;
    for (const std::string& name : chests.listOfChests[static_cast<std::size_t>(index)].dropElement) {
        out += "\n" + std::to_string(++number) + ".";
        const ChestSO::dropClass* drop = chests.findDrop(name);
        if (!drop) continue;
        for (const ChestSO::RarityPercent& weight : drop->rarityPercent) {
            out += "\n" + std::to_string(weight.percent) + "% : ";
            if (!itemsOfRarity) continue;
            // A 60 % weight with items A and B gives "60% : A, B, "; without a text function the
            // raw keys are shown.
            for (const std::string& item : itemsOfRarity(weight.rarity)) out += (text ? text(item) : item) + ", ";
        }
    }
    return out;
}
