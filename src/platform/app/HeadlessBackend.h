#pragma once

#include <cstdint>

#include "platform/app/Backend.h"

namespace engine {

// No window, no screen, no input device: tests and the command line feed
// scene.input() themselves. Frames are counted, hints are kept for reading.
class HeadlessBackend : public Backend {
public:
    bool realTime() const override { return false; }
    void pollInput(Scene&) override {}
    void present(Scene&) override { ++framesPresented_; }
    // Always none, with a logged message.
    std::optional<Texture2D> captureScreen() override;
    void setScreenMaySleep(bool maySleep) override { screenMaySleep_ = maySleep; }
    void setTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }

    std::uint64_t framesPresented() const { return framesPresented_; }
    bool screenMaySleep() const { return screenMaySleep_; }
    int targetFrameRate() const { return targetFrameRate_; }

private:
    std::uint64_t framesPresented_ = 0;
    bool screenMaySleep_ = true;
    int targetFrameRate_ = 0;
};

}  // namespace engine
