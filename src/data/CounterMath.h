#pragma once

#include <cstdint>
#include <limits>

// Counters of the profile are plain ints that nothing clamps; an addition that
// would leave the int range stops at its end instead of wrapping around.
inline int clampToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

inline int addClamped(int value, std::int64_t amount) { return clampToInt(static_cast<std::int64_t>(value) + amount); }
