#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// One level: a tile of a painting. `slots` holds one palette digit per cell,
// row by row from the top row, left to right; the number of rows is
// slots.length() / numberOfColumns.
struct LevelStructClass {
    std::int32_t id = 0;  // 1-based, unique within its painting group
    std::vector<engine::Color> colors;
    engine::Color backgroundColor;
    std::int16_t numberOfColumns = 0;
    std::string slots;
};
