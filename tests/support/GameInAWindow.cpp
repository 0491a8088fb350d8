/*
 * Opens an SDL window on a private X display and pairs it with a game loop, so that tests can draw
 * frames and capture them as textures. Both fixtures go through openWindow, which fills in the
 * window and loop they own, and through shot or a timed run, which draws before the screen is read
 * back. open has to succeed before a picture is asked for, because the capture methods dereference
 * both pointers.
 */
#include "support/GameInAWindow.h"

#include "support/ReturningPlayer.h"

namespace zarnikel::testing {

namespace {

::testing::AssertionResult openWindow(VirtualDisplay& display, EnvironmentOverride& environment, engine::Scene& scene,
                                      std::unique_ptr<engine::SdlBackend>& window,
                                      std::unique_ptr<engine::GameLoop>& loop) {
    if (!display.running())
        return ::testing::AssertionFailure() << "the window test needs its own X server: " << display.error();
    // SDL picks its video driver from the environment, so the variables are set before the window
    // is created.
    environment.useDisplay(display.name());
    std::string whyNot;
    window = engine::SdlBackend::create(scene.screen(), whyNot);
    if (!window) return ::testing::AssertionFailure() << "no window on " << display.name() << ": " << whyNot;
    window->attach(scene);
    loop = std::make_unique<engine::GameLoop>(scene, *window);
    return ::testing::AssertionSuccess();
}

std::optional<engine::Texture2D> shot(engine::SdlBackend& window, engine::GameLoop& loop, int frames) {
    for (int i = 0; i < frames; ++i) loop.frame();
    return window.captureScreen();
}

}  // namespace

::testing::AssertionResult SceneInAWindow::open(engine::Scene& scene) {
    return openWindow(display, environment, scene, window, loop);
}

std::optional<engine::Texture2D> SceneInAWindow::shotAfterFrames(int frames) { return shot(*window, *loop, frames); }

::testing::AssertionResult GameInAWindow::open(const std::function<void(PlayerInfo&)>& profile, double settle) {
    if (!display.running())
        return ::testing::AssertionFailure() << "the window test needs its own X server: " << display.error();
    // openWindow sets these variables a second time; the override restores in reverse order, so
    // the original values are the last ones put back.
    environment.useDisplay(display.name());
    game = returningPlayerOnTitle(folder.path(), profile);
    if (!game->shown(game->game->titleMenu())) return ::testing::AssertionFailure() << "no title screen";
    // With settle at 3 the game runs 2 seconds more; at 1 or less it runs none.
    if (settle > 1) game->runFor(settle - 1);  // the returning player has had a second already
    return openWindow(display, environment, game->scene, window, loop);
}

std::optional<engine::Texture2D> GameInAWindow::shotAfterFrames(int frames) { return shot(*window, *loop, frames); }

std::optional<engine::Texture2D> GameInAWindow::shotAfter(double seconds) {
    loop->runFor(seconds);
    return window->captureScreen();
}

}  // namespace zarnikel::testing
