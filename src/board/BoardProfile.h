#pragma once

#include <cstdint>

// What the board's coins, tools and layout read and write in the profile,
// the device settings and the remote configuration. SavedBoardProfile is the
// game's implementation over the save manager's records.
class BoardProfile {
public:
    virtual ~BoardProfile() = default;

    // --- profile
    virtual std::int32_t randomTurn() const = 0;
    virtual bool isRandomProTraining() const = 0;
    virtual int getMagicPaintBrushNumber() const = 0;
    virtual void useOneMagicPaintBrushNumber() = 0;
    virtual void AddCoins(int amount, bool light) = 0;
    // A coin, ingot, egg or chest paid out: the golden-tiles statistic grows
    // by one and the CHAPARDEUR achievement takes the new total (light, no save).
    virtual void addGoldenTileHit() = 0;

    // --- device settings
    virtual bool hideCoinHint() const = 0;
    virtual bool showPaintingGrid() const = 0;
    // The background chosen with the background button: kept in the settings
    // and in the level in progress (nothing is written to disk here).
    virtual void storeBackgroundIndex(std::int32_t index) = 0;

    // --- remote configuration
    // ItemManager::assetVersionNumber: 2 the egg event, 11 the ingot event,
    // 15 the pirate coin shower, anything else plain coins.
    virtual std::int32_t seasonalEventNumber() const = 0;
};
