/*
 * Turns raw 32-bit draws into bounded integers and unit floats, and seeds a generator from the
 * clock.
 */
#include "platform/core/RandomSource.h"

#include <chrono>

namespace engine {

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw unbiased for spans that do not divide 2^32.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    // For a span of 10 the limit is 4294967290, so the top six draws are thrown away and repeated.
    std::uint64_t draw;
    do {
        draw = nextUInt();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

// Keeps 24 bits, which a float holds exactly, so the largest result stays below 1.
float RandomSource::value() { return static_cast<float>(nextUInt() >> 8) / static_cast<float>(1u << 24); }

SeededRandom SeededRandom::fromClock() {
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return SeededRandom(static_cast<std::uint32_t>(now ^ (now >> 32)));
}

}  // namespace engine
