#pragma once

#include <filesystem>

class AdManager;
class CookieHandler;
class TitleScreen;
class UiBuild;
namespace engine {
class GameObject;
}

// The ads' part of the scene: the ad manager on the built-in ad service (the
// game's own promotion panels, listed in "promotions.json" of the assets),
// the privacy panel the title shows until it is answered, and the title's
// chest-ad button.
struct AdsSceneParts {
    static constexpr const char* PROMOTIONS = "promotions.json";

    UiBuild& ui;
    engine::GameObject& managers;
    engine::GameObject& canvas;
    engine::GameObject& titleScreen;
    TitleScreen& title;
    std::filesystem::path assets;

    struct Built {
        AdManager* ads = nullptr;
        CookieHandler* privacy = nullptr;
    };
    static Built build(const AdsSceneParts& parts);
};
