#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "data/GameServer.h"
#include "data/PlayerInfo.h"
#include "platform/cloud/CloudResult.h"
#include "platform/formats/Json.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

class AuthenticationManager;

namespace zarnikel::testing {

// A returning player's game on the title screen against a game server (or
// offline, on the embedded back end): a first run past the tutorial with
// what `profile` adds, saved to `folder`, then the game started again from it.
std::unique_ptr<TestGame> cloudPlayerOnTitle(const std::filesystem::path& folder, const GameServer& server,
                                             const std::function<void(TestGame&)>& profile = {});
// The same game started again from its folder and taken to the title screen.
std::unique_ptr<TestGame> restartOnTitle(const std::filesystem::path& folder, const GameServer& server);

// Through the title screen's connect button and the sign-in panel, typed as a player does.
::testing::AssertionResult registerFromPanel(TestGame& t, const std::string& name, const std::string& email,
                                             const std::string& password);
::testing::AssertionResult signInFromPanel(TestGame& t, const std::string& email, const std::string& password);

// A read of the cloud tree through the game's own connection, waited for.
engine::CloudValue readCloud(TestGame& t, const std::string& path);
// The signed-in player's uid (empty when nobody is).
std::string signedInUid();

// The experience that makes a player of this level.
std::int64_t experienceForLevel(const PlayerInfo& player, int level);

// A clock for the upload tick that moves only when told.
struct SteppedClock {
    std::shared_ptr<std::chrono::steady_clock::time_point> now =
        std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
    std::function<std::chrono::steady_clock::time_point()> reader() const {
        return [now = now] { return *now; };
    }
    void advance(std::chrono::seconds by) const { *now += by; }
};

// A signed-in player of the embedded back end (an offline game), on the
// title screen, with an upload clock of its own.
struct SignedInPlayer {
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    SteppedClock clock;
    AuthenticationManager* manager = nullptr;
    std::string uid;

    explicit SignedInPlayer(int level = 1);
    // games/Zarnikel/<uid>, or one of its children.
    std::string node(const std::string& child = "") const;
    engine::CloudValue read(const std::string& path) { return readCloud(*game, path); }
    void write(const std::string& path, engine::Json value);
    void settle() { game->runFor(0.5); }
};

}  // namespace zarnikel::testing
