#pragma once

#include <filesystem>
#include <vector>

#include "screens/SoundManager.h"

// The game's own sounds, read from "<assets>/sounds/<name>.wav": the effect
// table in SOUND_ID order (name = the id's name in lower case, "coin_drop")
// and the two music loops. A missing file leaves its entry silent, logged.
class SoundLibrary {
public:
    static constexpr const char* FOLDER = "sounds";
    static constexpr const char* MENU_MUSIC = "music_menu";
    static constexpr const char* FRENZY_MUSIC = "music_frenzy";

    static std::vector<SoundManager::SOUND_ELEMENTS> effects(const std::filesystem::path& assetsRoot);
    // The effect table and both music clips, into the manager.
    static void fill(SoundManager& manager, const std::filesystem::path& assetsRoot);

    SoundLibrary() = delete;
};
