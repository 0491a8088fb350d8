#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

// One level: its palette and its solution, one palette digit per cell, row by
// row from the top. Rows = slots.size() / numberOfColumns.
struct LevelStructClass {
    std::int32_t id = 0;  // 1-based, unique within its painting group
    std::vector<engine::Color> colors;
    engine::Color backgroundColor = engine::Color::white();
    std::int16_t numberOfColumns = 0;
    std::string slots;
};
