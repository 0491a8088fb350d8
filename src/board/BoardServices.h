#pragma once

#include "board/BoardCatAvatar.h"
#include "board/BoardDisplay.h"
#include "board/BoardLevelController.h"
#include "board/BoardPlayerData.h"
#include "board/BoardScreens.h"
#include "board/BoardSoundPlayer.h"

// The board's neighbours, set when the scene is wired. A neighbour left
// unset is simply not called.
struct BoardServices {
    BoardLevelController* game = nullptr;  // Game::instance
    BoardSoundPlayer* sound = nullptr;     // SoundManager::Instance
    BoardCatAvatar* cat = nullptr;         // CatAvatar::Instance (the cat is a BoardCatAvatar)
    BoardPlayerData* playerData = nullptr; // the save manager's profile and settings
    BoardScreens* screens = nullptr;       // screen switcher, top header, camera
    BoardDisplay* display = nullptr;       // BoardUI and the pencils
};
