/*
 * Passes the board's reads and writes on to the player profile and the settings, both held by
 * reference, so they must outlive this object.
 */
#include "board/SavedBoardProfile.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"

std::int32_t SavedBoardProfile::randomTurn() const { return player.randomTurn; }

bool SavedBoardProfile::isRandomProTraining() const { return player.isRandomProTraining; }

int SavedBoardProfile::getMagicPaintBrushNumber() const { return player.getMagicPaintBrushNumber(); }

void SavedBoardProfile::useOneMagicPaintBrushNumber() {
    // With none left the call does nothing.
    if (player.magicPaintBrushNumber > 0) player.useOneMagicPaintBrushNumber();
}

void SavedBoardProfile::AddCoins(int amount, bool light) { player.AddCoins(amount, light); }

void SavedBoardProfile::addGoldenTileHit() {
    ++player.goldenTilesHit;
    // The count is raised first, so the callback receives the new total; an unset callback is
    // skipped.
    if (const auto& progress = DataContext::current().events.achievementProgress)
        progress(player, Achievements::CHAPARDEUR, player.goldenTilesHit, true);
}

bool SavedBoardProfile::hideCoinHint() const { return settings.hideCoinHint; }

bool SavedBoardProfile::showPaintingGrid() const { return settings.showPaintingGrid; }

void SavedBoardProfile::storeBackgroundIndex(std::int32_t index) {
    settings.backgroundIndex = index;
    // Both copies are written together so that they stay equal.
    player.continueLevelSaveData.continueLevelBackgroundIndex = index;
}
