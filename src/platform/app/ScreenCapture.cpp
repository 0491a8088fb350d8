/*
 * Serves pictures of the screen through whichever backend the scene's ScreenCapture currently
 * points to. The rectangle form takes a whole capture first, clamps the request to its size and
 * cuts out that part. A failure on the way logs a message and returns nullopt.
 */
#include "platform/app/ScreenCapture.h"

#include <algorithm>
#include <cstdint>

#include "platform/app/Backend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {

std::string describe(ScreenRect r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" + std::to_string(r.x) + ", " +
           std::to_string(r.y) + ")";
}

}  // namespace

ScreenCapture& ScreenCapture::of(Scene& scene) { return scene.system<ScreenCapture>(); }

std::optional<Texture2D> ScreenCapture::captureScreen() {
    if (!backend_) {
        Log::warning("ScreenCapture: no screen: nothing shows this scene");
        return std::nullopt;
    }
    std::optional<Texture2D> shot = backend_->captureScreen();
    if (!shot) {
        Log::warning("ScreenCapture: no screen to capture from this scene's backend");
        return std::nullopt;
    }
    // The rectangle form relies on this: a returned picture has a width and height of at least 1.
    if (shot->width() <= 0 || shot->height() <= 0) {
        Log::warning("ScreenCapture: the backend's screen is empty");
        return std::nullopt;
    }
    return shot;
}

std::optional<Texture2D> ScreenCapture::captureScreen(ScreenRect area) {
    // Tested before the capture, so a useless request costs no screen read.
    if (area.width <= 0 || area.height <= 0) {
        Log::error("ScreenCapture: refused an empty rectangle, " + describe(area));
        return std::nullopt;
    }
    std::optional<Texture2D> screen = captureScreen();
    if (!screen) return std::nullopt;
    const std::optional<ScreenRect> inside = clampToScreen(area, screen->width(), screen->height());
    const std::string screenSize = std::to_string(screen->width()) + "x" + std::to_string(screen->height());
    if (!inside) {
        Log::error("ScreenCapture: refused " + describe(area) + ", which misses the " + screenSize + " screen");
        return std::nullopt;
    }
    // A request covering the whole screen gets the capture itself, without cutting out a second
    // texture.
    if (*inside == ScreenRect{0, 0, screen->width(), screen->height()}) return screen;
    // A cut rectangle is still served; the warning tells the caller that the picture is smaller
    // than asked.
    if (*inside != area)
        Log::warning("ScreenCapture: " + describe(area) + " reaches past the " + screenSize + " screen; captured " +
                     describe(*inside));
    Texture2D part = screen->region(inside->x, inside->y, inside->width, inside->height);
    part.name = screen->name;
    part.apply();
    return part;
}

// Intersects the two rectangles by their edges, the right and top ones exclusive. An area 30 wide
// and 20 high at (-10, 0) on a 100x50 screen gives x0 = 0, x1 = 20, y0 = 0, y1 = 20, so 20x20 at
// (0, 0).
std::optional<ScreenRect> ScreenCapture::clampToScreen(ScreenRect area, int screenWidth, int screenHeight) {
    // In 64 bits: a far-off corner plus its size must not wrap round.
    const std::int64_t x0 = std::max<std::int64_t>(area.x, 0), y0 = std::max<std::int64_t>(area.y, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t{area.x} + area.width, screenWidth);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t{area.y} + area.height, screenHeight);
    // Touching edges do not count as overlap: an area starting at x = 100 on a screen 100 wide has
    // x1 <= x0 and gives nothing.
    if (area.width <= 0 || area.height <= 0 || x1 <= x0 || y1 <= y0) return std::nullopt;
    return ScreenRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

}  // namespace engine
