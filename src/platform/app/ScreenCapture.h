#pragma once

#include <optional>
#include <string>

#include "platform/core/FrameSystem.h"
#include "platform/texture/Texture2D.h"

namespace engine {

class Backend;
class Scene;

// A rectangle of the screen in whole pixels, its lower-left corner at (x, y)
// from the screen's bottom-left.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const ScreenRect&) const = default;
};

// The screen as the player last saw it, for game code: whatever runs the
// scene (the frame loop names its backend) serves the capture. The frame read
// is the last one shown, so a change made at the end of a frame is in the
// capture taken at the end of the next.
//
// With nothing showing the scene, or a backend without a screen (headless),
// a capture gives nothing and logs why: never a made-up picture.
class ScreenCapture : public FrameSystem {
public:
    static ScreenCapture& of(Scene& scene);

    // Null: nothing shows the scene.
    void setBackend(Backend* backend) { backend_ = backend; }
    Backend* backend() const { return backend_; }

    // The whole screen, bottom row first.
    std::optional<Texture2D> captureScreen();
    // A rectangle of it. One reaching past the screen's sides is cut to the
    // screen, with a warning saying so; an empty one, or one that misses the
    // screen, gives nothing, logged.
    std::optional<Texture2D> captureScreen(ScreenRect area);

    // The part of `area` on a screen of that size; nothing when empty.
    static std::optional<ScreenRect> clampToScreen(ScreenRect area, int screenWidth, int screenHeight);

private:
    Backend* backend_ = nullptr;
};

}  // namespace engine
