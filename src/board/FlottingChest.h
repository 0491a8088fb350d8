#pragma once

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/SpawnableBehaviour.h"

class Board;
class Slot;
namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

// The pirate season's floating chest: sinks one line every three touches of
// empty cells while the cell below is empty, and opens into coins when its
// cell (or the cell it sinks onto) holds its solution colour.
class FlottingChest : public SpawnableBehaviour {
public:
    static constexpr const char* OPEN_STATE = "FloatingChest_paf";

    engine::Ref<Slot> ownerSlot;
    bool isinitiated = false;
    engine::Vec3 TargetPosition{};  // local position it glides to
    bool isStable = true;
    int reward = 0;  // coins inside
    engine::Ref<engine::Label> countdowntext;
    int numberOfCoupBeforeSwitchingSlot = 3;
    engine::Ref<engine::ParticleSystem> ps;  // the bubbles while the turn runs
    engine::Prefab splashTemplate;
    engine::Ref<engine::GameObject> watersplosion;

    int ColoredSquareCounter() const { return coloredSquareCounter; }
    void setColoredSquareCounter(int value);

    // turn -1 keeps the reward (a chest moving to another cell).
    void Init(Slot& cell, int turn);
    bool TryToGoDownOneSquare();
    void TerminateFloatingChest(bool withAnimation, bool goodCatch, bool waitForDelay);
    void OpenFloatingChest();

protected:
    void update() override;

private:
    Board* board() const;
    void animatedEnding(bool goodCatch);
    engine::Routine endAfterDelay(bool withAnimation, bool goodCatch);
    engine::Routine splash();
    engine::Routine backToPoolAfter(float seconds);
    // Moves the chest under `cell`, keeping its place on screen.
    void moveUnder(Slot& cell);

    int coloredSquareCounter = 0;
};
