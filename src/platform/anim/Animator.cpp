/*
 * Runs the controller's state machine on one object. Each update enters the default state if none
 * was entered, moves the normalised time on, then either takes one transition or writes the clip's
 * scale curve to the transform. Every change of state goes through enter, which also applies the
 * new clip at once. Triggers wait in a set until a transition uses them; history_ only records
 * requests and steers nothing.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {

void Animator::setTrigger(const std::string& name) {
    // Setting a trigger twice before it is used leaves one pending but adds two records.
    pendingTriggers_.insert(name);
    history_.push_back({Record::Kind::Trigger, name, 0});
}

void Animator::resetTrigger(const std::string& name) { pendingTriggers_.erase(name); }

int Animator::getInteger(const std::string& name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::play(const std::string& state, float normalizedTime) {
    // Recorded before the check, so a refused jump is in the history too.
    history_.push_back({Record::Kind::Play, state, normalizedTime});
    if (controller && !controller->findState(state)) {
        Log::warning("animator of '" + gameObject().name() + "' has no state '" + state + "'");
        return;
    }
    entered_ = true;
    enter(state, normalizedTime);
}

const std::string& Animator::currentState() {
    enterDefaultIfNeeded();
    return current_;
}

std::vector<std::string> Animator::firedTriggers() const {
    std::vector<std::string> names;
    for (const Record& r : history_)
        if (r.kind == Record::Kind::Trigger) names.push_back(r.name);
    return names;
}

std::string Animator::lastTrigger() const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (it->kind == Record::Kind::Trigger) return it->name;
    return {};
}

void Animator::enterDefaultIfNeeded() {
    if (entered_ || !controller) return;
    entered_ = true;
    enter(controller->defaultState, 0);
}

void Animator::enter(const std::string& state, float normalizedTime) {
    current_ = state;
    normalizedTime_ = normalizedTime;
    applyCurves();
}

void Animator::applyCurves() {
    if (!controller) return;
    const auto* state = controller->findState(current_);
    if (!state || state->scale.empty()) return;
    float t = normalizedTime_;
    // Keeps the fraction of a looping clip's time: 2.25 becomes 0.25, which in a clip of 2 seconds
    // samples 0.5 seconds.
    if (state->loop) t -= static_cast<float>(static_cast<int>(t));
    const float value = AnimatorController::sample(state->scale, t * state->length);
    Vec3& scale = transform().localScale;
    scale.x = value;
    scale.y = value;
}

void Animator::onEnable() {
    if (keepStateOnDisable) return;
    entered_ = false;
    // Only the triggers are dropped; integer and bool parameters keep their values through the
    // restart.
    pendingTriggers_.clear();
    enterDefaultIfNeeded();
}

bool Animator::conditionsHold(const AnimatorController::Transition& transition) const {
    using Kind = AnimatorController::Condition::Kind;
    for (const auto& c : transition.conditions) {
        bool holds = false;
        switch (c.kind) {
            case Kind::IfTrue: holds = getBool(c.parameter); break;
            case Kind::IfFalse: holds = !getBool(c.parameter); break;
            case Kind::Equals: holds = getInteger(c.parameter) == c.threshold; break;
            case Kind::NotEqual: holds = getInteger(c.parameter) != c.threshold; break;
            case Kind::Greater: holds = getInteger(c.parameter) > c.threshold; break;
            case Kind::Less: holds = getInteger(c.parameter) < c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::tryTransitions() {
    auto attempt = [this](const AnimatorController::Transition& t) {
        // The trigger is only looked up here and erased once the conditions and exit time hold
        // too, so a transition that cannot be taken yet leaves it pending.
        if (!t.trigger.empty() && !pendingTriggers_.contains(t.trigger)) return false;
        if (!conditionsHold(t)) return false;
        if (t.hasExitTime && normalizedTime_ < t.exitTime) return false;
        if (!t.trigger.empty()) pendingTriggers_.erase(t.trigger);
        enter(t.to, 0);
        return true;
    };
    for (const auto& t : controller->transitions)
        if (t.from.empty() && (t.canTransitionToSelf || t.to != current_) && attempt(t)) return true;
    for (const auto& t : controller->transitions)
        if (!t.from.empty() && t.from == current_ && attempt(t)) return true;
    return false;
}

void Animator::update() {
    if (!controller) return;
    enterDefaultIfNeeded();
    // A length of 0 would divide by zero, so such a clip's time stands still. At speed 1, a 0.5
    // second frame adds 0.25 to a 2 second clip.
    if (const auto* state = controller->findState(current_); state && state->length > 0)
        normalizedTime_ += scene().time().deltaTime * speed / state->length;
    // When a transition was taken, enter has already applied the new clip's curves.
    if (!tryTransitions()) applyCurves();
}

}  // namespace engine
