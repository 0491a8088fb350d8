#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace pictures {

using engine::Vec2;

// Pixel coordinates of a picture as it is drawn: origin at the top-left
// corner, y downward, pixel centres at half-integers.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Box grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box united(const Box& o) const;
    Box intersected(const Box& o) const;
};

// A filled region given by its signed distance in pixels (negative inside).
// The distance lets every edge be drawn anti-aliased at one pixel and lets
// outlines and glows grow from the same shape. `bounds` holds every point
// whose distance is below zero.
struct Shape {
    std::function<float(Vec2)> distance;
    Box bounds;
    float operator()(Vec2 p) const { return distance(p); }
};

Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, float rx, float ry);
Shape rect(float x0, float y0, float x1, float y1);
Shape roundRect(float x0, float y0, float x1, float y1, float radius);
// A straight stroke with round ends.
Shape capsule(Vec2 a, Vec2 b, float halfWidth);
// Strokes through the points, joined round.
Shape polyline(const std::vector<Vec2>& points, float halfWidth);
Shape polygon(const std::vector<Vec2>& points);
// A stroke along a circle from a0 to a1 degrees, clockwise on screen
// (0 = right, 90 = down), with round ends.
Shape arc(Vec2 centre, float radius, float a0, float a1, float halfWidth);
// A regular star (points >= 3); innerRatio = inner radius / outer radius.
Shape star(Vec2 centre, float outer, float innerRatio, int points, float rotationDeg = -90);
Shape regularPolygon(Vec2 centre, float radius, int sides, float rotationDeg = -90);
// A heart filling roughly the square of side `size` centred there.
Shape heart(Vec2 centre, float size);

Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// Grown outward by d pixels (d < 0 shrinks).
Shape grow(const Shape& a, float d);
// The band of half-width w along the edge.
Shape outline(const Shape& a, float halfWidth);
Shape translate(const Shape& a, float dx, float dy);
Shape rotate(const Shape& a, Vec2 pivot, float degrees);
Shape scale(const Shape& a, Vec2 pivot, float factor);
// Mirrored about the vertical line x = axis.
Shape mirrorX(const Shape& a, float axis);

}  // namespace pictures
