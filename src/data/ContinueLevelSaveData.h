#pragma once

#include <cstdint>
#include <string>

#include "board/Constants_quilmar.h"

// The one unfinished level of the profile: enough to rebuild its board, time
// and coins when the player comes back to it.
struct ContinueLevelSaveData {
    std::int32_t continueLevelId = 0;     // -1 after a clear
    std::int32_t continuePaintingId = 0;  // 1-based; above 0 when a level is stored
    std::int32_t continueLevelTime = 0;   // whole seconds already played
    // One digit per cell, row by row from the top: the palette index, or
    // Constants_quilmar::COLOR_EMPTY_INTEGER_FOR_SAVE for an empty cell.
    std::string continueLevelSlots;
    Constants_quilmar::PAINTING_GROUP continueLevelPaintingGroup = Constants_quilmar::BASIC_PAINTING;
    std::int32_t continueLevelBackgroundIndex = 0;
    std::int32_t continueLevelCoins = 0;

    bool HasAContinueLevel() const { return !continueLevelSlots.empty() && continuePaintingId > 0; }
};
