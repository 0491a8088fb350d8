#pragma once

#include <cstdint>

// The shape of a prefix of a line of up to four colours, all its clue needs
// apart from its counts: the colour of its last cell and which colours have
// started a second run (its split colours). Shape last * 16 + split, so that a
// set of shapes is 64 bits in four lanes of 16, one per last colour, each a set
// of split values: a cell of one colour maps a whole set in a few operations
// instead of shape by shape.
namespace PrefixShapes {

using Set = std::uint64_t;  // bit s: shape s
constexpr int COUNT = 64;

constexpr int shapeOf(int last, unsigned split) { return last * 16 + static_cast<int>(split); }
constexpr int lastOf(int shape) { return shape >> 4; }
constexpr unsigned splitOf(int shape) { return static_cast<unsigned>(shape) & 15u; }
constexpr Set only(int shape) { return Set{1} << shape; }

constexpr Set LANE = 0xFFFF;
constexpr Set EVERY_LANE = 0x0001000100010001ull;

constexpr std::uint16_t lane(Set shapes, int last) { return static_cast<std::uint16_t>(shapes >> (16 * last)); }
// The shapes whose last colour is in `colours` (bit c: colour c).
constexpr Set lastIn(unsigned colours) {
    Set out = 0;
    for (int c = 0; c < 4; ++c)
        if ((colours >> c) & 1u) out |= LANE << (16 * c);
    return out;
}
// The split values that hold colour c.
constexpr std::uint16_t holding(int c) {
    constexpr std::uint16_t masks[4] = {0xAAAA, 0xCCCC, 0xF0F0, 0xFF00};
    return masks[c];
}
// The shapes in which colour c has started a second run.
constexpr Set splitHas(int c) { return holding(c) * EVERY_LANE; }

// The shape after a cell of colour c; `has`: the prefix already has cells of c.
constexpr int step(int shape, int c, bool has) {
    unsigned split = splitOf(shape);
    if (has && lastOf(shape) != c) split |= 1u << c;
    return shapeOf(c, split);
}

// Split values with colour c added.
constexpr std::uint16_t addSplit(std::uint16_t values, int c) {
    const std::uint16_t h = holding(c);
    return static_cast<std::uint16_t>((values & h) | ((values & ~h) << (1 << c)));
}
// The split values that give one of `values` once colour c is added.
constexpr std::uint16_t beforeSplit(std::uint16_t values, int c) {
    const std::uint16_t h = holding(c);
    return static_cast<std::uint16_t>((values & h) | ((values >> (1 << c)) & ~h));
}
constexpr std::uint16_t lanesBut(Set shapes, int c) {
    std::uint16_t out = 0;
    for (int l = 0; l < 4; ++l)
        if (l != c) out = static_cast<std::uint16_t>(out | lane(shapes, l));
    return out;
}

// Every shape a cell of colour c leads to from a shape of `from`.
constexpr Set stepAll(Set from, int c, bool has) {
    const std::uint16_t to = has ? static_cast<std::uint16_t>(lane(from, c) | addSplit(lanesBut(from, c), c))
                                 : static_cast<std::uint16_t>(lane(from, 0) | lane(from, 1) | lane(from, 2) | lane(from, 3));
    return Set{to} << (16 * c);
}
// The shapes of `from` that a cell of colour c leads into `into`.
constexpr Set stepsInto(Set from, int c, bool has, Set into) {
    const std::uint16_t target = lane(into, c);
    if (!has) return from & (target * EVERY_LANE);
    const Set own = LANE << (16 * c);
    return from & (((beforeSplit(target, c) * EVERY_LANE) & ~own) | (Set{target} << (16 * c)));
}

}  // namespace PrefixShapes
