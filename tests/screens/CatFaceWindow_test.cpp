// The cat's states as a player sees them: the window's frame of the title
// screen shows the sleeping cat's face unlike its happy one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "cat/CatAvatar.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/window/SdlBackend.h"
#include "support/EnvironmentOverride.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// How many pixels of the square of `radius` around `centre` differ between the shots.
int pixelsChanged(const engine::Texture2D& a, const engine::Texture2D& b, engine::Vec2 centre, int radius) {
    // The square has 2 * radius + 1 pixels a side: a radius of 18 compares 37 x 37 = 1369 pixels.
    int changed = 0;
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x) {
            const int px = static_cast<int>(std::lround(centre.x)) + x, py = static_cast<int>(std::lround(centre.y)) + y;
            const engine::Color32 p = a.getPixel32(px, py), q = b.getPixel32(px, py);
            // The three channel differences are added up, and small shifts in shade are ignored:
            // 20 + 20 + 20 = 60 does not count, 21 + 20 + 20 = 61 does.
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    return changed;
}

}  // namespace

TEST(CatFaceWindow, TheWindowShowsTheSleepingAndTheHappyCatDifferently) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    // Must come before the window is created, so that it opens on the test's own display.
    environment.useDisplay(display.name());

    TempFolder folder;
    {
        // Leaves a save with this tutorial state behind and closes, so that the game below starts
        // from it and reaches the title menu.
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1.5);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    std::string whyNot;
    // On failure the pointer is empty and whyNot holds the reason, which the ASSERT prints.
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    engine::GameLoop loop(t.scene, *window);
    CatAvatar& cat = *t.game->cat;
    // Sets the state, draws three frames so the change reaches the window, then captures it. The
    // result is empty if the capture failed, which is why both shots are checked before use.
    auto shotIn = [&](CatAvatar::STATES state) {
        cat.setState(state);
        for (int i = 0; i < 3; ++i) loop.frame();
        return window->captureScreen();
    };

    const std::optional<engine::Texture2D> asleep = shotIn(CatAvatar::STATES::sleep);
    const std::optional<engine::Texture2D> happy = shotIn(CatAvatar::STATES::happy);
    ASSERT_TRUE(asleep && happy);
    // The shot is as wide as the game's screen, so the positions from screenCenter can be used
    // directly as pixel positions in it.
    ASSERT_EQ(asleep->width(), 1080);
    const engine::Vec2 eye = screenCenter(cat.eyeL->gameObject());
    const engine::Vec2 mouth = screenCenter(cat.mouth->gameObject());
    // These bounds catch a face that lies off the screen, where comparing pixels would tell
    // nothing about the cat.
    ASSERT_GT(eye.x, 0);
    ASSERT_LT(eye.y, 1920);
    EXPECT_GT(pixelsChanged(*asleep, *happy, eye, 18), 40) << "closed eyes against happy ones";
    EXPECT_GT(pixelsChanged(*asleep, *happy, mouth, 18), 20) << "a shut mouth against an open one";
    // The control: a spot away from the cat must not change at all, so the differences above come
    // from the face and not from a title screen that moves between the shots.
    EXPECT_EQ(pixelsChanged(*asleep, *happy, {540, 300}, 18), 0) << "the rest of the title stays as it was";
}
