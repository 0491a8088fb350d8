#include "platform/effects/Animator.h"

namespace engine {

void Animator::play(const std::string& state) { currentState_ = state; }

void Animator::setTrigger(const std::string& trigger) {
    // Only the recent past matters to a backend.
    if (triggers_.size() >= 64) triggers_.erase(triggers_.begin());
    triggers_.push_back(trigger);
}

}  // namespace engine
