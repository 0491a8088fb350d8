#include "platform/app/GameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/app/ScreenCapture.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
constexpr double kTimeEpsilon = 1e-9;
// How far off its turn a frame may start and still count as on time (a sleep's jitter).
constexpr double kOnTime = 0.001;
}  // namespace

GameLoop::GameLoop(Scene& scene, Backend& backend, FrameClock* clock)
    : scene_(scene), backend_(backend), clock_(clock ? *clock : steady_) {
    ScreenCapture::of(scene_).setBackend(&backend_);
}

GameLoop::~GameLoop() {
    ScreenCapture& capture = ScreenCapture::of(scene_);
    if (capture.backend() == &backend_) capture.setBackend(nullptr);
}

float GameLoop::frameDeltaTime() const {
    const int rate = scene_.time().targetFrameRate;
    return 1.0f / static_cast<float>(rate > 0 ? rate : kDefaultFrameRate);
}

void GameLoop::passHints() {
    const Time& time = scene_.time();
    if (!hintsSent_ || time.screenMaySleep != lastScreenMaySleep_) backend_.setScreenMaySleep(time.screenMaySleep);
    if (!hintsSent_ || time.targetFrameRate != lastFrameRate_) backend_.setTargetFrameRate(time.targetFrameRate);
    lastScreenMaySleep_ = time.screenMaySleep;
    lastFrameRate_ = time.targetFrameRate;
    hintsSent_ = true;
}

void GameLoop::frame() { frame(frameDeltaTime()); }

void GameLoop::frame(float dt) {
    backend_.pollInput(scene_);
    passHints();
    scene_.step(dt);
    backend_.present(scene_);
    ++framesRun_;
}

float GameLoop::realStep(FrameClock::TimePoint frameStart) {
    const float nominal = frameDeltaTime();
    if (!lastFrameStart_) {
        lastFrameStart_ = frameStart;
        return nominal;
    }
    const double owed = unstepped_ + std::chrono::duration<double>(frameStart - *lastFrameStart_).count();
    lastFrameStart_ = frameStart;
    // A frame on time takes the exact step, so sixty of them make a second;
    // its small lateness is carried and made up when it adds up.
    double step = std::abs(owed - nominal) <= kOnTime ? nominal : std::clamp(owed, 0.0, MAX_STEP);
    unstepped_ = owed - step;
    // Past the longest step the time is lost, as after any stall.
    if (unstepped_ > kOnTime || unstepped_ < -kOnTime) unstepped_ = 0;
    return static_cast<float>(step);
}

template <class Done>
std::uint64_t GameLoop::loop(Done done) {
    const std::uint64_t first = framesRun_;
    const bool paced = backend_.realTime();
    FrameClock::TimePoint deadline = paced ? clock_.now() : FrameClock::TimePoint{};
    lastFrameStart_.reset();  // the time between two runs is no game time
    unstepped_ = 0;
    while (!scene_.quitRequested() && !done()) {
        const auto period = std::chrono::duration_cast<FrameClock::TimePoint::duration>(
            std::chrono::duration<double>(frameDeltaTime()));
        if (!paced) {
            frame();
            continue;
        }
        frame(realStep(clock_.now()));
        deadline += period;
        const FrameClock::TimePoint now = clock_.now();
        if (now < deadline)
            clock_.sleepUntil(deadline);
        else if (now - deadline > period)
            deadline = now;  // a stall: carry on from here rather than rush frames to catch up
    }
    return framesRun_ - first;
}

std::uint64_t GameLoop::run() {
    return loop([] { return false; });
}

std::uint64_t GameLoop::runFor(double seconds) {
    const double end = scene_.time().time + seconds;
    return loop([&] { return !(scene_.time().time + kTimeEpsilon < end); });
}

}  // namespace engine
