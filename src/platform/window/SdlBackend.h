#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/app/Backend.h"
#include "platform/core/Time.h"
#include "platform/window/FrameTimes.h"
#include "platform/window/ScreenMapping.h"

namespace engine {

// The game in a desktop window, on SDL2. The scene's screen keeps its size
// (the one the game lays out for) and is drawn into a frame of exactly that
// many pixels, shown scaled to fit the window, which may be resized; the
// captured screen is that frame, so its pixels are the scene's screen pixels.
//
// Input: the left mouse button is the pointer (a touch screen's first finger
// comes as the mouse too, and every finger as a touch), Escape or a device's
// back button is the back key, typed text goes to the focused text input
// (backspace as "\b", return as "\n"). Closing the window asks the scene to
// quit. Sound goes through SdlAudioDevice once attach() has run; without a
// sound output the scene keeps its recording device and says so.
class SdlBackend : public Backend {
public:
    // A window shaped like `screen`, as large as fits the desktop up to half
    // the screen's size (540 x 960 for a 1080 x 1920 screen). Null, with the
    // reason, when there is no display to open it on.
    static std::unique_ptr<SdlBackend> create(const ScreenInfo& screen, std::string& whyNot);
    ~SdlBackend() override;

    // Gives the scene the window's sound output; call before the first frame
    // (the first pollInput does it when not done).
    void attach(Scene& scene);

    bool realTime() const override { return true; }
    void pollInput(Scene& scene) override;
    void present(Scene& scene) override;
    std::optional<Texture2D> captureScreen() override;
    // The frame as the window shows it now, at the size it is drawn (a
    // capture draws the screen again at full size); none before the first.
    std::optional<Texture2D> shownFrame();
    void setScreenMaySleep(bool maySleep) override;
    void setTargetFrameRate(int framesPerSecond) override;

    int targetFrameRate() const;
    bool screenMaySleep() const;
    bool hasSound() const;
    // The renderer SDL chose ("opengl", "software", ...).
    std::string rendererName() const;
    // Time from one shown frame to the next, and time spent drawing one.
    const FrameTimes& frameIntervals() const;
    const FrameTimes& drawTimes() const;
    // Both start again from the next frame (a measurement leaving out the start-up).
    void resetFrameTimes();
    // Where the scene's screen sits in the window, and the window's top-left
    // corner on the desktop, in the window system's pixels: with both, a
    // screen point is a point on the desktop.
    ScreenMapping screenMapping() const;
    Vec2 windowPosition() const;

    struct Impl;

private:
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
