#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Texture2D.h"
#include "platform/window/SdlBackend.h"
#include "support/EnvironmentOverride.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/VirtualDisplay.h"

namespace zarnikel::testing {

// An SDL window with the game loop that draws a scene a test made itself, on
// an X server of the test's own. Declare it after the game it draws, so that
// the window goes first.
struct SceneInAWindow {
    VirtualDisplay display{"1280x1024x24"};
    EnvironmentOverride environment;
    std::unique_ptr<engine::SdlBackend> window;
    std::unique_ptr<engine::GameLoop> loop;

    ::testing::AssertionResult open(engine::Scene& scene);
    std::optional<engine::Texture2D> shotAfterFrames(int frames);
};

// A returning player's game on the title screen (past the tutorial's first
// steps, with what `profile` adds), drawn in an SDL window on an X server of
// the test's own, with the game loop that draws it.
struct GameInAWindow {
    VirtualDisplay display{"1280x1024x24"};
    EnvironmentOverride environment;
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    std::unique_ptr<engine::SdlBackend> window;
    std::unique_ptr<engine::GameLoop> loop;

    // `settle`: seconds of play on the title before the window opens.
    ::testing::AssertionResult open(const std::function<void(PlayerInfo&)>& profile = {}, double settle = 1);
    // The frame drawn after that many frames, or after that many seconds of play.
    std::optional<engine::Texture2D> shotAfterFrames(int frames);
    std::optional<engine::Texture2D> shotAfter(double seconds);
};

}  // namespace zarnikel::testing
