#include "platform/anim/AnimatorController.h"

namespace engine {

const AnimatorController::State* AnimatorController::findState(const std::string& name) const {
    for (const State& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

}  // namespace engine
