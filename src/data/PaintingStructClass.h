#pragma once

#include <cstdint>
#include <vector>

#include "data/LevelStructClass.h"

// One painting: its tiles in reading order, laid out numberOfColumn wide.
struct PaintingStructClass {
    std::int32_t id = 0;  // 1-based; the done flag lives at index id - 1
    std::vector<LevelStructClass> levelsStruct;
    std::int32_t numberOfColumn = 1;
};
