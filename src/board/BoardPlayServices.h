#pragma once

#include "board/BoardLevelPlay.h"
#include "board/BoardProfile.h"
#include "board/BoardReactions.h"

namespace engine {
class RandomSource;
}

// The board's neighbours for play beyond the build and the checks, set when
// the scene is wired. A neighbour left unset is not called; without a random
// source the board draws from its own clock-seeded one.
struct BoardPlayServices {
    BoardLevelPlay* level = nullptr;       // Game::instance
    BoardProfile* profile = nullptr;       // the profile and settings
    BoardReactions* reactions = nullptr;   // CatAvatar::Instance and PopupManager::instance
    engine::RandomSource* random = nullptr;
};
