// The executable: builds the scene and runs the frame loop, in a window when
// there is a display, headless otherwise.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "screens/GameScene.h"
#ifdef ZARNIKEL_ADMIN_BUILD
#include "screens/developer/AdminScreen.h"
#endif
#include "platform/app/Application.h"
#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/ScreenCapture.h"
#include "platform/core/Scene.h"
#include "platform/net/HttpTransfer.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/texture/Png.h"
#include "platform/window/SdlBackend.h"

namespace {

constexpr const char* kUsage =
    "zarnikel [--headless] [--frames-for SECONDS] [--screenshot FILE [--after SECONDS]] [--frame-stats]\n"
    "  opens the game in a window when there is a display, else runs it headless\n"
    "  --headless             no window even when there is a display\n"
    "  --frames-for SECONDS   stop after SECONDS of game time (headless runs stop at once without it)\n"
    "  --screenshot FILE      write a PNG of the screen to FILE after --after SECONDS of game time\n"
    "                         (default 1), then stop; needs a window\n"
    "  --frame-stats          on stopping, print frame times (p50 and p99)\n"
    "environment: ZARNIKEL_SCREENSHOT=FILE and ZARNIKEL_SCREENSHOT_AFTER=SECONDS act as the options\n"
    "             (the options win)";

constexpr double kDefaultScreenshotAfter = 1.0;

bool parseSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0;
}

struct Options {
    bool headless = false;
    std::optional<double> framesFor;
    std::string screenshot;
    std::optional<double> screenshotAfter;
    bool frameStats = false;
};

// 0 to run, else the exit code.
int parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        auto seconds = [&](std::optional<double>& into) {
            double s = 0;
            if (i + 1 >= argc || !parseSeconds(argv[++i], s)) {
                std::fprintf(stderr, "zarnikel: %s needs a number of seconds, 0 or more\n%s\n", arg, kUsage);
                return false;
            }
            into = s;
            return true;
        };
        if (std::strcmp(arg, "--help") == 0) {
            std::puts(kUsage);
            return -1;
        } else if (std::strcmp(arg, "--headless") == 0) {
            o.headless = true;
        } else if (std::strcmp(arg, "--frame-stats") == 0) {
            o.frameStats = true;
        } else if (std::strcmp(arg, "--frames-for") == 0) {
            if (!seconds(o.framesFor)) return 2;
        } else if (std::strcmp(arg, "--after") == 0) {
            if (!seconds(o.screenshotAfter)) return 2;
        } else if (std::strcmp(arg, "--screenshot") == 0) {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "zarnikel: --screenshot needs a file name\n%s\n", kUsage);
                return 2;
            }
            o.screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "zarnikel: unknown argument \"%s\"\n%s\n", arg, kUsage);
            return 2;
        }
    }
    if (o.screenshot.empty())
        if (const char* file = std::getenv("ZARNIKEL_SCREENSHOT"); file && *file) o.screenshot = file;
    if (!o.screenshotAfter)
        if (const char* after = std::getenv("ZARNIKEL_SCREENSHOT_AFTER"); after && *after) {
            double s = 0;
            if (!parseSeconds(after, s)) {
                std::fprintf(stderr, "zarnikel: ZARNIKEL_SCREENSHOT_AFTER=\"%s\" is not a number of seconds\n", after);
                return 2;
            }
            o.screenshotAfter = s;
        }
    if (o.screenshotAfter && o.screenshot.empty()) {
        std::fprintf(stderr, "zarnikel: --after goes with --screenshot FILE\n%s\n", kUsage);
        return 2;
    }
    return 0;
}

void printFrameStats(const engine::SdlBackend& window) {
    const auto& frames = window.frameIntervals();
    const auto& draws = window.drawTimes();
    std::printf("Zarnikel: %zu frames; frame time p50 %.2f ms, p99 %.2f ms; drawing p50 %.2f ms, p99 %.2f ms\n",
                draws.count(), frames.percentile(0.5) * 1000, frames.percentile(0.99) * 1000,
                draws.percentile(0.5) * 1000, draws.percentile(0.99) * 1000);
}

// The scene and everything on it, from start to the last frame. Returns the exit code.
int play(const Options& options) {
    engine::Scene scene;
    std::unique_ptr<engine::SdlBackend> window;
    if (options.headless) {
        std::puts("Zarnikel: --headless given; running headless, no window");
    } else {
        std::string whyNot;
        window = engine::SdlBackend::create(scene.screen(), whyNot);
        if (!window) std::printf("Zarnikel: no display (%s); running headless, no window\n", whyNot.c_str());
    }
    if (!options.screenshot.empty() && !window) {
        std::fprintf(stderr, "zarnikel: a screenshot needs a window, and there is none\n");
        return 1;
    }
    engine::HeadlessBackend headless;
    engine::Backend& backend = window ? static_cast<engine::Backend&>(*window) : headless;
    if (window) window->attach(scene);

    GameSceneSettings settings;
    settings.assetsFolder = ZARNIKEL_ASSETS_DIR;
    const auto game = GameScene::build(scene, settings);
#ifdef ZARNIKEL_ADMIN_BUILD
    AdminScreen::build(*game);
#endif
    engine::GameLoop loop(scene, backend);

    int code = 0;
    if (!options.screenshot.empty()) {
        loop.runFor(options.screenshotAfter.value_or(kDefaultScreenshotAfter));
        if (loop.framesRun() == 0) loop.frame();  // something to capture even "after 0 seconds"
        // The route game code takes too, so this shows what a capture in the game gets.
        auto shot = engine::ScreenCapture::of(scene).captureScreen();
        std::string error;
        if (!shot || !engine::writePngFile(*shot, options.screenshot, &error)) {
            std::fprintf(stderr, "zarnikel: cannot write the screenshot \"%s\": %s\n", options.screenshot.c_str(),
                         shot ? error.c_str() : "no screen captured");
            code = 1;
        } else {
            std::printf("Zarnikel: screenshot of %dx%d written to %s after %.2f s of game time\n", shot->width(),
                        shot->height(), options.screenshot.c_str(), scene.time().time);
        }
    } else if (options.framesFor) {
        loop.runFor(*options.framesFor);
    } else if (window) {
        loop.run();
    } else {
        loop.runFor(0);
    }

    if (window) {
        if (options.frameStats) printFrameStats(*window);
    } else {
        std::printf("Zarnikel: headless run finished after %llu frames (%.2f s of game time)\n",
                    static_cast<unsigned long long>(loop.framesRun()), scene.time().time);
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    // The engine knows no game: the window's title and the data folder are ours to give.
    engine::Application::setIdentity("Zarnikel", "zarnikel");
    Options options;
    if (int code = parse(argc, argv, options); code != 0) return code < 0 ? 0 : code;

    // Before any worker can start a web request: the library's set-up is not
    // thread-safe, and done late on a worker it races the exit's teardown.
    engine::initialiseHttp();
    const int code = play(options);
    // The scene is gone, so its web requests are aborting; what is left on the
    // pool (a save being written) finishes and every worker is joined before
    // the process tears its libraries down.
    engine::ThreadPool::shared().shutdown();
    return code;
}
