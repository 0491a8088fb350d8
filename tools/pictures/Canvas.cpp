/*
 * A small software rasteriser: shapes give a signed distance, paints give a colour for a point,
 * and the canvas combines them pixel by pixel. Pixels are kept as four floats with the colour
 * already multiplied by alpha, while every Color passed in or returned is not multiplied. Row 0 is
 * the top of the canvas, and the conversions from and to an engine texture flip the rows. There
 * are no layers: each call paints over what is already there, so callers draw from back to front.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/texture/Color32.h"

namespace pictures {

Color hex(std::uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Positive amounts move towards white, negative ones towards black, and alpha is kept. With -0.2 a
// channel of 0.5 becomes 0.4.
Color shade(Color c, float amount) {
    const float t = std::clamp(std::abs(amount), 0.0f, 1.0f);
    const float target = amount > 0 ? 1.0f : 0.0f;
    return {engine::lerp(c.r, target, t), engine::lerp(c.g, target, t), engine::lerp(c.b, target, t), c.a};
}

// Colour and alpha are mixed independently, so a fade to transparent should use the same colour at
// both ends; fading to transparent black would darken the middle.
Color mixColor(Color a, Color b, float t) {
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}

Paint solid(Color c) {
    // The colour is captured by value because the paint outlives this call; the gradients below do
    // the same.
    return [c](Vec2) { return c; };
}

Paint linear(Vec2 from, Vec2 to, Color c0, Color c1) {
    const Vec2 d = to - from;
    const float len2 = d.x * d.x + d.y * d.y;
    return [=](Vec2 p) {
        const Vec2 q = p - from;
        // Projects the point onto the line between the ends. From (0, 0) to (0, 256), a point at y
        // 64 gives 0.25. Equal ends have no direction, so that case gives c0 instead of dividing
        // by zero.
        const float t = len2 > 0 ? std::clamp((q.x * d.x + q.y * d.y) / len2, 0.0f, 1.0f) : 0.0f;
        return mixColor(c0, c1, t);
    };
}

Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) {
        const Vec2 q = p - centre;
        return mixColor(inner, outer, std::clamp(std::sqrt(q.x * q.x + q.y * q.y) / radius, 0.0f, 1.0f));
    };
}

// Starts fully transparent. Negative sizes count as 0, and the buffer is sized from the
// parameters, so it does not depend on the order in which the members are initialised.
Canvas::Canvas(int width, int height)
    : rgba_(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0.0f),
      width_(std::max(width, 0)),
      height_(std::max(height, 0)) {}

Canvas Canvas::fromTexture(const engine::Texture2D& texture) {
    Canvas c(texture.width(), texture.height());
    for (int y = 0; y < c.height_; ++y)
        for (int x = 0; x < c.width_; ++x) {
            // With a height of 64, canvas row 0 reads texture row 63.
            const Color p = texture.getPixel32(x, c.height_ - 1 - y).toColor();
            float* q = &c.rgba_[(static_cast<std::size_t>(y) * c.width_ + x) * 4];
            q[0] = p.r * p.a;
            q[1] = p.g * p.a;
            q[2] = p.b * p.a;
            q[3] = p.a;
        }
    return c;
}

// Lays a colour over the pixel. The new colour is multiplied by its alpha here, whereas the stored
// one already is and only needs scaling by what shows through. The position must lie inside the
// canvas; fill clips its box beforehand.
void Canvas::blend(int x, int y, Color c, float coverage) {
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r * a + p[0] * (1 - a);
    p[1] = c.g * a + p[1] * (1 - a);
    p[2] = c.b * a + p[2] * (1 - a);
    p[3] = a + p[3] * (1 - a);
}

void Canvas::fill(const Shape& shape, const Paint& paint, float softness) {
    // Keeps the division below away from zero; a softness of 0 then gives a practically hard edge.
    softness = std::max(softness, 0.001f);
    // Coverage reaches half the softness beyond the shape's edge, so the box must grow with it or
    // blurred edges would be cut off square.
    const Box b = shape.bounds.grown(softness + 1);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0))), y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            // Distances are negative inside. With softness 4 the edge itself gets 0.5, one pixel
            // outside gets 0.25, and two pixels outside gets nothing.
            const float coverage = std::clamp(0.5f - shape(p) / softness, 0.0f, 1.0f);
            if (coverage > 0) blend(x, y, paint(p), coverage);
        }
}

void Canvas::fillOutlined(const Shape& shape, const Paint& paint, Color line, float width) {
    // The line is the whole grown shape with the fill laid on top, so it widens the figure outward
    // by width and shows through a translucent paint.
    fill(grow(shape, width), line);
    fill(shape, paint);
}

void Canvas::shadow(const Shape& shape, float dx, float dy, float blur, Color color) {
    // The blur is just a wide soft edge: a blur of 3 fades from 1.5 pixels inside the moved shape
    // to 1.5 outside. It has to be drawn before the figure that casts it.
    fill(translate(shape, dx, dy), color, blur);
}

void Canvas::erase(const Shape& shape) {
    const Box b = shape.bounds.grown(2);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.y0))), y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            // Scaling all four values alike lowers the alpha and leaves the remaining colour
            // unchanged.
            for (int k = 0; k < 4; ++k) p[k] *= 1 - coverage;
        }
}

// Walks the target pixels and looks up the source for each. The samples per axis follow the
// shrink: 1 at full size or larger, 2 at half size, and at most 4.
void Canvas::draw(const Canvas& other, float ox, float oy, float s) {
    if (other.width_ == 0 || other.height_ == 0 || s <= 0) return;
    // Several samples per pixel when shrinking, so thin lines do not break up.
    const int n = std::clamp(static_cast<int>(std::ceil(1.0f / s)), 1, 4);
    auto sample = [&](float sx, float sy, int k) {
        // Bilinear over premultiplied values; outside reads transparent.
        const float fx = sx - 0.5f, fy = sy - 0.5f;
        // floor rather than a plain cast, which rounds towards zero: -0.5 must give cell -1 with a
        // fraction of 0.5, so that the border blends into transparency.
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const float tx = fx - ix, ty = fy - iy;
        auto at = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= other.width_ || y >= other.height_) return 0.0f;
            return other.rgba_[(static_cast<std::size_t>(y) * other.width_ + x) * 4 + k];
        };
        return engine::lerp(engine::lerp(at(ix, iy), at(ix + 1, iy), tx), engine::lerp(at(ix, iy + 1), at(ix + 1, iy + 1), tx),
                            ty);
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(ox))), y0 = std::max(0, static_cast<int>(std::floor(oy)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(ox + other.width_ * s)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(oy + other.height_ * s)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    // Maps a sample point back into the source. With ox 10, s 0.5 and n 2, pixel
                    // 10 samples at 0.5 and 1.5, the centres of the first two source pixels.
                    const float sx = (x + (i + 0.5f) / n - ox) / s, sy = (y + (j + 0.5f) / n - oy) / s;
                    for (int k = 0; k < 4; ++k) acc[k] += sample(sx, sy, k);
                }
            float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
            const float a = acc[3] / (n * n);
            // The averaged colour already contains its alpha, so it is added as it is; multiplying
            // by a again would darken soft edges.
            for (int k = 0; k < 3; ++k) p[k] = acc[k] / (n * n) + p[k] * (1 - a);
            p[3] = a + p[3] * (1 - a);
        }
}

void Canvas::multiply(Color tint) {
    for (std::size_t i = 0; i < rgba_.size(); i += 4) {
        // The colours take the tint's alpha as well, since stored colours must stay multiplied by
        // the pixel's alpha.
        rgba_[i] *= tint.r * tint.a;
        rgba_[i + 1] *= tint.g * tint.a;
        rgba_[i + 2] *= tint.b * tint.a;
        rgba_[i + 3] *= tint.a;
    }
}

// Divides the alpha back out to give the plain colour; an empty pixel has none to recover and
// returns zeros.
Color Canvas::pixel(int x, int y) const {
    const float* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    if (p[3] <= 0) return {0, 0, 0, 0};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

engine::Texture2D Canvas::texture() const {
    engine::Texture2D texture(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color c = pixel(x, y);
            // A fully transparent pixel is stored as transparent black, so
            // identical pictures give identical files.
            if (c.a < 0.5f / 255.0f) c = {0, 0, 0, 0};
            // The same row flip as in fromTexture, so a picture read and written back stays
            // upright.
            texture.setPixel32(x, height_ - 1 - y, engine::Color32::from(c));
        }
    return texture;
}

}  // namespace pictures
