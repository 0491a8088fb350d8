#pragma once

#include <memory>

#include "platform/anim/AnimatorController.h"

// The cat's animation states: one per state trigger, the two variants of the
// custom reaction (parameter "customIndex"), the resting pose while the
// customisation panel is open (parameter "duringCusto"), and the clips
// "CatAnimationEat" and "CatAnimationRandom" played by name. Reactions play
// once and fall back to rest; sleep, anger and thinking hold until the next state.
struct CatAnimatorController {
    static std::shared_ptr<const engine::AnimatorController> get();
};
