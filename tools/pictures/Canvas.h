#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Shape.h"
#include "platform/core/Math.h"
#include "platform/texture/Texture2D.h"

namespace pictures {

using engine::Color;

// 0xRRGGBB.
Color hex(std::uint32_t rgb, float alpha = 1);
// Towards white (amount > 0) or black (amount < 0), alpha kept.
Color shade(Color c, float amount);
Color mixColor(Color a, Color b, float t);

// The colour of a filled shape at a point.
using Paint = std::function<Color(Vec2)>;
Paint solid(Color c);
Paint linear(Vec2 from, Vec2 to, Color c0, Color c1);
Paint radial(Vec2 centre, float radius, Color inner, Color outer);

// A picture being drawn: premultiplied RGBA floats, top row first, each fill
// composited over what is there. Turned into a texture (bottom row first, as
// the engine keeps them) only at the end.
class Canvas {
public:
    Canvas(int width, int height);
    static Canvas fromTexture(const engine::Texture2D& texture);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 centre() const { return {width_ / 2.0f, height_ / 2.0f}; }

    // Edges fade over `softness` pixels: 1 is plain anti-aliasing, more blurs.
    void fill(const Shape& shape, const Paint& paint, float softness = 1);
    void fill(const Shape& shape, Color color, float softness = 1) { fill(shape, solid(color), softness); }
    // The shape drawn with a band of `width` pixels of `line` around it.
    void fillOutlined(const Shape& shape, const Paint& paint, Color line, float width);
    void fillOutlined(const Shape& shape, Color color, Color line, float width) {
        fillOutlined(shape, solid(color), line, width);
    }
    // A blurred copy of the shape under what follows.
    void shadow(const Shape& shape, float dx, float dy, float blur, Color color);
    // Clears the shape's pixels (a hole through everything drawn so far).
    void erase(const Shape& shape);
    // Another picture composited over this one, its top-left corner at (x, y).
    void draw(const Canvas& other, float x, float y, float scale = 1);
    // Every pixel's colour times `tint` (alpha too).
    void multiply(Color tint);

    // Straight (not premultiplied) colour of a pixel.
    Color pixel(int x, int y) const;
    engine::Texture2D texture() const;

private:
    void blend(int x, int y, Color c, float coverage);
    std::vector<float> rgba_;
    int width_, height_;
};

}  // namespace pictures
