// The executable: builds the scene headless and runs the frame loop.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

int main(int argc, char** argv) {
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts("zarnikel [--frames-for SECONDS]\n  runs the game headless for SECONDS of game time, then exits");
            return 0;
        }
        if (std::strcmp(argv[i], "--frames-for") == 0 && i + 1 < argc) seconds = std::stod(argv[++i]);
    }

    engine::Scene scene;
    engine::Log::info("Zarnikel: no window backend in this build; running headless");
    scene.runFor(seconds, 1.0f / scene.time().targetFrameRate);
    engine::Log::info("Zarnikel: headless run finished after " + std::to_string(scene.time().frameCount) + " frames");
    return 0;
}
