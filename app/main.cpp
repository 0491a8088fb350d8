// The executable: builds the scene and runs the frame loop on the headless backend.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/core/Scene.h"

namespace {

constexpr const char* kUsage =
    "zarnikel [--frames-for SECONDS]\n"
    "  runs the game headless for SECONDS of game time, then exits";

bool parseSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::puts(kUsage);
            return 0;
        }
        if (std::strcmp(argv[i], "--frames-for") == 0) {
            if (i + 1 >= argc || !parseSeconds(argv[++i], seconds)) {
                std::fprintf(stderr, "zarnikel: --frames-for needs a number of seconds, 0 or more\n%s\n", kUsage);
                return 2;
            }
            continue;
        }
        std::fprintf(stderr, "zarnikel: unknown argument \"%s\"\n%s\n", argv[i], kUsage);
        return 2;
    }

    engine::Scene scene;
    engine::HeadlessBackend backend;
    engine::GameLoop loop(scene, backend);
    std::puts("Zarnikel: no window backend in this build; running headless");
    const auto frames = loop.runFor(seconds);
    std::printf("Zarnikel: headless run finished after %llu frames (%.2f s of game time)\n",
                static_cast<unsigned long long>(frames), scene.time().time);
    return 0;
}
