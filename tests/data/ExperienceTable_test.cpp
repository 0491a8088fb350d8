#include <gtest/gtest.h>

#include <limits>

#include "data/ExperienceTable.h"

namespace {

struct CapCase {
    int level;
    std::int64_t cap;
};

// Reference caps from an independent single-precision model of the growth
// rule. With first caps of 0 the steps of levels 6 to 10 are 2371, 2639, 2899,
// 3154 and 3404; from level 21 on the single-precision sum already differs
// from the same sum taken in double precision.
const ExperienceTable zeroCaps({0, 0, 0, 0, 0});
const ExperienceTable editorCaps({100, 300, 700, 1200, 2000});

}  // namespace

TEST(ExperienceTable, CapsMatchTheSinglePrecisionGrowth) {
    const CapCase zero[] = {{-3, 0},        {0, 0},           {1, 0},          {5, 0},          {6, 2371},
                            {7, 5010},      {8, 7909},        {9, 11063},      {10, 14467},     {50, 326840},
                            {100, 1127781}, {500, 20137654},  {998, 69703688}, {999, 69829280}, {1000, 69954773}};
    for (const CapCase& c : zero) EXPECT_EQ(zeroCaps.cap(c.level), c.cap) << "level " << c.level;

    const CapCase editor[] = {{1, 100},         {2, 300},         {5, 2000},       {6, 4371},
                              {10, 16467},      {50, 328840},     {100, 1129781},  {500, 20139654},
                              {998, 69705688},  {999, 69831280},  {1000, 69956773}};
    for (const CapCase& c : editor) EXPECT_EQ(editorCaps.cap(c.level), c.cap) << "level " << c.level;
}

TEST(ExperienceTable, LevelsAbove999GrowByAFixedAmountIn64Bits) {
    EXPECT_EQ(editorCaps.cap(1001) - editorCaps.cap(1000), 125493);
    EXPECT_EQ(editorCaps.cap(17000), 2077844773);
    // Where 32-bit arithmetic wrapped around, the caps keep growing.
    EXPECT_EQ(editorCaps.cap(17556), 2147493388 + 125493);
    EXPECT_EQ(editorCaps.cap(std::numeric_limits<int>::max()),
              69831280 + 125493 * (static_cast<std::int64_t>(std::numeric_limits<int>::max()) - 999));
}

TEST(ExperienceTable, TheLevelStopsWhereTheHighestExperienceBelongs) {
    EXPECT_EQ(editorCaps.maxLevel(), 17555);
    EXPECT_GE(editorCaps.cap(17555), std::numeric_limits<std::int32_t>::max());
    EXPECT_LT(editorCaps.cap(17554), std::numeric_limits<std::int32_t>::max());
}

TEST(ExperienceTable, LevelAboveFindsTheFirstCapThatHoldsTheExperience) {
    EXPECT_EQ(editorCaps.levelAbove(0, 100), 1);  // exactly the cap of level 1 is level 1
    EXPECT_EQ(editorCaps.levelAbove(0, 101), 2);
    EXPECT_EQ(editorCaps.levelAbove(3, 4371), 6);
    EXPECT_EQ(editorCaps.levelAbove(0, 69831281), 1000);
    EXPECT_EQ(editorCaps.levelAbove(0, 69831280 + 125493 * 3), 1002);
    EXPECT_EQ(editorCaps.levelAbove(0, 69831280 + 125493 * 3 + 1), 1003);
    // Another profile's experience beyond anything a profile can hold stops at the last level.
    EXPECT_EQ(editorCaps.levelAbove(0, std::numeric_limits<std::int64_t>::max()), 17555);
    EXPECT_EQ(editorCaps.levelAbove(20000, std::numeric_limits<std::int64_t>::max()), 20001);
}
