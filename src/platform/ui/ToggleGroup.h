#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (see Toggle). Toggles join while they are
// active and enabled, in the order they were enabled.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // `toggle` came on: switch the others off.
    void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);

    bool anyTogglesOn() const;
    std::vector<Toggle*> activeToggles() const;
    Toggle* firstActiveToggle() const;
    std::vector<Toggle*> toggles() const;
    void setAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff one toggle must be on: the first member when none
    // is; when several are, the first of them stays on.
    void ensureValidState();

protected:
    void onEnable() override { ensureValidState(); }
    void start() override { ensureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
