// The catalogue's rows from a spreadsheet.
#include "data/CustomisationSO.h"
#include "data/SheetDataAsset.h"

// Overwrites the fields every catalogue kind shares, whether the entry is new or already there. It
// leaves type alone, so each importer sets type itself after this call.
void CustomisationSO::FillCommonDataFromWeb(const engine::JsonRow& row, CommonItemClass& item) {
    item.name = SheetDataAsset::getStringValue("Name", row);
    item.price = SheetDataAsset::getIntValue("Price", row);
    item.rarity = Constants_quilmar::getRarity(SheetDataAsset::getStringValue("Rarity", row));
    item.availableInShop = SheetDataAsset::getBoolValue("AvailableInShop", row);
    item.levelUnlocked = SheetDataAsset::getIntValue("LevelUnlock", row);
    item.quantity = SheetDataAsset::getIntValue("Quantity", row);
    item.lootable = SheetDataAsset::getBoolValue("Lootable", row);
    item.id = SheetDataAsset::getIntValue("ID", row);
    item.hidden = SheetDataAsset::getBoolValue("Hidden", row);
}

void CustomisationSO::InitDataFromWeb(const std::vector<engine::JsonRow>& rows, std::vector<CommonItemClass>& list,
                                      Constants_quilmar::ITEM_TYPE kind) {
    for (const engine::JsonRow& row : rows) {
        const std::string* name = row.find("Name");
        // A row without a "Name" cell is skipped, since the name is the key that ties a row to its
        // entry.
        if (!name) continue;
        CommonItemClass* item = nullptr;
        for (CommonItemClass& existing : list)
            if (existing.name == *name) {
                item = &existing;
                break;
            }
        // emplace_back can move the whole list, so pointers taken into it earlier may dangle; the
        // search above starts afresh for each row. A second row with the same name updates the
        // entry the first one made, and entries the sheet does not mention stay as they were.
        if (!item) item = &list.emplace_back();
        FillCommonDataFromWeb(row, *item);
        item->type = kind;
    }
}

void CustomisationSO::InitCatsDataFromWeb(const std::vector<engine::JsonRow>& rows) {
    for (const engine::JsonRow& row : rows) {
        const std::string* name = row.find("Name");
        if (!name) continue;
        // Passing true matters: without it an unknown name would yield the first cat, and this row
        // would overwrite it. It also guarantees a non-null result to dereference.
        CatClass& cat = *getCatClass(*name, true);
        FillCommonDataFromWeb(row, cat);
        cat.type = Constants_quilmar::Cats;
    }
}

void CustomisationSO::InitAnimationsDataFromWeb(const std::vector<engine::JsonRow>& rows) {
    for (const engine::JsonRow& row : rows) {
        const std::string* name = row.find("Name");
        if (!name) continue;
        // The look-up adds an entry when the name is new, so the reference is always to the
        // animation of that name.
        AnimationsClass& animation = getAnimationClass(*name);
        FillCommonDataFromWeb(row, animation);
        animation.type = Constants_quilmar::Animations;
    }
}
