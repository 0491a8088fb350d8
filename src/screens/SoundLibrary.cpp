/*
 * Builds the SoundManager's effect table from a fixed list of recipes and loads the clips it
 * names. A recipe's position becomes its sound id, and SoundManager looks effects up by that same
 * position, so the list, the enum and the finished table must stay in step. The music loops bypass
 * the table and go straight into the manager's clip fields.
 */
#include "screens/SoundLibrary.h"

#include <array>
#include <string>

namespace {

struct Recipe {
    const char* name;
    float pitchMin;
    float pitchMax;
    float volume;
};

// In SOUND_ID order. Quick repeated effects vary their pitch a little so a
// run of them does not sound mechanical.
constexpr std::array<Recipe, 22> kRecipes{{
    {"clic", 1, 1, 0.8f},
    {"erase", 1, 1, 0.7f},
    {"increment", 0.95f, 1.05f, 0.5f},
    {"jingle", 1, 1, 0.9f},
    {"magic_paint", 1, 1, 0.8f},
    {"paint_over", 0.9f, 1.1f, 0.7f},
    {"plitch", 0.9f, 1.1f, 0.8f},
    {"select_color", 1, 1, 0.7f},
    {"star", 1, 1, 0.9f},
    {"error", 1, 1, 0.8f},
    {"golden_appear", 1, 1, 0.8f},
    {"golden_disappear", 1, 1, 0.8f},
    {"coin_drop", 0.95f, 1.05f, 0.7f},
    {"open_chest", 1, 1, 0.9f},
    {"pop", 0.9f, 1.1f, 0.7f},
    {"explosion", 1, 1, 0.9f},
    {"eat", 1, 1, 0.8f},
    {"jingle_item", 1, 1, 0.9f},
    {"jingle_popup_reward", 1, 1, 0.9f},
    {"jingle_equip", 1, 1, 0.9f},
    {"increment_gold", 0.95f, 1.05f, 0.5f},
    {"notif", 1, 1, 0.8f},
}};

// Gives a path without extension: "coin_drop" becomes "sounds/coin_drop".
std::string fileName(const char* name) { return std::string(SoundLibrary::FOLDER) + "/" + name; }

}  // namespace

std::vector<SoundManager::SOUND_ELEMENTS> SoundLibrary::effects(const std::filesystem::path& assetsRoot) {
    std::vector<SoundManager::SOUND_ELEMENTS> table;
    table.reserve(kRecipes.size());
    // The index doubles as the id: "coin_drop" at position 12 becomes the effect with id 12.
    // Inserting a recipe in the middle would shift the ids after it.
    for (std::size_t k = 0; k < kRecipes.size(); ++k) {
        const Recipe& recipe = kRecipes[k];
        SoundManager::SOUND_ELEMENTS entry;
        entry.Name = recipe.name;
        entry.soundId = static_cast<SoundManager::SOUND_ID>(k);
        entry.audioClip = engine::AudioClip::load(assetsRoot, fileName(recipe.name));
        entry.pitchMin = recipe.pitchMin;
        entry.pitchMax = recipe.pitchMax;
        entry.volume = recipe.volume;
        table.push_back(std::move(entry));
    }
    return table;
}

// Replaces the manager's whole table, so entries set earlier are dropped.
void SoundLibrary::fill(SoundManager& manager, const std::filesystem::path& assetsRoot) {
    manager.soundElements = effects(assetsRoot);
    manager.musicMenuClip = engine::AudioClip::load(assetsRoot, fileName(MENU_MUSIC));
    manager.madnessFrenzyTimeClip = engine::AudioClip::load(assetsRoot, fileName(FRENZY_MUSIC));
}
