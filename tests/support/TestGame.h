#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/DataContext.h"
#include "data/GameServer.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/Storage.h"
#include "screens/GameScene.h"
#include "support/TempFolder.h"

class LocalInfo;
class Painting;
class PlayerInfo;

namespace zarnikel::testing {

// The whole game as the app builds it, headless, offline unless given a server, on a temporary
// persistent data folder (or one a test keeps, to start the game again from
// the same files, as after the player killed it). A test plays as a player
// does: every action is a click through the UI ray cast (a pencil, a
// button), a stroke over the board's cells or the back key, and time passes
// only on the scene's clock.
class TestGame {
public:
    // `server`: the game server the downloads ask (none by default: offline).
    // The privacy panel is taken as answered (in memory only) unless a test asks to meet it.
    enum class Privacy { Answered, Unanswered };
    explicit TestGame(const std::filesystem::path& root = {}, engine::ScreenInfo screen = {1080, 1920}, GameServer server = GameServer(),
                      Privacy privacy = Privacy::Answered);
    ~TestGame();

    std::unique_ptr<TempFolder> ownFolder;
    std::filesystem::path root;
    engine::Storage storage;
    engine::KeyValueStore oldSave;
    DataContext context;
    DataContext::Scope scope{context};
    engine::Scene scene;
    std::unique_ptr<GameScene> game;

    void runFor(double seconds) { scene.runFor(seconds); }
    void frames(int count);
    // Waits (up to `timeout` seconds of game time) until the button can be
    // used and is the top-most UI at its centre (a screen that slides in has
    // arrived), then clicks it there. Fails, without clicking, otherwise.
    ::testing::AssertionResult click(engine::Button* button, double timeout = 3);
    ::testing::AssertionResult click(const engine::Ref<engine::Button>& button, double timeout = 3) {
        return click(button.get(), timeout);
    }
    // The back key pressed and released, one frame each, then `settle` seconds.
    void back(double settle = 0.5);
    // Until the game's launch button shows, then through it.
    ::testing::AssertionResult launchToTitle();

    // The pencil of a palette colour, clicked.
    ::testing::AssertionResult selectColor(int index);
    // A stroke over the board's cells, one frame per cell passed.
    void stroke(int fromLine, int fromColumn, int toLine, int toColumn);
    // Paints the level's solution, colour by colour, by pencil clicks and strokes.
    void solveLevel();
    engine::Vec2 cellCenter(int line, int column) const;

    // The painting widget of that id on the level-selection wall, and the
    // button of one of its level tiles (in the painting's level order).
    Painting* paintingOnWall(int id) const;
    engine::Button* levelTile(int paintingId, int index) const;
    // The cat's texts that keep a level paused (the tutorial's), put away as a player taps them.
    void putAwayCatTexts();

    bool shown(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }
    bool levelShown() const;
    bool popupShown() const;
    std::string catWords() const;
    PlayerInfo& profile() const;
    LocalInfo& settings() const;
};

}  // namespace zarnikel::testing
