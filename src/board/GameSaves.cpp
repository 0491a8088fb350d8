/*
 * Passes the madness run's backup and the remembered level codes to the save manager, and copes
 * with its absence.
 */
#include "board/Game.h"
#include "data/SaveManager.h"
#include "data/SideFileEntries.h"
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

// Returns whether the code is kept, not whether it was added now. The comparison ignores the
// alias, so a code stored under another name also gives true; an empty code matches no entry.
bool Game::rememberThatlevelCode(const std::string& alias) {
    if (!SaveManager::Instance) {
        engine::Log::error("no save manager: level code '" + alias + "' is not remembered");
        return false;
    }
    const std::string code = levelCodeText ? levelCodeText->text() : std::string();
    if (SaveManager::Instance->saveMemory(code, alias)) return true;
    // A code kept before is kept all the same: the heart may say so.
    for (const std::string& entry : SaveManager::Instance->loadMemory())
        if (!code.empty() && side_file_entries::codeOf(entry) == code) return true;
    return false;
}
