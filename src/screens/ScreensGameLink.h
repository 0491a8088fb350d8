#pragma once

#include "data/LevelStructClass.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

// What the screens, the popups and the header ask of the level controller
// (Game) and its board. The scene sets it on the screen switcher; without it
// no level can be shown and the steps that touch one are skipped.
class ScreensGameLink {
public:
    virtual ~ScreensGameLink() = default;

    // The level view's object (Game's), shown and hidden by activation.
    virtual engine::GameObject* levelView() const = 0;
    // Builds and starts a level (Game::Init).
    virtual void Init(const LevelStructClass& level, bool isRandom, bool isStory) = 0;
    // Hides the level view (Game::hide).
    virtual void hide() = 0;

    virtual bool pause() const = 0;
    virtual void setPause(bool paused) = 0;
    // The level goes on: pause and touch cleared. Never called for a level
    // that is over (see isLevelOver).
    virtual void resume() = 0;
    // The level was won or lost and waits to be left: it must stay paused.
    virtual bool isLevelOver() const = 0;
    virtual void Restart() = 0;
    // The pause button: the level pauses, is stored and the pause popup opens (Game::Pause).
    virtual void Pause() = 0;
    // Leaves the level and shows the next screen (Game::quitGame).
    virtual void quitGame(bool isVictory, bool dontStartNewRandom) = 0;

    virtual bool IsStory() const = 0;
    virtual float timeFromStart() const = 0;
    virtual bool isInHypotheseMode() const = 0;
    virtual void trySendmadnessScore(int points) = 0;

    // The board widget (Game::board's layout), shown or hidden.
    virtual void setBoardShown(bool shown) = 0;
    virtual bool isBoardShown() const = 0;
    // World position of the cat's corner beside the board.
    virtual engine::Vec3 boardCatCorner() const = 0;
};
