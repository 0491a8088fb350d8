/*
 * Builds 2000 random pairs of shape sets and checks that the whole-set operations stepAll and
 * stepsInto give the image and the preimage found by stepping one shape at a time.
 */
#include <gtest/gtest.h>

#include "madness/PrefixShapes.h"
#include "platform/core/RandomSource.h"

namespace PS = PrefixShapes;

// The whole-set steps against the same steps taken shape by shape, on random sets.
TEST(PrefixShapes, SetStepsAgreeWithStepsShapeByShape) {
    engine::SeededRandom random(11);
    for (int trial = 0; trial < 2000; ++trial) {
        PS::Set from = 0, into = 0;
        for (int s = 0; s < PS::COUNT; ++s) {
            // The upper bound is excluded, so the draw is 0 or 1.
            if (random.range(0, 2)) from |= PS::only(s);
            if (random.range(0, 2)) into |= PS::only(s);
        }
        for (int c = 0; c < 4; ++c)
            for (const bool has : {false, true}) {
                PS::Set image = 0, leading = 0;
                for (int s = 0; s < PS::COUNT; ++s) {
                    if (!(from & PS::only(s))) continue;
                    const int t = PS::step(s, c, has);
                    image |= PS::only(t);
                    // Only shapes of `from` get here, so stepsInto must leave out other shapes
                    // even when their step lands in `into`.
                    if (into & PS::only(t)) leading |= PS::only(s);
                }
                ASSERT_EQ(PS::stepAll(from, c, has), image) << trial << " colour " << c << " has " << has;
                ASSERT_EQ(PS::stepsInto(from, c, has, into), leading) << trial << " colour " << c << " has " << has;
            }
    }
}
