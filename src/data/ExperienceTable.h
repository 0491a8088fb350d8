#pragma once

#include <array>
#include <cstdint>

// Experience caps per player level. The cap of a level is the highest
// experience that still belongs to it. Levels 1 to 5 take the editor's caps;
// levels 6 to 999 grow from level 5 by 500 x (k + 1)^0.8 per level k, summed
// in single precision and truncated at each step, exactly as profiles have
// always been levelled; from level 1000 on every level adds a fixed amount.
// Caps are 64-bit so that high levels cannot wrap, and the level stops at
// maxLevel(), the first level whose cap holds any experience a profile can store.
class ExperienceTable {
public:
    static constexpr int LAST_GROWING_LEVEL = 999;
    static constexpr std::int64_t EXPERIENCE_PER_LEVEL_ABOVE = 125493;

    explicit ExperienceTable(const std::array<int, 5>& firstCaps);

    const std::array<int, 5>& firstCaps() const { return firstCaps_; }
    std::int64_t cap(int level) const;
    int maxLevel() const { return maxLevel_; }
    // The smallest level above `start` whose cap reaches `xp`, at most maxLevel()
    // (or start + 1 when start is already there).
    int levelAbove(int start, std::int64_t xp) const;

private:
    std::array<int, 5> firstCaps_;
    std::array<std::int32_t, LAST_GROWING_LEVEL + 1> caps_{};
    int maxLevel_ = 1;
};
