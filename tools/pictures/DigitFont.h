#pragma once

#include "Shape.h"

namespace pictures {

// Digits drawn as round-ended strokes on a 60 x 100 design grid, so they stay
// clean at any size and read at 32 pixels: open shapes, no thin joins.
struct DigitFont {
    static constexpr float kWidth = 60, kHeight = 100;
    // One digit 0..9 whose box of kWidth x kHeight design units is scaled to
    // `height` pixels and placed with its top-left corner at `topLeft`.
    static Shape digit(int d, Vec2 topLeft, float height, float strokeScale = 1);
    // A whole non-negative number centred at `centre`, digits `height` pixels
    // tall and `gap` pixels apart.
    static Shape number(int value, Vec2 centre, float height, float gap, float strokeScale = 1);
    // The width in pixels of number() for that value.
    static float width(int value, float height, float gap);
};

}  // namespace pictures
