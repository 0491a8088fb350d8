#pragma once

#include <optional>

#include "platform/texture/Texture2D.h"

namespace engine {

class Scene;

// What runs the scene on a machine: feeds input in, shows frames out. The game
// never talks to it; only the frame loop and the platform layer do.
class Backend {
public:
    virtual ~Backend() = default;

    // True when frames are seen by a person, so the loop keeps to the frame
    // rate on the real clock; false runs game time as fast as it can.
    virtual bool realTime() const = 0;
    // Before each frame: the pointer, touches and back key into scene.input();
    // a closed window asks the scene to quit.
    virtual void pollInput(Scene& scene) = 0;
    // After each frame: shows the scene's state.
    virtual void present(Scene& scene) = 0;
    // The last presented frame, bottom row first; none when there is no screen.
    virtual std::optional<Texture2D> captureScreen() = 0;

    // Hints from the scene's settings, passed on when they change.
    virtual void setScreenMaySleep(bool maySleep) = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;
};

}  // namespace engine
