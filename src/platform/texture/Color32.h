/*
 * Holds one pixel of four 8-bit channels and converts it to and from the float Color, limiting
 * out-of-range values on the way in.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Math.h"

namespace engine {

// One RGBA8 pixel as stored in a texture and in a PNG.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color32() = default;
    constexpr Color32(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa = 255)
        : r(pr), g(pg), b(pb), a(pa) {}
    constexpr bool operator==(const Color32&) const = default;

    static std::uint8_t channel(float v) {
        // NaN becomes 0 first, since clamp would not replace it. Rounding is to nearest: 0.5 gives
        // 127.5, stored as 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f));
    }
    static Color32 from(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
