#include "platform/app/GameLoop.h"

#include <chrono>

#include "platform/app/ScreenCapture.h"
#include "platform/core/Scene.h"

namespace engine {

namespace {
constexpr int kDefaultFrameRate = 60;
constexpr double kTimeEpsilon = 1e-9;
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

void GameLoop::frame() {
    backend_.pollInput(scene_);
    passHints();
    scene_.step(frameDeltaTime());
    backend_.present(scene_);
    ++framesRun_;
}

template <class Done>
std::uint64_t GameLoop::loop(Done done) {
    const std::uint64_t first = framesRun_;
    const bool paced = backend_.realTime();
    FrameClock::TimePoint deadline = paced ? clock_.now() : FrameClock::TimePoint{};
    while (!scene_.quitRequested() && !done()) {
        const auto period = std::chrono::duration_cast<FrameClock::TimePoint::duration>(
            std::chrono::duration<double>(frameDeltaTime()));
        frame();
        if (!paced) continue;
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
