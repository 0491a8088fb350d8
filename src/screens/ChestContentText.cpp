#include "screens/ChestContentText.h"

#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"

ChestContentText::ItemsOfRarity ChestContentText::lootOf(const CustomisationSO& catalogue) {
    return [&catalogue](Constants_quilmar::RARITY rarity) {
        std::vector<std::string> names;
        const LocalInfo* settings = DataContext::current().localInfo;
        const std::string season = "_" + (settings ? settings->currentSeason : std::string("no_season")) + "_";
        auto add = [&](const auto& list) {
            for (const auto& item : list)
                if (item.lootable && item.rarity == rarity &&
                    (rarity != Constants_quilmar::SEASON || item.name.find(season) != std::string::npos))
                    names.push_back(item.name);
        };
        add(catalogue.listOfHats);
        add(catalogue.listOfCollars);
        add(catalogue.listOfCoins);
        add(catalogue.listOfMagicBrushes);
        add(catalogue.listOfFood);
        add(catalogue.listOfThemes);
        add(catalogue.listOfGlasses);
        add(catalogue.listOfBoxes);
        add(catalogue.listOfCats);
        add(catalogue.listOfTickets);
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
        const ChestSO::DropRecord* drop = chests.findDrop(name);
        if (!drop) continue;
        for (const ChestSO::RarityPercent& weight : drop->rarityPercent) {
            out += "\n" + std::to_string(weight.percent) + "% : ";
            if (!itemsOfRarity) continue;
            for (const std::string& item : itemsOfRarity(weight.rarity)) out += (text ? text(item) : item) + ", ";
        }
    }
    return out;
}
