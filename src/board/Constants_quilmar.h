#pragma once

#include <cstdint>

// The game's shared enumerations and fixed values, read by every subsystem.
struct Constants_quilmar {
    enum PAINTING_GROUP : std::int32_t {
        BASIC_PAINTING = 0,
        YEARS_PAINTING = 1,
        FRESCO_PAINTING = 2,
        BRIMSEL_PAINTING = 3,
        STORY_PAINTING = 4,
    };

    enum RARITY : std::int32_t {
        OWNED = 0,
        COMMON = 1,
        RARE = 2,
        EPIC = 3,
        CONSO = 4,
        BRUSH = 5,
        LEGENDARY = 6,
        MADNESS = 7,
        SEASON = 8,
        COINS = 9,
        TICKETS = 10,
    };

    enum ITEM_TYPE : std::int32_t {
        MagicBrushes = 0,
        Coins = 1,
        Food = 2,
        Cats = 3,
        Themes = 4,
        Collars = 5,
        Hats = 6,
        Animations = 7,
        Boxes = 8,
        Glasses = 9,
        Tickets = 10,
    };

    enum THEME_COLOR : std::int32_t {
        LIGHT_COLOR = 0,
        DARK_COLOR = 1,
        BUTTON_COLOR = 2,
        CATAVATAR_BACKGROUND_COLOR = 3,
        COMPLETION_COLOR = 4,
    };

    enum TUTO_STATE : std::int32_t {
        COLOR_SLOT = 1,
        COLOR_NUMBER = 2,
        GROUP = 3,
        UNLOCK_GALLERIE = 4,
        HYPOTHESIS = 5,
        MAGIC_BRUSH = 6,
    };

    // Digit of an empty cell in saved cell strings.
    static constexpr std::int32_t COLOR_EMPTY_INTEGER_FOR_SAVE = 9;
    static constexpr std::int32_t ACHIEVEMENTS_NUMBER = 20;
};
