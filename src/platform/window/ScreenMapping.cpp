/*
 * Fits the scene's screen into a window of another size and converts points both ways between the
 * two, turning y over because the window counts it downwards.
 */
#include "platform/window/ScreenMapping.h"

#include <algorithm>

namespace engine {

ScreenMapping ScreenMapping::fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    ScreenMapping m;
    m.screenWidth = std::max(screenWidth, 1);
    m.screenHeight = std::max(screenHeight, 1);
    // Sizes of 0 or less count as 1, which keeps the scale above zero for the division in
    // windowToScreen.
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter side decides: a 1080x1920 screen in a 540x1200 window gets min(0.5, 0.625) =
    // 0.5, leaving bars of 120 above and below.
    m.scale = std::min(w / static_cast<float>(m.screenWidth), h / static_cast<float>(m.screenHeight));
    m.offsetX = (w - m.scale * static_cast<float>(m.screenWidth)) / 2;
    m.offsetY = (h - m.scale * static_cast<float>(m.screenHeight)) / 2;
    return m;
}

Vec2 ScreenMapping::windowToScreen(Vec2 window) const {
    const float x = (window.x - offsetX) / scale;
    const float yDown = (window.y - offsetY) / scale;
    return {x, static_cast<float>(screenHeight) - yDown};
}

Vec2 ScreenMapping::screenToWindow(Vec2 screen) const {
    return {offsetX + screen.x * scale, offsetY + (static_cast<float>(screenHeight) - screen.y) * scale};
}

Rect ScreenMapping::screenAreaInWindow() const {
    return {offsetX, offsetY, scale * static_cast<float>(screenWidth), scale * static_cast<float>(screenHeight)};
}

}  // namespace engine
