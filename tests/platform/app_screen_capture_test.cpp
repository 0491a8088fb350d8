/*
 * Checks how a scene hands out a picture of the screen, using a backend whose pixels carry their
 * own coordinates, so a cut is verified by reading it back. While a GameLoop lives, its backend
 * serves the scene's ScreenCapture; one test sets the backend by hand instead. A request without a
 * rectangle returns the whole screen, and one with a rectangle is clipped to the screen. A request
 * that cannot be met gives an empty optional and a log message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/GameLoop.h"
#include "platform/app/HeadlessBackend.h"
#include "platform/app/ScreenCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace engine;

namespace {

// A backend whose screen is a known 8 x 6 picture: each pixel's red is its x,
// its green its y (from the bottom).
struct FakeScreen : HeadlessBackend {
    // Counts the calls that reach the backend, which shows whether a request was turned away
    // before it.
    int captures = 0;
    std::optional<Texture2D> captureScreen() override {
        ++captures;
        Texture2D shot(8, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x)
                shot.setPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 255});
        return shot;
    }
};

// The picture shows the screen from (x, y) on.
void expectCutFrom(const Texture2D& shot, int x, int y) {
    // For a cut from (5, 4), pixel (2, 1) must have red 7 and green 5. ASSERT leaves only this
    // helper at the first wrong pixel; the calling test goes on.
    for (int j = 0; j < shot.height(); ++j)
        for (int i = 0; i < shot.width(); ++i) {
            ASSERT_EQ(shot.getPixel32(i, j).r, x + i) << i << "," << j;
            ASSERT_EQ(shot.getPixel32(i, j).g, y + j) << i << "," << j;
        }
}

}  // namespace

TEST(ScreenCapture, TheLoopsBackendServesTheSceneWhileTheLoopLives) {
    Scene scene;
    FakeScreen screen;
    {
        GameLoop loop(scene, screen);
        loop.frame();
        const auto shot = ScreenCapture::of(scene).captureScreen();
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width(), 8);
        EXPECT_EQ(shot->height(), 6);
        expectCutFrom(*shot, 0, 0);
    }
    // The loop is gone but the screen object still exists, so the refusal must come from the
    // broken connection: captures stays at 1.
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::of(scene).captureScreen());
    EXPECT_TRUE(log.contains("no screen: nothing shows this scene"));
    EXPECT_EQ(screen.captures, 1);
}

TEST(ScreenCapture, ARectangleIsCutToTheScreenOrRefused) {
    struct Case {
        ScreenRect asked;
        std::optional<ScreenRect> got;  // none: refused
        const char* said;               // empty: nothing logged
    };
    // Worked cuts: from (5, 4) the screen has 8 - 5 = 3 columns and 6 - 4 = 2 rows left. From (-2,
    // -1), a 4x3 request keeps columns 0 and 1 and rows 0 and 1. In the 2147483000 row, x + width
    // does not fit a 32-bit int, yet it must still count as a miss.
    const Case cases[] = {
        {{0, 0, 8, 6}, ScreenRect{0, 0, 8, 6}, ""},
        {{2, 1, 3, 4}, ScreenRect{2, 1, 3, 4}, ""},
        // The share's top four fifths: from y = 6 - 4 up.
        {{0, 2, 8, 4}, ScreenRect{0, 2, 8, 4}, ""},
        {{5, 4, 10, 10}, ScreenRect{5, 4, 3, 2}, "reaches past the 8x6 screen; captured 3x2 at (5, 4)"},
        {{-2, -1, 4, 3}, ScreenRect{0, 0, 2, 2}, "captured 2x2 at (0, 0)"},
        {{-2147483647, -5, 2147483647, 20}, std::nullopt, "misses the 8x6 screen"},
        {{2147483000, 0, 2147483000, 6}, std::nullopt, "misses the 8x6 screen"},
        {{8, 0, 2, 2}, std::nullopt, "misses the 8x6 screen"},
        {{0, -3, 8, 3}, std::nullopt, "misses the 8x6 screen"},
        {{1, 1, 0, 5}, std::nullopt, "refused an empty rectangle"},
        {{1, 1, 5, -2}, std::nullopt, "refused an empty rectangle"},
    };
    Scene scene;
    FakeScreen screen;
    ScreenCapture::of(scene).setBackend(&screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.asked.x) + "," + std::to_string(c.asked.y) + " " + std::to_string(c.asked.width) +
                     "x" + std::to_string(c.asked.height));
        LogCapture log;
        const auto shot = ScreenCapture::of(scene).captureScreen(c.asked);
        // Ends the test on a mismatch, so shot is not dereferenced below when it is empty.
        ASSERT_EQ(shot.has_value(), c.got.has_value());
        if (c.got) {
            EXPECT_EQ(shot->width(), c.got->width);
            EXPECT_EQ(shot->height(), c.got->height);
            expectCutFrom(*shot, c.got->x, c.got->y);
        }
        // A rectangle wholly on the screen must log nothing at all, not merely lack a certain
        // message.
        if (std::string(c.said).empty())
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_TRUE(log.contains(c.said)) << (log.lines().empty() ? "" : log.lines().back().message);
    }
}

TEST(ScreenCapture, HeadlessThereIsNoScreenAndNothingIsMadeUp) {
    Scene scene;
    HeadlessBackend headless;
    GameLoop loop(scene, headless);
    loop.frame();
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::of(scene).captureScreen());
    EXPECT_FALSE(ScreenCapture::of(scene).captureScreen(ScreenRect{0, 0, 10, 10}));
    EXPECT_TRUE(log.contains("no screen to capture"));
    // Having no screen is an ordinary state for a headless run, so it must not be logged at error
    // level.
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}
