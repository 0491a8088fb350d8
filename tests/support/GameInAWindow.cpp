#include "support/GameInAWindow.h"

#include "support/ReturningPlayer.h"

namespace zarnikel::testing {

::testing::AssertionResult GameInAWindow::open(const std::function<void(PlayerInfo&)>& profile, double settle) {
    if (!display.running())
        return ::testing::AssertionFailure() << "the window test needs its own X server: " << display.error();
    environment.useDisplay(display.name());
    game = returningPlayerOnTitle(folder.path(), profile);
    if (!game->shown(game->game->titleMenu())) return ::testing::AssertionFailure() << "no title screen";
    if (settle > 1) game->runFor(settle - 1);  // the returning player has had a second already
    std::string whyNot;
    window = engine::SdlBackend::create(game->scene.screen(), whyNot);
    if (!window) return ::testing::AssertionFailure() << "no window on " << display.name() << ": " << whyNot;
    window->attach(game->scene);
    loop = std::make_unique<engine::GameLoop>(game->scene, *window);
    return ::testing::AssertionSuccess();
}

std::optional<engine::Texture2D> GameInAWindow::shotAfterFrames(int frames) {
    for (int i = 0; i < frames; ++i) loop->frame();
    return window->captureScreen();
}

std::optional<engine::Texture2D> GameInAWindow::shotAfter(double seconds) {
    loop->runFor(seconds);
    return window->captureScreen();
}

}  // namespace zarnikel::testing
