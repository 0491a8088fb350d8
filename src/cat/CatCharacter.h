#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/CustomisationSO.h"

// A story character: a complete look named by catalogue items. Made in the
// editor, where each piece is chosen by its picture and resolved to an item
// (Start and OnItemChanged); the game only reads the stored items.
// Pictures are named by their asset path.
struct CatCharacter {
    using Item = CustomisationSO::CommonItemClass;
    using CatItem = CustomisationSO::CatClass;

    std::string CatCharacterName;  // matched by the story ignoring case
    std::optional<CatItem> Cat;
    std::optional<Item> Hat, Glasses, Collar, Box, Theme;
    std::string ButtonSprite;
    // The pictures last resolved.
    std::string catSprite, hatSprite, glassesSprite, collarSprite, boxSprite, themeSprite;
    // Authoring pairs: the picture chosen, and the name of the item found for it.
    std::string CatName, CatSprite;
    std::string HatName, HatSprite;
    std::string GlassesName, GlassesSprite;
    std::string CollarName, CollarSprite;
    std::string BoxName, BoxSprite;
    std::string ThemeName, ThemeSprite;

    // The id of that piece's item; 0 when the piece is not set (which the
    // story avatars then show as the fallback item).
    int GetCatIndex() const { return Cat ? Cat->id : 0; }
    int GetHatIndex() const { return Hat ? Hat->id : 0; }
    int GetGlassesIndex() const { return Glasses ? Glasses->id : 0; }
    int GetCollarIndex() const { return Collar ? Collar->id : 0; }
    int GetBoxIndex() const { return Box ? Box->id : 0; }
    int GetThemeIndex() const { return Theme ? Theme->id : 0; }

    // Resolves, in the order cat, hat, glasses, collar, box, theme, every
    // piece whose chosen picture changed since it was last resolved, against
    // the game's catalogue and theme table. A picture no item has sets the
    // piece's name to "ERROR !!!" and logs "sprite not found".
    void Start();

    // The item of the list that has the picture, by the kind of the list's
    // first item: a cat by its head, hats, glasses, collars and boxes by
    // their picture, a theme through the theme whose frame is the picture.
    static std::optional<CatItem> OnItemChanged(const std::vector<CatItem>& list, const std::string& sprite);
    static std::optional<Item> OnItemChanged(const std::vector<Item>& list, const std::string& sprite);
};

// The story characters (ContentManager::catCharacterSO).
struct CatCharacterSO {
    std::vector<CatCharacter> listOfCatCharacters;
};
