/*
 * Builds filled regions as signed distance functions: each result pairs a lambda that measures a
 * point with a box around the points it counts as inside. The basic forms measure directly, while
 * stars and regular polygons compute their corners and hand them to polygon. The combining
 * functions wrap shapes already made, so sampling the outermost one calls inward until the basic
 * forms answer. Operands are captured by value, which keeps a result usable after the shapes it
 * came from are gone.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pictures {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float length(Vec2 a) { return std::sqrt(dot(a, a)); }

// A positive angle turns clockwise on screen because y points down: (1, 0) turned by 90 about the
// origin becomes (0, 1), which lies below it.
Vec2 rotated(Vec2 p, Vec2 pivot, float degrees) {
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    const Vec2 d = p - pivot;
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

Box boxOf(const std::vector<Vec2>& points) {
    // Starts inside out so that the first point sets all four sides; an empty list leaves it that
    // way, with x0 above x1.
    Box b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
          std::numeric_limits<float>::lowest()};
    for (Vec2 p : points) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float len2 = dot(ba, ba);
    // The clamp keeps the nearest point on the segment itself. When both ends coincide h stays 0,
    // and the result is the distance to a.
    const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return length(pa - ba * h);
}

}  // namespace

Box Box::united(const Box& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

Box Box::intersected(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Shape circle(Vec2 c, float r) {
    return {[c, r](Vec2 p) { return length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape ellipse(Vec2 c, float rx, float ry) {
    return {[c, rx, ry](Vec2 p) {
                const Vec2 d = p - c;
                const float k0 = length({d.x / rx, d.y / ry});
                const float k1 = length({d.x / (rx * rx), d.y / (ry * ry)});
                // At the centre k1 is zero and cannot divide, so the depth to the nearest side is
                // returned. Elsewhere the quotient is an estimate, exact on the axes: with rx 5, a
                // point 10 to the right gives k0 = 2 and k1 = 0.4, hence 2 * 1 / 0.4 = 5.
                if (k1 <= 0) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape rect(float x0, float y0, float x1, float y1) { return roundRect(x0, y0, x1, y1, 0); }

Shape roundRect(float x0, float y0, float x1, float y1, float radius) {
    const Vec2 c{(x0 + x1) / 2, (y0 + y1) / 2};
    const Vec2 half{(x1 - x0) / 2, (y1 - y0) / 2};
    // A radius beyond half the shorter side is cut to that half: a bar 16 high asked for a radius
    // of 10 gets 8.
    const float r = std::min({radius, half.x, half.y});
    return {[c, half, r](Vec2 p) {
                const Vec2 q{std::abs(p.x - c.x) - half.x + r, std::abs(p.y - c.y) - half.y + r};
                const Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {x0, y0, x1, y1}};
}

Shape capsule(Vec2 a, Vec2 b, float w) {
    return {[a, b, w](Vec2 p) { return segmentDistance(p, a, b) - w; },
            {std::min(a.x, b.x) - w, std::min(a.y, b.y) - w, std::max(a.x, b.x) + w, std::max(a.y, b.y) + w}};
}

Shape polyline(const std::vector<Vec2>& points, float w) {
    std::vector<Shape> parts;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) parts.push_back(capsule(points[i], points[i + 1], w));
    if (parts.empty() && !points.empty()) parts.push_back(circle(points[0], w));
    return unite(parts);
}

Shape polygon(const std::vector<Vec2>& v) {
    return {[v](Vec2 p) {
                float d = dot(p - v[0], p - v[0]);
                float s = 1;
                // j trails i and starts at the last corner, which closes the outline without the
                // first point being repeated. The list must not be empty, as v[0] is read before
                // the loop.
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
                    const Vec2 e = v[j] - v[i], w = p - v[i];
                    const Vec2 b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
                    d = std::min(d, dot(b, b));
                    // Each edge crossed level with p flips the sign, so the winding order does not
                    // matter. An edge includes its end with the smaller y but not the other, which
                    // stops a corner shared by two edges from counting twice.
                    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
                }
                return s * std::sqrt(d);
            },
            boxOf(v)};
}

Shape arc(Vec2 c, float r, float a0, float a1, float w) {
    const Vec2 e0{c.x + r * std::cos(a0 * kDegrees), c.y + r * std::sin(a0 * kDegrees)};
    const Vec2 e1{c.x + r * std::cos(a1 * kDegrees), c.y + r * std::sin(a1 * kDegrees)};
    return {[=](Vec2 p) {
                const Vec2 d = p - c;
                // atan2 gives -180 to 180, so the angle is shifted into the full turn that starts
                // at a0. For a sweep of 180 to 395, a point at 10 degrees becomes 370 and counts
                // as on the stroke; this needs a1 to be no less than a0.
                float angle = std::atan2(d.y, d.x) / kDegrees;
                while (angle < a0) angle += 360;
                while (angle >= a0 + 360) angle -= 360;
                if (angle <= a1) return std::abs(length(d) - r) - w;
                return std::min(length(p - e0), length(p - e1)) - w;
            },
            {c.x - r - w, c.y - r - w, c.x + r + w, c.y + r + w}};
}

Shape star(Vec2 c, float outer, float innerRatio, int points, float rotationDeg) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : outer * innerRatio;
        const float a = (rotationDeg + 180.0f * i / points) * kDegrees;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return polygon(v);
}

Shape regularPolygon(Vec2 c, float radius, int sides, float rotationDeg) {
    std::vector<Vec2> v;
    for (int i = 0; i < sides; ++i) {
        const float a = (rotationDeg + 360.0f * i / sides) * kDegrees;
        v.push_back({c.x + radius * std::cos(a), c.y + radius * std::sin(a)});
    }
    return polygon(v);
}

Shape heart(Vec2 c, float s) {
    const float r = s * 0.27f;
    Shape lobes = unite(circle({c.x - s * 0.22f, c.y - s * 0.14f}, r), circle({c.x + s * 0.22f, c.y - s * 0.14f}, r));
    Shape point = polygon({{c.x - s * 0.47f, c.y - s * 0.06f}, {c.x + s * 0.47f, c.y - s * 0.06f}, {c.x, c.y + s * 0.44f}});
    return unite(lobes, point);
}

// Growing or shrinking a union by d equals doing so to each part first, so parts that barely
// overlap come apart when shrunk.
Shape unite(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds.united(b.bounds)};
}

Shape unite(const std::vector<Shape>& shapes) {
    if (shapes.empty()) return {[](Vec2) { return 1e6f; }, {0, 0, 0, 0}};
    // Starts from a real box, because a default one would pull the origin into the bounds.
    Box b = shapes[0].bounds;
    for (const Shape& s : shapes) b = b.united(s.bounds);
    return {[shapes](Vec2 p) {
                float d = 1e6f;
                for (const Shape& s : shapes) d = std::min(d, s(p));
                return d;
            },
            b};
}

Shape intersect(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds.intersected(b.bounds)};
}

Shape subtract(const Shape& a, const Shape& b) {
    return {[a, b](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Shape grow(const Shape& a, float d) {
    // Shrinking leaves the box as it was: larger than needed, but still holding every inside
    // point.
    return {[a, d](Vec2 p) { return a(p) - d; }, a.bounds.grown(std::max(d, 0.0f))};
}

Shape outline(const Shape& a, float w) {
    return {[a, w](Vec2 p) { return std::abs(a(p)) - w; }, a.bounds.grown(w)};
}

Shape translate(const Shape& a, float dx, float dy) {
    return {[a, dx, dy](Vec2 p) { return a({p.x - dx, p.y - dy}); },
            {a.bounds.x0 + dx, a.bounds.y0 + dy, a.bounds.x1 + dx, a.bounds.y1 + dy}};
}

Shape rotate(const Shape& a, Vec2 pivot, float degrees) {
    const Box b = a.bounds;
    // Boxes the four turned corners, so the bounds loosen: a square of side 10 turned by 45 gets a
    // box about 14.1 wide.
    const Box turned = boxOf({rotated({b.x0, b.y0}, pivot, degrees), rotated({b.x1, b.y0}, pivot, degrees),
                              rotated({b.x0, b.y1}, pivot, degrees), rotated({b.x1, b.y1}, pivot, degrees)});
    return {[a, pivot, degrees](Vec2 p) { return a(rotated(p, pivot, -degrees)); }, turned};
}

Shape scale(const Shape& a, Vec2 pivot, float f) {
    const Box b = a.bounds;
    // The sample point is scaled back by 1 / f and the result multiplied by f to stay in pixels. A
    // circle of radius 10 doubled about its centre, sampled 30 away, gives (15 - 10) * 2 = 10. f
    // must be positive, or the box turns inside out.
    return {[a, pivot, f](Vec2 p) { return a(pivot + (p - pivot) * (1.0f / f)) * f; },
            {pivot.x + (b.x0 - pivot.x) * f, pivot.y + (b.y0 - pivot.y) * f, pivot.x + (b.x1 - pivot.x) * f,
             pivot.y + (b.y1 - pivot.y) * f}};
}

Shape mirrorX(const Shape& a, float axis) {
    const Box b = a.bounds;
    return {[a, axis](Vec2 p) { return a({2 * axis - p.x, p.y}); }, {2 * axis - b.x1, b.y0, 2 * axis - b.x0, b.y1}};
}

}  // namespace pictures
