#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/core/RandomSource.h"

// The one shared list shuffle (integer lists in the generator, lists of
// references on the board and in the catalogue).
class ListExtension {
public:
    // Fisher-Yates from the end, with the draws of `random`. Lists of 0 or 1
    // element are left as they are and cost no draw.
    template <class List>
    static void Shuffle(List& list, engine::RandomSource& random) {
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = static_cast<std::size_t>(random.range(0, static_cast<int>(n)));
            --n;
            using std::swap;
            swap(list[k], list[n]);
        }
    }

    // With a new source seeded from the millisecond (0..999) of the current
    // time, so two shuffles within one millisecond give the same permutation.
    template <class List>
    static void Shuffle(List& list) {
        engine::SeededRandom random(currentMillisecond());
        Shuffle(list, random);
    }

    // The millisecond part of the current time, 0..999.
    static std::uint32_t currentMillisecond();

    ListExtension() = delete;
};
