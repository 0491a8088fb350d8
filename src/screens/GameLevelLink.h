/*
 * Declares the adapter through which screens drive a level by the ScreensGameLink interface alone.
 * It holds no level state, only a reference to the game.
 */
#pragma once

#include "screens/ScreensGameLink.h"

// A forward declaration is enough for a reference, so including this header does not pull in the
// board's headers.
class Game;

// The screens' view of the level controller and its board.
class GameLevelLink : public ScreensGameLink {
public:
    explicit GameLevelLink(Game& game) : game_(game) {}

    engine::GameObject* levelView() const override;
    void Init(const LevelStructClass& level, bool isRandom, bool isStory) override;
    void hide() override;
    bool pause() const override;
    void setPause(bool paused) override;
    void resume() override;
    bool isLevelOver() const override;
    void Restart() override;
    void Pause() override;
    void quitGame(bool isVictory, bool dontStartNewRandom) override;
    bool IsStory() const override;
    float timeFromStart() const override;
    bool isInHypotheseMode() const override;
    void trySendmadnessScore(int points) override;
    void setBoardShown(bool shown) override;
    bool isBoardShown() const override;
    engine::Vec3 boardCatCorner() const override;

private:
    // Not owned: the game must outlive this link, which stays bound to the one given at
    // construction.
    Game& game_;
};
