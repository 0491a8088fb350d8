/*
 * Turns the drop records of the enclosing chest into one text and has the cat speak it.
 * displayInfoAboutFirstChest finds the chest and the table, then dropRateText builds the words or
 * gives none.
 */
#include "cat/InfoButton.h"

#include "cat/CatAvatar.h"
#include "cat/Chest.h"
#include "data/ContentManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

std::optional<std::string> InfoButton::dropRateText(const ChestSO& table, const ChestSO::ChestClass& chest) {
    std::string text;
    for (std::size_t i = 0; i < chest.dropElement.size(); ++i) {
        const ChestSO::dropClass* drop = table.findDrop(chest.dropElement[i]);
        if (!drop) {
            engine::Log::error("the chest '" + chest.name + "' names the unknown drop '" + chest.dropElement[i] +
                               "': no drop rates to tell");
            return std::nullopt;
        }
        for (const ChestSO::RarityPercent& share : drop->rarityPercent)
            text += std::to_string(share.percent) + "% of " + std::string(Constants_quilmar::toString(share.rarity)) + "\n";
        // With two drop names the separator follows i = 0 (1 < 2) and not i = 1, so the text does
        // not end in it.
        if (i + 1 < chest.dropElement.size()) text += "and \n";
    }
    return text;
}

void InfoButton::displayInfoAboutFirstChest() {
    engine::GameObject* parent = gameObject().parent();
    Chest* chest = nullptr;
    // Climbs from the button's parent to the nearest object holding a Chest, so the button's depth
    // inside the widget does not matter.
    for (engine::GameObject* at = parent; at && !chest; at = at->parent()) chest = at->getComponent<Chest>();
    const ChestSO* chests = table;
    if (!chests)
        if (ContentManager* content = ContentManager::Instance()) chests = &content->chestSO;
    if (!chest || !chest->ChestClass() || !chests) return;
    const std::optional<std::string> text = dropRateText(*chests, *chest->ChestClass());
    if (text)
        if (CatAvatar* cat = CatAvatar::Instance) cat->Speak(*text, 5);
}
