/*
 * Picks a theme by name and a colour by role, with a fallback in each lookup so that callers need
 * no null check.
 */
#include "data/ThemesSO.h"

#include "platform/core/Log.h"

engine::Color ThemesSO::ThemeStruct::colorOf(Constants_quilmar::THEME_COLOR role) const {
    switch (role) {
        case Constants_quilmar::LIGHT_COLOR: return lightColor;
        case Constants_quilmar::DARK_COLOR: return darkColor;
        case Constants_quilmar::BUTTON_COLOR: return buttonColor;
        case Constants_quilmar::CATAVATAR_BACKGROUND_COLOR: return catavatarBackgroundColor;
        case Constants_quilmar::COMPLETION_COLOR: return completionColor;
    }
    // Reached when role matches none of the cases above.
    return lightColor;
}

ThemesSO::ThemeStruct ThemesSO::getThemeStruct(const std::string& name) const {
    for (const ThemeStruct& theme : listOfThemes)
        if (theme.name == name) return theme;
    // This test must come before front(), which is undefined on an empty vector.
    if (listOfThemes.empty()) {
        engine::Log::error("theme table is empty; using a default theme for " + name);
        return ThemeStruct{};
    }
    return listOfThemes.front();
}
