#include "board/Game.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/ui/InputField.h"

void Game::discardSavedMadnessRun() {
    if (SaveManager::Instance) SaveManager::Instance->discardQuitGame();
}

void Game::backUpMadnessRun() {
    if (SaveManager::Instance)
        SaveManager::Instance->DoAMadnessSavebackUp();
    else
        engine::Log::error("no save manager: the madness run is not backed up");
}

void Game::rememberThatlevelCode(const std::string& alias) {
    if (!SaveManager::Instance) {
        engine::Log::error("no save manager: level code '" + alias + "' is not remembered");
        return;
    }
    SaveManager::Instance->saveMemory(levelCodeText ? levelCodeText->text() : std::string(), alias);
}
