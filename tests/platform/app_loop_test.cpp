#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "platform/app/FrameClock.h"
#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A real clock stand-in: sleeping moves it, nothing waits.
struct FakeClock : FrameClock {
    TimePoint current{};
    std::vector<TimePoint> sleeps;
    TimePoint now() override { return current; }
    void sleepUntil(TimePoint when) override {
        sleeps.push_back(when);
        if (when > current) current = when;
    }
};

// A window backend as far as the loop can tell: real time, presses the pointer
// on frame 3, and every frame takes `work` of real time.
struct FakeWindow : HeadlessBackend {
    FakeClock& clock;
    std::chrono::nanoseconds work = 2ms;
    int polls = 0;
    std::vector<int> stallAt;
    std::chrono::nanoseconds stall = 100ms;
    explicit FakeWindow(FakeClock& c) : clock(c) {}
    bool realTime() const override { return true; }
    void pollInput(Scene& scene) override {
        if (++polls == 3) scene.input().pointerDown({10, 20});
    }
    void present(Scene& scene) override {
        HeadlessBackend::present(scene);
        clock.current += work;
        for (int frame : stallAt)
            if (static_cast<int>(framesPresented()) == frame) clock.current += stall;
    }
};

struct QuitAtFrame : Component {
    std::uint64_t frame;
    explicit QuitAtFrame(std::uint64_t f) : frame(f) {}
    void update() override {
        if (scene().time().frameCount == frame) scene().requestQuit();
    }
};

struct PointerWatcher : Component {
    std::vector<std::uint64_t> downFrames;
    void update() override {
        if (scene().input().getMouseButtonDown()) downFrames.push_back(scene().time().frameCount);
    }
};

}  // namespace

TEST(HeadlessLoop, RunsGameTimeAsFastAsItCan) {
    Scene scene;
    HeadlessBackend backend;
    FakeClock clock;
    GameLoop loop(scene, backend, &clock);
    EXPECT_EQ(loop.runFor(1.0), 60u);
    EXPECT_EQ(backend.framesPresented(), 60u);
    EXPECT_EQ(scene.time().frameCount, 60u);
    EXPECT_NEAR(scene.time().time, 1.0, 1e-5);
    EXPECT_TRUE(clock.sleeps.empty());

    // The battery saver's rate takes effect at the next frame, and reaches the backend.
    scene.time().targetFrameRate = 30;
    scene.time().screenMaySleep = false;
    EXPECT_EQ(loop.runFor(2.0), 60u);
    EXPECT_EQ(backend.targetFrameRate(), 30);
    EXPECT_FALSE(backend.screenMaySleep());
    EXPECT_NEAR(scene.time().time, 3.0, 1e-4);

    scene.time().targetFrameRate = 0;  // unset: the default rate
    EXPECT_FLOAT_EQ(loop.frameDeltaTime(), 1.0f / 60);
}

TEST(HeadlessLoop, StopsWhenTheSceneAsksToQuit) {
    Scene scene;
    scene.createObject("quitter").addComponent<QuitAtFrame>(10);
    HeadlessBackend backend;
    GameLoop loop(scene, backend);
    EXPECT_EQ(loop.runFor(100.0), 10u);
    EXPECT_EQ(loop.run(), 0u);
}

TEST(HeadlessLoop, CaptureSaysThereIsNoScreen) {
    HeadlessBackend backend;
    LogCapture log;
    EXPECT_FALSE(backend.captureScreen().has_value());
    EXPECT_TRUE(log.contains("no screen"));
}

TEST(PacedLoop, EachFrameWaitsForItsTurnAndInputComesFirst) {
    Scene scene;
    auto& watcher = scene.createObject("watcher").addComponent<PointerWatcher>();
    FakeClock clock;
    clock.current = FakeClock::TimePoint{} + 1s;
    const auto start = clock.current;
    FakeWindow window(clock);
    GameLoop loop(scene, window, &clock);

    EXPECT_EQ(loop.runFor(0.5), 30u);
    ASSERT_EQ(clock.sleeps.size(), 30u);
    const auto period = std::chrono::duration_cast<FakeClock::TimePoint::duration>(std::chrono::duration<double>(1.0f / 60));
    for (std::size_t k = 0; k < clock.sleeps.size(); ++k)
        EXPECT_EQ(clock.sleeps[k], start + period * static_cast<int>(k + 1)) << k;
    EXPECT_EQ(watcher.downFrames, (std::vector<std::uint64_t>{3}));
}

// Each frame's step and the fixed steps run in it.
struct StepWatcher : Component {
    std::vector<float> steps;
    int fixedSteps = 0;
    void fixedUpdate() override { ++fixedSteps; }
    void update() override { steps.push_back(scene().time().deltaTime); }
};

// A stalled frame's real time reaches the game in the next frame's step (so
// timers keep real time) and the fixed steps catch up in it; the frames after
// it do not rush, and a very long stall counts as the longest step only.
TEST(PacedLoop, AStallReachesTheGameInOneStepAndFramesDoNotRush) {
    struct Case {
        std::chrono::milliseconds stall;
        double expectedStep;
    };
    const Case cases[] = {{100ms, 0.102}, {5000ms, GameLoop::MAX_STEP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stall.count());
        Scene scene;
        auto& watcher = scene.createObject("watcher").addComponent<StepWatcher>();
        FakeClock clock;
        FakeWindow window(clock);
        window.stallAt = {5};
        window.stall = c.stall;
        GameLoop loop(scene, window, &clock);
        loop.runFor(40.0 / 60);

        // Frame 6 starts the 2 ms of frame 5's work and its stall after frame 5 began.
        ASSERT_GT(watcher.steps.size(), 6u);
        for (std::size_t k = 0; k < watcher.steps.size(); ++k)
            EXPECT_NEAR(watcher.steps[k], k == 5 ? c.expectedStep : 1.0 / 60, 1e-4) << "frame " << k + 1;
        // Game time went by as real time did, and the fixed steps with it.
        EXPECT_NEAR(scene.time().time, 40.0 / 60, 1.0 / 60 + 1e-4);
        EXPECT_NEAR(watcher.fixedSteps, scene.time().time / scene.time().fixedDeltaTime, 1.0);
        // No rush: every frame after the stall waits its turn, a period apart.
        const std::size_t before = clock.sleeps.size() - (watcher.steps.size() - 6);
        for (std::size_t k = before + 1; k < clock.sleeps.size(); ++k) {
            const auto gap = clock.sleeps[k] - clock.sleeps[k - 1];
            EXPECT_GT(gap, 16ms) << k;
            EXPECT_LT(gap, 17ms) << k;
        }
    }
}
