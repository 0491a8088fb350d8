/*
 * Forwards the screens' requests to the game and answers their questions from its current state.
 * Most methods are a single call; the board methods also cope with a game that has no board yet.
 * Nothing is cached here, so an answer holds only for the moment it is given.
 */
#include "screens/GameLevelLink.h"

#include "board/Board.h"
#include "board/Game.h"

engine::GameObject* GameLevelLink::levelView() const { return &game_.gameObject(); }

void GameLevelLink::Init(const LevelStructClass& level, bool isRandom, bool isStory) {
    game_.Init(level, isRandom, isStory);
}

void GameLevelLink::hide() { game_.hide(); }

bool GameLevelLink::pause() const { return game_.pause; }

void GameLevelLink::setPause(bool paused) { game_.setPause(paused); }

void GameLevelLink::resume() { game_.resume(); }

// A victory still pending already counts as over, before gameIsOver is set.
bool GameLevelLink::isLevelOver() const { return game_.gameIsOver || game_.victoryPending(); }

void GameLevelLink::Restart() { game_.Restart(); }

void GameLevelLink::Pause() { game_.Pause(); }

void GameLevelLink::quitGame(bool isVictory, bool dontStartNewRandom) { game_.quitGame(isVictory, dontStartNewRandom); }

bool GameLevelLink::IsStory() const { return game_.IsStory; }

float GameLevelLink::timeFromStart() const { return game_.timeFromStart(); }

bool GameLevelLink::isInHypotheseMode() const { return game_.isInHypotheseMode(); }

void GameLevelLink::trySendmadnessScore(int points) { game_.trySendmadnessScore(points); }

// Switches only the board's object, leaving the level's own object as it is; without a board
// nothing happens.
void GameLevelLink::setBoardShown(bool shown) {
    if (Board* board = game_.board.get()) board->gameObject().setActive(shown);
}

bool GameLevelLink::isBoardShown() const {
    Board* board = game_.board.get();
    // Reads the board's own active flag, the one setBoardShown sets; no board reads as hidden.
    return board && board->gameObject().activeSelf();
}

engine::Vec3 GameLevelLink::boardCatCorner() const {
    // The game's own place for the cat comes first, then the position from the board's display,
    // and last the zero vector.
    if (engine::GameObject* place = game_.catPlace()) return place->transform().position();
    if (Board* board = game_.board.get(); board && board->services.display)
        return board->services.display->catBagroundPosition();
    return {};
}
