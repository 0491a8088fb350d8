#pragma once

#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/SpawnableBehaviour.h"

class Slot;
namespace engine {
class Image;
class Label;
}  // namespace engine

// The spring flower of a madness turn: grows with the board's best completion
// and is worth more the further it has grown.
class FlottingStar : public SpawnableBehaviour {
public:
    engine::Ref<Slot> ownerSlot;
    bool isinitiated = false;
    engine::Vec3 TargetPosition{};  // not used
    bool isStable = false;          // not used
    int reward = 0;                 // not used
    engine::Ref<engine::Image> StarForeground;
    float actualAdvancement = 0;  // 0.2, 0.4, 0.6, 0.8 or 1
    engine::Ref<engine::Label> Max_ScoreText;
    // The floating score text of a full-grown flower.
    engine::Prefab scoreTextTemplate;
    // The live score text while it floats.
    engine::Ref<engine::GameObject> scoreText;

    int ScoreValue() const { return scoreValue; }
    void Init(Slot& cell);
    void TerminateFlottingStar();

    // The colour of the first child's image once full grown.
    static constexpr engine::Color FULL_GROWN_COLOR{1, 0.92156863f, 0.015686275f, 1};

protected:
    void update() override;
    // A score text left floating (the board went away meanwhile) goes with it.
    void onDisable() override;

private:
    engine::Image* bloom() const;
    engine::Routine showScoreAndGo();

    int scoreValue = 0;
};
