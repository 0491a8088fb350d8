#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board/Constants_quilmar.h"
#include "platform/formats/JsonRowMapper.h"

namespace engine {
class RandomSource;
}

// The item catalogue: every cat, hat, collar, box, glasses, theme, food and
// currency item the player can own. Pictures are named by their asset path.
// Its rows can come from a spreadsheet (the row readers of SheetDataAsset).
struct CustomisationSO {
    struct CommonItemClass {
        std::string name;  // unique across the kinds; also the text key of the display name
        bool availableInShop = false;
        int levelUnlocked = 0;
        int price = 0;  // before the refund rule
        Constants_quilmar::RARITY rarity = Constants_quilmar::COMMON;
        int quantity = 0;
        std::string sprite;
        Constants_quilmar::ITEM_TYPE type = Constants_quilmar::Hats;
        bool lootable = false;
        int id = 0;  // index into the profile's owned array of its kind (food: 0..8)
        bool hidden = false;
    };

    struct CatClass : CommonItemClass {
        std::string cat, ear_l, ear_r, nose, body, paw_l, paw_r;
    };

    struct AnimationsClass : CommonItemClass {
        std::string animation;
    };

    std::vector<CommonItemClass> listOfHats;
    std::vector<CommonItemClass> listOfCollars;
    std::vector<AnimationsClass> listOfAnimations;
    std::vector<CommonItemClass> listOfCoins;
    std::vector<CommonItemClass> listOfMagicBrushes;
    std::vector<CommonItemClass> listOfFood;
    std::vector<CommonItemClass> listOfThemes;
    std::vector<CatClass> listOfCats;
    std::vector<CommonItemClass> listOfBoxes;
    std::vector<CommonItemClass> listOfGlasses;
    std::vector<CommonItemClass> listOfTickets;

    // The item of that name among hats, collars, boxes, themes, glasses, cats
    // and food; null when there is none. Coins, brushes, tickets and
    // animations are not looked up by name.
    const CommonItemClass* getItem(const std::string& name) const;
    // The first item of that name in the list of the kind, else the list's
    // first item; null only when that list is empty.
    const CommonItemClass* getItem(Constants_quilmar::ITEM_TYPE kind, const std::string& name) const;
    // The first cat of that name, else the first cat (null when there are no cats).
    const CatClass* getCatClass(const std::string& name) const;
    // The first cat of that name; when there is none, with `create` a new empty
    // cat appended to the list, without it the first cat (null: no cats).
    CatClass* getCatClass(const std::string& name, bool create);
    // The first animation of that name, or a new empty one appended to the list.
    AnimationsClass& getAnimationClass(const std::string& name);
    // The first item of that name in hats, collars, boxes, themes, glasses,
    // cats, then food; null when none.
    const CommonItemClass* getItemforDezOva(const std::string& name) const;
    // The first food item of that id; null when none.
    const CommonItemClass* getFood(int id) const;

    // --- Ids. An item's id indexes the profile's owned array of its kind.
    static int getCatId(const CommonItemClass& item) { return item.id; }
    static int getHatId(const CommonItemClass& item) { return item.id; }
    static int getCollarId(const CommonItemClass& item) { return item.id; }
    static int getThemeId(const CommonItemClass& item) { return item.id; }
    static int getBoxId(const CommonItemClass& item) { return item.id; }
    static int getGlassesId(const CommonItemClass& item) { return item.id; }
    static int getFoodId(const CommonItemClass& item) { return item.id; }
    // By name: the id of the first item of that name in the kind's list, else
    // of the list's first item; 0 when the list is empty.
    int getCatId(const std::string& name) const;
    int getHatId(const std::string& name) const;
    int getCollarId(const std::string& name) const;
    int getThemeId(const std::string& name) const;
    int getBoxId(const std::string& name) const;
    int getGlassesId(const std::string& name) const;

    // --- Loot. Only lootable items of the rarity; for SEASON only those whose
    // name holds "_" + the current season + "_" (LocalInfo::currentSeason).
    std::vector<CommonItemClass> getListOfItems(Constants_quilmar::RARITY rarity,
                                                const std::vector<CommonItemClass>& list) const;
    std::vector<CatClass> getListOfCats(Constants_quilmar::RARITY rarity) const;
    // From hats, collars, coins, magic brushes, food, themes, glasses, boxes,
    // cats and tickets, in this order.
    std::vector<CommonItemClass> getAllListOfItems(Constants_quilmar::RARITY rarity) const;
    // getAllListOfItems shuffled, then its first min(count, size) items.
    std::vector<CommonItemClass> getRandomItems(Constants_quilmar::RARITY rarity, int count) const;
    std::vector<CommonItemClass> getRandomItems(Constants_quilmar::RARITY rarity, int count,
                                                engine::RandomSource& random) const;

    // --- Row import from a spreadsheet. Each row updates the item of its
    // "Name" (or appends one) and sets its kind; a row without "Name" is
    // skipped. Pictures stay as they are (a new item has none).
    void InitDataFromWeb(const std::vector<engine::JsonRow>& rows, std::vector<CommonItemClass>& list,
                         Constants_quilmar::ITEM_TYPE kind);
    void InitCatsDataFromWeb(const std::vector<engine::JsonRow>& rows);
    void InitAnimationsDataFromWeb(const std::vector<engine::JsonRow>& rows);
    static void FillCommonDataFromWeb(const engine::JsonRow& row, CommonItemClass& item);

private:
    // Name to item, rebuilt when it lacks a name or when a list has moved or
    // changed size since it was built, so it never hands out a stale item.
    struct Fingerprint {
        std::vector<const void*> data;
        std::vector<std::size_t> sizes;
        bool operator==(const Fingerprint&) const = default;
    };
    Fingerprint fingerprint() const;
    void buildItemDictionary() const;

    mutable std::unordered_map<std::string, const CommonItemClass*> ItemDictionary;
    mutable Fingerprint dictionaryFingerprint;
};
