#pragma once

#include <cstdint>
#include <optional>

#include "platform/app/Backend.h"
#include "platform/app/FrameClock.h"

namespace engine {

class Scene;

// Runs the scene frame after frame: input from the backend, the frame-rate and
// screen-sleep hints when they change, scene.step(dt), then the frame shown.
// With a real-time backend each frame waits for its turn on the real clock
// (the one place anything does) and dt is the real time since the previous
// frame, at most MAX_STEP: a frame that stalls does not slow the game's timers
// down, and the scene's fixed steps catch up from it. Headless, game time runs
// as fast as the machine allows, 1 / targetFrameRate a frame. While the loop lives, the scene's
// ScreenCapture reads the backend's screen; the scene must outlive the loop.
class GameLoop {
public:
    // Null clock: the steady clock.
    GameLoop(Scene& scene, Backend& backend, FrameClock* clock = nullptr);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // The longest step a frame takes after a stall (as long as a frame at 3 fps).
    static constexpr double MAX_STEP = 1.0 / 3;

    // One frame of 1 / targetFrameRate, without pacing.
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
    void frame(float dt);
    // A real-time frame's step: the real time since the previous frame.
    float realStep(FrameClock::TimePoint frameStart);

    Scene& scene_;
    Backend& backend_;
    SteadyFrameClock steady_;
    FrameClock& clock_;
    std::uint64_t framesRun_ = 0;
    bool hintsSent_ = false;
    bool lastScreenMaySleep_ = true;
    int lastFrameRate_ = 0;
    std::optional<FrameClock::TimePoint> lastFrameStart_;
    double unstepped_ = 0;  // real time not yet run, a sleep's jitter, carried to the next frame
};

}  // namespace engine
