#pragma once

#include <cstdint>

namespace engine {

// The virtual clock. The frame driver advances it; nothing in the game sleeps.
struct Time {
    double time = 0;             // seconds since the scene started
    float deltaTime = 0;         // length of the current frame
    float fixedDeltaTime = 0.02f;  // length of one fixed step (an engine setting)
    std::uint64_t frameCount = 0;
    int targetFrameRate = 60;
    bool screenMaySleep = true;
};

// Size of the screen the scene is shown on, in pixels.
struct ScreenInfo {
    int width = 1080;
    int height = 1920;
};

}  // namespace engine
