#include "platform/window/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void addQuad(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
}

// A radial sweep in "fan space": the centre at the origin, the filled box
// spanning [xMin, xMax] x [yMin, yMax] (each bound -1, 0 or 1), mapped to the
// unit square by unit = centre + fan * half.
struct Fan {
    Vec2 centre;
    Vec2 half;
    float xMin, xMax, yMin, yMax;
};

// Rounding in the angles may step a hair outside the square; texture
// coordinates outside 0..1 make renderers refuse the whole shape.
Vec2 toUnit(const Fan& fan, Vec2 p) {
    return {std::clamp(fan.centre.x + p.x * fan.half.x, 0.0f, 1.0f), std::clamp(fan.centre.y + p.y * fan.half.y, 0.0f, 1.0f)};
}

// Where a ray from the centre at `angle` leaves the box.
Vec2 edgePoint(const Fan& fan, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = std::numeric_limits<float>::max();
    if (dx > 1e-6f) t = std::min(t, fan.xMax / dx);
    if (dx < -1e-6f) t = std::min(t, fan.xMin / dx);
    if (dy > 1e-6f) t = std::min(t, fan.yMax / dy);
    if (dy < -1e-6f) t = std::min(t, fan.yMin / dy);
    t = std::max(t, 0.0f);
    return {dx * t, dy * t};
}

float wrapTurn(float a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

void addSweep(std::vector<Vec2>& out, const Fan& fan, float start, float sweep) {
    if (sweep == 0) return;
    const float direction = sweep > 0 ? 1.0f : -1.0f;
    const float length = std::fabs(sweep);
    // The outline: the start ray, every box corner passed on the way, the end ray.
    std::vector<std::pair<float, Vec2>> outline;
    outline.emplace_back(0.0f, edgePoint(fan, start));
    const Vec2 corners[4] = {{fan.xMin, fan.yMin}, {fan.xMax, fan.yMin}, {fan.xMax, fan.yMax}, {fan.xMin, fan.yMax}};
    for (Vec2 c : corners) {
        if (c.x == 0 && c.y == 0) continue;
        const float along = wrapTurn((std::atan2(c.y, c.x) - start) * direction);
        if (along > 1e-5f && along < length - 1e-5f) outline.emplace_back(along, c);
    }
    outline.emplace_back(length, edgePoint(fan, start + sweep));
    std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const Vec2 centre = toUnit(fan, {0, 0});
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const Vec2 a = toUnit(fan, outline[i].second), b = toUnit(fan, outline[i + 1].second);
        // Keep every triangle counter-clockwise, as a renderer that culls would want.
        if (direction > 0)
            out.insert(out.end(), {centre, a, b});
        else
            out.insert(out.end(), {centre, b, a});
    }
}

}  // namespace

std::vector<Vec2> fullQuadTriangles() {
    std::vector<Vec2> out;
    addQuad(out, 0, 0, 1, 1);
    return out;
}

std::vector<Vec2> fillTriangles(Image::FillMethod method, int origin, bool clockwise, float amount) {
    amount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
    std::vector<Vec2> out;
    if (amount <= 0) return out;
    const float turn = clockwise ? -1.0f : 1.0f;  // y is up, so clockwise turns the angle down

    switch (method) {
        case Image::FillMethod::Horizontal:
            if (origin == Image::OriginRight)
                addQuad(out, 1 - amount, 0, 1, 1);
            else
                addQuad(out, 0, 0, amount, 1);
            return out;
        case Image::FillMethod::Vertical:
            if (origin == Image::OriginTop)
                addQuad(out, 0, 1 - amount, 1, 1);
            else
                addQuad(out, 0, 0, 1, amount);
            return out;
        case Image::FillMethod::Radial90: {
            // Corner origins in the order BottomLeft, TopLeft, TopRight, BottomRight.
            static const Vec2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const Vec2 c = kCorner[std::clamp(origin, 0, 3)];
            Fan fan{c, {1, 1}, c.x == 0 ? 0.f : -1.f, c.x == 0 ? 1.f : 0.f, c.y == 0 ? 0.f : -1.f, c.y == 0 ? 1.f : 0.f};
            const float inward = std::atan2(0.5f - c.y, 0.5f - c.x);
            const float span = kPi / 2;
            addSweep(out, fan, inward - turn * span / 2, turn * span * amount);
            return out;
        }
        case Image::FillMethod::Radial180: {
            // Edge origins in the order Bottom, Left, Top, Right.
            static const Vec2 kEdge[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const int o = std::clamp(origin, 0, 3);
            const Vec2 c = kEdge[o];
            Fan fan{c, {0.5f, 0.5f}, -1, 1, -1, 1};
            if (o == Image::Origin180Bottom) fan = {c, {0.5f, 1}, -1, 1, 0, 1};
            if (o == Image::Origin180Top) fan = {c, {0.5f, 1}, -1, 1, -1, 0};
            if (o == Image::Origin180Left) fan = {c, {1, 0.5f}, 0, 1, -1, 1};
            if (o == Image::Origin180Right) fan = {c, {1, 0.5f}, -1, 0, -1, 1};
            const float inward = std::atan2(0.5f - c.y, 0.5f - c.x);
            const float span = kPi;
            addSweep(out, fan, inward - turn * span / 2, turn * span * amount);
            return out;
        }
        case Image::FillMethod::Radial360: {
            // Origins in the order Bottom, Right, Top, Left: the direction the sweep starts toward.
            static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
            Fan fan{{0.5f, 0.5f}, {0.5f, 0.5f}, -1, 1, -1, 1};
            addSweep(out, fan, kStart[std::clamp(origin, 0, 3)], turn * 2 * kPi * amount);
            return out;
        }
    }
    return out;
}

float trianglesArea(const std::vector<Vec2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

}  // namespace engine
