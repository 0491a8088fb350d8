#pragma once

#include "platform/core/Transform.h"

class MainCamera;

// Whether a UI rectangle is on the screen, seen through a camera: level
// selection hides a painting's level tiles once the painting scrolls away.
struct RendererExtensions {
    // How many of the rectangle's four world corners land on the screen
    // (0 <= x < width, 0 <= y < height: the right and top edges are outside).
    static int CountCornersVisibleFrom(const engine::Transform& rectangle, const MainCamera& camera);
    static bool IsVisibleFrom(const engine::Transform& rectangle, const MainCamera& camera) {
        return CountCornersVisibleFrom(rectangle, camera) > 0;
    }
    static bool IsFullyVisibleFrom(const engine::Transform& rectangle, const MainCamera& camera) {
        return CountCornersVisibleFrom(rectangle, camera) == 4;
    }
};
