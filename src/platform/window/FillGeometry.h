#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace engine {

// The part of an image drawn for a fill, as triangles (three points each) in
// the image's unit square: (0, 0) its bottom-left corner, (1, 1) its top-right.
// The same points serve as positions and as texture coordinates.
//
//   Horizontal / Vertical: a strip growing from the origin edge.
//   Radial90:  a quarter turn about the origin corner.
//   Radial180: a half turn about the middle of the origin edge.
//   Radial360: a full turn about the centre, starting toward the origin edge.
// Angles are measured in the unit square, so a fill of 1/8 of a Radial360
// reaches a corner whatever the image's shape. Clockwise is as seen on
// screen. The amount is clamped to 0..1; nothing is drawn at 0.
std::vector<Vec2> fillTriangles(Image::FillMethod method, int origin, bool clockwise, float amount);

// The whole square as two triangles.
std::vector<Vec2> fullQuadTriangles();

// The area the triangles cover (for checks and tests).
float trianglesArea(const std::vector<Vec2>& triangles);

}  // namespace engine
