#include <gtest/gtest.h>

#include <array>

#include "madness/PrefixShapes.h"
#include "platform/core/RandomSource.h"

namespace PS = PrefixShapes;

// The whole-set steps against the same steps taken shape by shape, on random
// sets (and the counted step on random counts of 0, 1 or 2 per shape).
TEST(PrefixShapes, SetStepsAgreeWithStepsShapeByShape) {
    engine::SeededRandom random(11);
    for (int trial = 0; trial < 2000; ++trial) {
        std::array<int, PS::COUNT> paths{};
        PS::Set from = 0, into = 0;
        PS::Counted counted;
        for (int s = 0; s < PS::COUNT; ++s) {
            paths[s] = random.range(0, 6) < 3 ? 0 : random.range(1, 3);
            if (paths[s]) counted.add(PS::only(s), paths[s] > 1 ? PS::only(s) : 0);
            if (paths[s]) from |= PS::only(s);
            if (random.range(0, 2)) into |= PS::only(s);
        }
        for (int c = 0; c < 4; ++c)
            for (const bool has : {false, true}) {
                PS::Set image = 0, leading = 0;
                std::array<int, PS::COUNT> moved{};
                for (int s = 0; s < PS::COUNT; ++s) {
                    if (!paths[s]) continue;
                    const int t = PS::step(s, c, has);
                    image |= PS::only(t);
                    moved[t] = std::min(2, moved[t] + paths[s]);
                    if (into & PS::only(t)) leading |= PS::only(s);
                }
                PS::Set one = 0, two = 0;
                for (int t = 0; t < PS::COUNT; ++t) {
                    if (moved[t] >= 1) one |= PS::only(t);
                    if (moved[t] >= 2) two |= PS::only(t);
                }
                ASSERT_EQ(PS::stepAll(from, c, has), image) << trial << " colour " << c << " has " << has;
                ASSERT_EQ(PS::stepsInto(from, c, has, into), leading) << trial << " colour " << c << " has " << has;
                const PS::Counted after = PS::stepCounted(counted, c, has);
                ASSERT_EQ(after.one, one) << trial << " colour " << c << " has " << has;
                ASSERT_EQ(after.two, two) << trial << " colour " << c << " has " << has;
            }
    }
}
