/*
 * Stores the unfinished level in the profile and reads it back, so that the player can continue it
 * later. saveCurrentBoard fills the record when a level is left or the application quits, and
 * continueLevel hands it out as a plain copy for the board. Without a profile, nothing is stored
 * and the readers give default values.
 */
#include "board/Board.h"
#include "board/Game.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"

void Game::saveCurrentBoard() {
    PlayerInfo* p = profile();
    if (!p) return;
    // A finished level must not be offered again, so the record is emptied instead of filled.
    if (gameIsOver) {
        p->resetContinueLevel();
        return;
    }
    const PaintingStructClass* painting = currentPaintingStruct();
    const PaintingsSO* database = currentPaintingSO();
    const Board* b = board.get();
    // The time loses its fraction: 83.7 seconds are stored as 83. A generated level has no
    // painting and is stored with painting id 0 in the basic group.
    p->setContinueLevel(currentLevelStruct.id, painting ? painting->id : 0, b ? b->getSlotsInStrings() : std::string(),
                        static_cast<int>(timeFromStartValue),
                        database ? database->getPaintingGroup() : Constants_quilmar::BASIC_PAINTING,
                        b ? b->CoinsCatchedInOneGame() : 0);
}

void Game::onApplicationQuit() {
    // A finished level has nothing left to keep; a madness turn is never stored.
    if (gameIsOver || IsRandomPro() || currentLevelStruct.slots.empty()) return;
    saveCurrentBoard();
    // quitGame saves the data itself after saveCurrentBoard; on this path it has to be done here.
    DataContext::current().save();
}

bool Game::HasAContinueLevel() const {
    const PlayerInfo* p = profile();
    return p && p->continueLevelSaveData.HasAContinueLevel();
}

BoardPlayerData::ContinueLevel Game::continueLevel() const {
    ContinueLevel level;
    const PlayerInfo* p = profile();
    if (!p) return level;
    const ContinueLevelSaveData& stored = p->continueLevelSaveData;
    level.continueLevelId = stored.continueLevelId;
    level.continueLevelSlots = stored.continueLevelSlots;
    level.continueLevelTime = stored.continueLevelTime;
    level.continueLevelBackgroundIndex = stored.continueLevelBackgroundIndex;
    level.continueLevelCoins = stored.continueLevelCoins;
    const PaintingsSO* group =
        ContentManager::instance ? ContentManager::instance->getPaintingSO(stored.continueLevelPaintingGroup) : nullptr;
    // The test on group matters: with no group found and no current painting list, two null
    // pointers would compare equal.
    level.paintingDatabaseIsCurrent = group && group == currentPaintingSO();
    return level;
}

void Game::resetContinueLevel() {
    if (PlayerInfo* p = profile()) p->resetContinueLevel();
}

bool Game::colorBlind() const { return profile() && profile()->colorBlind; }

std::int32_t Game::tutoState() const { return profile() ? profile()->tutoState : 0; }

std::int32_t Game::backgroundIndex() const { return settings() ? settings()->backgroundIndex : 0; }
