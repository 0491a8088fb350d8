/*
 * Projects each world corner through the camera, scales the result to pixels and counts those
 * inside the screen.
 */
#include "screens/RendererExtensions.h"

#include "screens/MainCamera.h"

int RendererExtensions::CountCornersVisibleFrom(const engine::Transform& rectangle, const MainCamera& camera) {
    const engine::ScreenInfo& screen = camera.scene().screen();
    int visible = 0;
    for (const engine::Vec3& corner : rectangle.worldCorners()) {
        const engine::Vec2 viewport = camera.worldToViewportPoint(corner);
        // A viewport x of 0.5 on a 1080 wide screen gives 540; 1.0 gives 1080, which is already
        // outside.
        const float x = viewport.x * static_cast<float>(screen.width);
        const float y = viewport.y * static_cast<float>(screen.height);
        if (x >= 0 && x < static_cast<float>(screen.width) && y >= 0 && y < static_cast<float>(screen.height)) ++visible;
    }
    return visible;
}
