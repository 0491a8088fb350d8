#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// An animation controller as state: the state it plays and the triggers it
// was given, in order. The backend picks the frames; game logic only asks.
class Animator : public Component {
public:
    // Jumps to a state at once.
    void play(const std::string& state);
    // Fires a named trigger; the controller's transitions are editor data, so
    // the trigger is recorded for the backend.
    void setTrigger(const std::string& trigger);

    const std::string& currentState() const { return currentState_; }
    const std::vector<std::string>& triggers() const { return triggers_; }

private:
    std::string currentState_;
    std::vector<std::string> triggers_;
};

}  // namespace engine
