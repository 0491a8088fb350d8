#pragma once

#include <cmath>

namespace engine {

// The pixels of a nine-slice picture kept at their size at each edge: the
// corners are drawn unstretched, the edges stretch along their length, the
// middle both ways. Counted inward from the sprite rectangle's sides.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    // Every side finite and 0 or more, and opposite sides not overlapping in
    // a picture of that size.
    bool fits(float width, float height) const {
        for (float side : {left, bottom, right, top})
            if (!std::isfinite(side) || side < 0) return false;
        return left + right <= width && bottom + top <= height;
    }
};

}  // namespace engine
