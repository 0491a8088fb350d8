#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "board/Constants_quilmar.h"

// The item catalogue: every cat, hat, collar, box, glasses, theme, food and
// currency item the player can own. Pictures are named by their asset path.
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
