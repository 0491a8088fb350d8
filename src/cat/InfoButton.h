#pragma once

#include <optional>
#include <string>

#include "data/ChestSO.h"
#include "platform/core/Component.h"

// The info button inside a chest widget: the cat speaks the drop rates of
// the widget's chest, for 5 s, in words the table gives (not localised).
class InfoButton : public engine::Component {
public:
    // The table; none: the content manager's.
    const ChestSO* table = nullptr;

    void displayInfoAboutFirstChest();

    // "<percent>% of <RARITY>\n" per weight of each drop record the chest
    // names, "and \n" between records. None when a name matches no record
    // (logged): the cat then says nothing.
    static std::optional<std::string> dropRateText(const ChestSO& table, const ChestSO::ChestClass& chest);
};
