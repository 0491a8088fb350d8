#pragma once

#include "board/BoardProfile.h"

class LocalInfo;
class PlayerInfo;

// The board's view of the save manager's profile and settings.
class SavedBoardProfile : public BoardProfile {
public:
    SavedBoardProfile(PlayerInfo& player, LocalInfo& settings) : player(player), settings(settings) {}

    // The remote configuration's event number (ItemManager::assetVersionNumber),
    // written when the configuration arrives.
    std::int32_t assetVersionNumber = 0;

    std::int32_t randomTurn() const override;
    bool isRandomProTraining() const override;
    int getMagicPaintBrushNumber() const override;
    // Never below zero.
    void useOneMagicPaintBrushNumber() override;
    void AddCoins(int amount, bool light) override;
    void addGoldenTileHit() override;
    bool hideCoinHint() const override;
    bool showPaintingGrid() const override;
    void storeBackgroundIndex(std::int32_t index) override;
    std::int32_t seasonalEventNumber() const override { return assetVersionNumber; }

private:
    PlayerInfo& player;
    LocalInfo& settings;
};
