/*
 * Keeps a list of member toggles and enforces the single choice by calling back into their
 * setters. A toggle coming on calls notifyToggleOn, which switches off the rest; each of those
 * consults anyTogglesOn from its own set, so the new one must already be on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

void ToggleGroup::registerToggle(Toggle& toggle) {
    // Registering twice is harmless: setGroup and onEnable may both add the same toggle, and it
    // keeps its first place.
    for (auto& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    // Also sweeps out references whose toggle no longer exists.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (auto& t : toggles_)
        if (Toggle* toggle = t.get()) live.push_back(toggle);
    return live;
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
    // toggles() returns a fresh list, so a listener that registers or unregisters a toggle doesn't
    // disturb this loop.
    for (Toggle* other : toggles()) {
        if (other == &toggle) continue;
        if (sendCallback)
            other->setIsOn(false);
        else
            other->setIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::anyTogglesOn() const {
    auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::firstActiveToggle() const {
    auto on = activeToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, since Toggle::set would otherwise turn the last "on" member of an
    // active group straight back on.
    allowSwitchOff = true;
    for (Toggle* t : toggles()) {
        if (sendCallback)
            t->setIsOn(false);
        else
            t->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = old;
}

void ToggleGroup::ensureValidState() {
    auto all = toggles();
    if (!allowSwitchOff && !anyTogglesOn() && !all.empty()) {
        all.front()->setIsOn(true);
        notifyToggleOn(*all.front());
    }
    // Read again because the step above may have switched one on. The loop starts at 1, leaving
    // the earliest registered "on" toggle alone.
    auto on = activeToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

}  // namespace engine
