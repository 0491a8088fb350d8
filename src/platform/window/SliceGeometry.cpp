/*
 * Cuts a rectangle and its sprite into a three by three grid and emits two triangles for each
 * visible cell or tile. Each axis is cut on its own into four matching positions, in rectangle
 * units and in texture pixels, and the cells are the pairings of the two axes' spans. Positions
 * and texture points are divided down to 0..1 only at the end.
 */
#include "platform/window/SliceGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-4f;

// Cut points of one axis: rectangle units and texture pixels, at the outer
// sides and the two border lines.
struct Axis {
    float at[4];
    float pixel[4];
};

// Shrinking moves the border lines in the rectangle but not in the texture, so the whole border is
// still shown, only smaller. Size 100 with borders of 10, one unit per pixel and a 30 pixel sprite
// at 0 gives 0, 10, 90, 100 against pixels 0, 10, 20, 30.
Axis axis(float size, float start, float length, float low, float high, float unitsPerPixel, float shrink) {
    const float lowUnits = low * unitsPerPixel * shrink, highUnits = high * unitsPerPixel * shrink;
    return {{0, lowUnits, size - highUnits, size}, {start, start + low, start + length - high, start + length}};
}

// The spans piece `i` of an axis is drawn in: one stretched span, or repeats
// of the piece's pixel size when it tiles.
struct Span {
    float from, to;            // rectangle units
    float pixelFrom, pixelTo;  // texture pixels
};

std::vector<Span> spans(const Axis& a, int i, bool tiles, float unitsPerPixel) {
    const float from = a.at[i], to = a.at[i + 1];
    const float pixelFrom = a.pixel[i], pixelTo = a.pixel[i + 1];
    const float length = to - from;
    float step = (pixelTo - pixelFrom) * unitsPerPixel;
    // A middle with no pixels between its borders has a step of 0 and cannot repeat; returning
    // here also avoids dividing by it.
    if (!tiles || !(step > kEpsilon)) return {{from, to, pixelFrom, pixelTo}};
    if (length / step > maxTilesPerAxis) step = length / maxTilesPerAxis;
    // The small deduction keeps a rounding excess, such as 8.00001 repeats, from adding an empty
    // ninth.
    const int count = std::max(1, static_cast<int>(std::ceil(length / step - kEpsilon)));
    std::vector<Span> out;
    out.reserve(static_cast<std::size_t>(count));
    for (int k = 0; k < count; ++k) {
        const float a0 = from + static_cast<float>(k) * step;
        const float a1 = std::min(from + static_cast<float>(k + 1) * step, to);
        // The last repeat shows only the share of pixels it has room for: a length of 85 with a
        // step of 10 makes nine spans, the last 5 units long and showing half of the piece.
        out.push_back({a0, a1, pixelFrom, pixelFrom + (pixelTo - pixelFrom) * (a1 - a0) / step});
    }
    return out;
}

}  // namespace

std::vector<SliceVertex> slicedTriangles(const SliceShape& s) {
    const float w = s.size.x, h = s.size.y;
    // Written as negated comparisons so that NaN is turned away too; the divisions below rely on
    // these values being above zero.
    if (!(w > 0) || !(h > 0) || !(s.textureSize.x > 0) || !(s.textureSize.y > 0) || !(s.unitsPerPixel > 0))
        return {};
    const SpriteBorder& b = s.border;
    const float upp = s.unitsPerPixel;
    float shrink = 1;
    // Borders of 20 and 20 in a width of 20 give 0.5. The middle column then has no width and is
    // skipped below.
    if ((b.left + b.right) * upp > w) shrink = std::min(shrink, w / ((b.left + b.right) * upp));
    if ((b.bottom + b.top) * upp > h) shrink = std::min(shrink, h / ((b.bottom + b.top) * upp));
    const Axis x = axis(w, s.spriteRect.x, s.spriteRect.width, b.left, b.right, upp, shrink);
    const Axis y = axis(h, s.spriteRect.y, s.spriteRect.height, b.bottom, b.top, upp, shrink);

    std::vector<SliceVertex> out;
    for (int j = 0; j < 3; ++j) {
        if (y.at[j + 1] - y.at[j] <= kEpsilon) continue;
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !s.fillCenter) continue;
            if (x.at[i + 1] - x.at[i] <= kEpsilon) continue;
            for (const Span& sy : spans(y, j, s.tiled && j == 1, upp))
                for (const Span& sx : spans(x, i, s.tiled && i == 1, upp)) {
                    const Vec2 p0{sx.from / w, sy.from / h}, p1{sx.to / w, sy.to / h};
                    const Vec2 t0{sx.pixelFrom / s.textureSize.x, sy.pixelFrom / s.textureSize.y};
                    const Vec2 t1{sx.pixelTo / s.textureSize.x, sy.pixelTo / s.textureSize.y};
                    // Both triangles run clockwise with y up and share the diagonal from p0 to p1.
                    out.insert(out.end(), {{{p0.x, p0.y}, {t0.x, t0.y}},
                                           {{p0.x, p1.y}, {t0.x, t1.y}},
                                           {{p1.x, p1.y}, {t1.x, t1.y}},
                                           {{p0.x, p0.y}, {t0.x, t0.y}},
                                           {{p1.x, p1.y}, {t1.x, t1.y}},
                                           {{p1.x, p0.y}, {t1.x, t0.y}}});
                }
        }
    }
    return out;
}

}  // namespace engine
