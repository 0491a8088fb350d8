#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it while it is usable. setIsOn with a
// different value notifies onValueChanged (even while not interactable: code
// may change a switch the player cannot); setIsOnWithoutNotify does not.
//
// In a group (while both are active and enabled) at most one toggle is on:
// switching one on switches the others off, each with its own notification
// when the change was notified. Unless the group allows switching off,
// switching off its only "on" toggle leaves it on (and notifies true).
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark: shown while on (through its renderer alpha)

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { set(value, true); }
    void setIsOnWithoutNotify(bool value) { set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* group);

    void onPointerClick(PointerEventData& eventData) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void set(bool value, bool notify);
    void showGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
