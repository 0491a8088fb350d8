#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "data/PlayerInfo.h"
#include "support/TestGame.h"

namespace zarnikel::testing {

// A returning player's game on the title screen: a first run past the
// tutorial's first steps (with what `profile` adds) saved to `folder`, then
// the game started again from it.
inline std::unique_ptr<TestGame> returningPlayerOnTitle(const std::filesystem::path& folder,
                                                        const std::function<void(PlayerInfo&)>& profile = {}) {
    {
        TestGame first(folder);
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        if (profile) profile(first.profile());
        first.game->saves->Save();
    }
    auto game = std::make_unique<TestGame>(folder);
    EXPECT_TRUE(game->launchToTitle());
    game->runFor(1);
    return game;
}

}  // namespace zarnikel::testing
