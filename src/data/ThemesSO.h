#pragma once

#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "platform/core/Math.h"

// The colour themes. Pictures are named by their asset path.
struct ThemesSO {
    struct ThemeStruct {
        std::string name;  // the name of the catalogue theme it dresses
        int id = 0;
        engine::Color lightColor;
        engine::Color darkColor;
        engine::Color buttonColor;
        std::string headerSprite;
        std::string frameSprite;
        int price = 0;
        engine::Color catavatarBackgroundColor;
        engine::Color completionColor;
        std::string labelSprite;

        engine::Color colorOf(Constants_quilmar::THEME_COLOR role) const;
    };

    std::vector<ThemeStruct> listOfThemes;

    // A copy of the first theme of that name, else of the first theme; an
    // empty table gives a default theme (and says so in the log).
    ThemeStruct getThemeStruct(const std::string& name) const;
};
