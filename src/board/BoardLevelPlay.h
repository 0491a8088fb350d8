#pragma once

class BtHypothese;
class BtMagic;
namespace engine {
class GameObject;
}

// What the board's tools, bonus objects, pencils and hypothesis mode ask of
// the level controller (Game) beyond BoardLevelController.
class BoardLevelPlay {
public:
    // The madness season of the generator's current season
    // (Game::randomScreen.currentSeason).
    enum SeasonNames { beta = 0, ColdWinter = 1, Pirate = 2, Spring = 3 };
    // The season's magic tool.
    enum bonusName { madPencil = 0, snowballs = 1, fish = 2, fallingstar = 3 };

    virtual ~BoardLevelPlay() = default;

    // Game::pause: input, timer and the board's effects stop.
    virtual bool isPaused() const = 0;
    // The level has been won, or the madness run has ended.
    virtual bool isGameOver() const = 0;

    virtual SeasonNames season() const = 0;
    virtual bonusName seasonBonusName() const = 0;
    // The madness screens over the board (the dice screen, the start button)
    // are hidden, so the turn is really being played.
    virtual bool madnessOverlaysHidden() const = 0;

    // Adds seconds to the madness countdown.
    virtual void AddMadnessBonusTime(float seconds) = 0;
    // Points of a caught bonus: the run's points and the turn's bonus points.
    virtual void addBonusPoints(int points) = 0;

    // A pencil was switched on: the level controller selects its colour.
    virtual void changeColor(int index, bool changeTopColor) = 0;
    // Any notice of a pencil's toggle, on or off: the level controller keeps
    // the pencil to select again after a temporary eraser.
    virtual void pencilSwitched(engine::GameObject& pencil) = 0;

    // Game::buttonMagic and Game::buttonHypothese; null while not wired.
    virtual BtMagic* buttonMagic() const = 0;
    virtual BtHypothese* buttonHypothese() const = 0;
};
