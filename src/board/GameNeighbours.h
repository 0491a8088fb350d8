#pragma once

#include "board/GameBoardTools.h"
#include "board/GameMadness.h"
#include "board/GameOnline.h"
#include "board/GamePopups.h"
#include "board/GameScreens.h"
#include "board/GameSoundPlayer.h"

namespace engine {
class Storage;
}

// The level controller's neighbours, set when the scene is wired. A
// neighbour left unset is simply not called.
struct GameNeighbours {
    GameScreens* screens = nullptr;      // ScreensManager::instance with its top header
    GamePopups* popups = nullptr;        // PopupManager::instance
    GameSoundPlayer* sound = nullptr;    // SoundManager::Instance
    GameMadness* madness = nullptr;      // Game::randomScreen
    GameOnline* online = nullptr;        // AuthenticationManager::Instance
    GameBoardTools* tools = nullptr;     // the board's tools, effects and buttons
    engine::Storage* storage = nullptr;  // the persistent data folder (weekly heat maps)
};
