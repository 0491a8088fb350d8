#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace engine {

// Plays an AnimatorController on its object: named triggers, integer and bool
// parameters, and a jump to a named state. Each frame, while active, the clip
// advances by the frame time x speed and the first transition whose trigger,
// conditions and exit time allow it is taken (transitions from any state are
// tried first); a trigger stays set until a transition uses it or it is reset.
//
// Headless there is nothing to draw: the current state and its normalised time
// are what a window backend shows, and every trigger and jump asked for is kept
// in order, so a test can tell which reaction the game asked for.
class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1;
    // False: enabled again, the animator starts over from its default state
    // (a pop-in plays each time its object shows).
    bool keepStateOnDisable = true;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void resetTriggers() { pendingTriggers_.clear(); }
    bool isTriggerSet(const std::string& name) const { return pendingTriggers_.contains(name); }
    // Parameters that were never set read 0 and false.
    void setInteger(const std::string& name, int value) { integers_[name] = value; }
    int getInteger(const std::string& name) const;
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    bool getBool(const std::string& name) const;
    // Goes to that state at once, at that share of its clip. A state the
    // controller does not have is refused with a logged warning.
    void play(const std::string& state, float normalizedTime = 0);

    // The default state until something moves it; empty without a controller.
    const std::string& currentState();
    // Share of the current clip played; past 1 when a clip loops or holds its end.
    float normalizedTime() const { return normalizedTime_; }

    struct Record {
        enum class Kind { Trigger, Play };
        Kind kind = Kind::Trigger;
        std::string name;
        float normalizedTime = 0;  // Play only
        bool operator==(const Record&) const = default;
    };
    const std::vector<Record>& history() const { return history_; }
    // The names of the triggers set, in order, repeats included.
    std::vector<std::string> firedTriggers() const;
    // The last trigger set; empty when none was.
    std::string lastTrigger() const;
    void clearHistory() { history_.clear(); }

protected:
    void onEnable() override;
    void update() override;

private:
    void enterDefaultIfNeeded();
    void enter(const std::string& state, float normalizedTime);
    // The current clip's curves written to the object at its current time.
    void applyCurves();
    bool conditionsHold(const AnimatorController::Transition& transition) const;
    bool tryTransitions();

    std::set<std::string> pendingTriggers_;
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
    std::string current_;
    float normalizedTime_ = 0;
    bool entered_ = false;
    std::vector<Record> history_;
};

}  // namespace engine
