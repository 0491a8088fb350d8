#include "data/ExperienceTable.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero, kept inside the int range (a float beyond it has no
// int value; only absurd editor caps get there).
std::int32_t truncateToInt(float value) {
    if (!(value < 2147483648.0f)) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// 500 x (k + 1)^0.8 in single precision: the power of the single-precision
// operands rounded once to single precision, then the single-precision product.
float growthOf(int k) {
    const float base = static_cast<float>(k + 1);
    const float exponent = 0.8f;
    const float power = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
    const float step = 500.0f * power;
    return step;
}

}  // namespace

ExperienceTable::ExperienceTable(const std::array<int, 5>& firstCaps) : firstCaps_(firstCaps) {
    caps_[0] = 0;
    for (int level = 1; level <= 5; ++level) caps_[level] = firstCaps[level - 1];
    std::int32_t running = firstCaps[4];
    for (int k = 6; k <= LAST_GROWING_LEVEL; ++k) {
        const float sum = static_cast<float>(running) + growthOf(k);
        running = truncateToInt(sum);
        caps_[k] = running;
    }

    const std::int64_t highest = std::numeric_limits<std::int32_t>::max();
    maxLevel_ = 0;
    for (int level = 1; level <= LAST_GROWING_LEVEL && maxLevel_ == 0; ++level)
        if (caps_[level] >= highest) maxLevel_ = level;
    if (maxLevel_ == 0) {
        const std::int64_t missing = highest - caps_[LAST_GROWING_LEVEL];
        const std::int64_t levels = missing / EXPERIENCE_PER_LEVEL_ABOVE + (missing % EXPERIENCE_PER_LEVEL_ABOVE != 0);
        maxLevel_ = static_cast<int>(LAST_GROWING_LEVEL + std::max<std::int64_t>(levels, 1));
    }
}

std::int64_t ExperienceTable::cap(int level) const {
    if (level <= 0) return 0;
    if (level <= LAST_GROWING_LEVEL) return caps_[level];
    return caps_[LAST_GROWING_LEVEL] + EXPERIENCE_PER_LEVEL_ABOVE * (static_cast<std::int64_t>(level) - LAST_GROWING_LEVEL);
}

int ExperienceTable::levelAbove(int start, std::int64_t xp) const {
    const int first = start < std::numeric_limits<int>::max() ? start + 1 : start;
    const int ceiling = std::max(maxLevel_, first);
    if (cap(first) >= xp) return first;
    for (int level = std::max(first, 1); level <= LAST_GROWING_LEVEL; ++level)
        if (cap(level) >= xp) return std::min(level, ceiling);
    // Above the growing levels every level adds the same amount.
    const std::int64_t missing = xp - caps_[LAST_GROWING_LEVEL];
    const std::int64_t levels = missing / EXPERIENCE_PER_LEVEL_ABOVE + (missing % EXPERIENCE_PER_LEVEL_ABOVE != 0);
    return static_cast<int>(std::min<std::int64_t>(LAST_GROWING_LEVEL + levels, ceiling));
}
