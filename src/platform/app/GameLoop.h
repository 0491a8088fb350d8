#pragma once

#include <cstdint>

#include "platform/app/Backend.h"
#include "platform/app/FrameClock.h"

namespace engine {

class Scene;

// Runs the scene frame after frame: input from the backend, the frame-rate and
// screen-sleep hints when they change, scene.step(1 / targetFrameRate), then
// the frame shown. With a real-time backend each frame waits for its turn on
// the real clock (the one place anything does); headless, game time runs as
// fast as the machine allows. While the loop lives, the scene's
// ScreenCapture reads the backend's screen; the scene must outlive the loop.
class GameLoop {
public:
    // Null clock: the steady clock.
    GameLoop(Scene& scene, Backend& backend, FrameClock* clock = nullptr);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // One frame, without pacing.
    void frame();
    // Until the scene asks to quit. Returns the frames run.
    std::uint64_t run();
    // `seconds` of game time, or less when the scene asks to quit.
    std::uint64_t runFor(double seconds);

    // The step of the next frame: 1 / targetFrameRate (60 when unset or invalid).
    float frameDeltaTime() const;
    std::uint64_t framesRun() const { return framesRun_; }
    Backend& backend() { return backend_; }

private:
    template <class Done>
    std::uint64_t loop(Done done);
    void passHints();

    Scene& scene_;
    Backend& backend_;
    SteadyFrameClock steady_;
    FrameClock& clock_;
    std::uint64_t framesRun_ = 0;
    bool hintsSent_ = false;
    bool lastScreenMaySleep_ = true;
    int lastFrameRate_ = 0;
};

}  // namespace engine
