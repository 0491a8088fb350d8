#pragma once

#include <cstdint>
#include <random>

namespace engine {

// A source of random numbers. Game code takes one by reference so that tests
// can pass a seeded source and get exact draws; production seeds from the clock.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t nextUInt() = 0;

    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    float value();
};

// Mersenne twister with our own reductions, so the draws are the same on every
// compiler and standard library.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
    static SeededRandom fromClock();
    std::uint32_t nextUInt() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

}  // namespace engine
