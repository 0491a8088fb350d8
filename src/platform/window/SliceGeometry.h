#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/texture/SpriteBorder.h"

namespace engine {

// A triangle corner of a sliced or tiled picture: where it lies in the
// image's unit square ((0, 0) its bottom-left corner, (1, 1) its top-right)
// and the texture point drawn there (0..1 of the texture).
struct SliceVertex {
    Vec2 unit;
    Vec2 uv;
};

struct SliceShape {
    Vec2 size;                // the image's rectangle, in its own units
    Rect spriteRect;          // the sprite's pixels in its texture
    Vec2 textureSize;         // the texture's pixels
    SpriteBorder border;      // pixels, inward from the sprite rectangle's sides
    float unitsPerPixel = 1;  // rectangle units one sprite pixel takes
    bool fillCenter = true;
    bool tiled = false;
};

// The nine pieces of a bordered picture as triangles (three corners each):
// the corners at their pixel size, the top and bottom edges stretched across,
// the left and right edges stretched up, the middle both ways and only with
// fillCenter. When the rectangle is smaller than its borders, the borders
// shrink by one factor so the corners keep their shape. Tiled, the edges and
// the middle repeat at their pixel size from the bottom-left instead of
// stretching, the last repeat cut short (a picture without a border is all
// middle); a middle that would repeat more than maxTilesPerAxis times is
// stretched to that many. Nothing for an empty rectangle.
std::vector<SliceVertex> slicedTriangles(const SliceShape& shape);

constexpr int maxTilesPerAxis = 100;

}  // namespace engine
