#pragma once

#include <memory>

#include "platform/core/Routine.h"

class Slot;
namespace engine {
class Sprite;
}

// What the board and its cells ask of the level controller (Game).
class BoardLevelController {
public:
    virtual ~BoardLevelController() = default;

    // Elapsed seconds in normal play, remaining seconds in a madness turn.
    virtual float timeFromStart() const = 0;
    virtual void setTimeFromStart(float seconds) = 0;
    virtual bool isInHypotheseMode() const = 0;
    // The magic tool button is toggled on: its paints are silent.
    virtual bool isMagicButtonOn() const = 0;
    // A madness run or madness training (the profile's isRandomPro): every
    // satisfied clue wins, whatever the picture.
    virtual bool isRandomPro() const = 0;

    // The cat turns angry (unless hypothesis mode is on).
    virtual void displayAngryCat() = 0;
    // The victory routine; the board starts it on itself.
    virtual engine::Routine waitForVictory(float delay) = 0;
    virtual void resetOldMousePosition() = 0;
    // A pointer on a cell.
    virtual void SelectSlot(Slot& slot, bool forced) = 0;
    // The digit picture of a clue's display value (Game::numberSprites); none
    // when the controller has no pictures.
    virtual std::shared_ptr<engine::Sprite> numberSpriteOf(int) const { return nullptr; }
};
