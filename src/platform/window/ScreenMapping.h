#pragma once

#include "platform/core/Math.h"

namespace engine {

// Where the scene's screen sits in the window. The screen keeps its own size
// (the one the game lays out for) and is scaled to fit the window, centred,
// with bars on the sides that do not match its shape.
//
// Window coordinates are the window system's: pixels from the top-left
// corner, y down. Screen coordinates are the scene's: pixels from the
// bottom-left corner of the screen, y up.
struct ScreenMapping {
    int screenWidth = 0;
    int screenHeight = 0;
    float scale = 1;    // window pixels per screen pixel
    float offsetX = 0;  // window position of the screen's top-left corner
    float offsetY = 0;

    static ScreenMapping fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    // A window point (mouse, touch) as a screen point. Points on the bars map
    // outside the screen, where no widget is.
    Vec2 windowToScreen(Vec2 window) const;
    Vec2 screenToWindow(Vec2 screen) const;
    // The screen's area in the window, y down: x, y of the top-left corner.
    Rect screenAreaInWindow() const;
};

// A screen point as a pixel position of a frame drawn top row first (the
// drawing surface's order): only y turns over.
inline Vec2 screenToFramePixel(Vec2 screen, int screenHeight) {
    return {screen.x, static_cast<float>(screenHeight) - screen.y};
}

}  // namespace engine
