/*
 * Holds an on/off state, mirrors it in the graphic's alpha and settles each change with its group
 * before notifying. The toggle registers with the group on enable and leaves it on disable or
 * destroy, so the group's checks cover enabled members.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine {

void Toggle::set(bool value, bool notify) {
    if (isOn_ == value) return;
    // Stored before asking the group, because anyTogglesOn reads this flag. Likewise, members
    // switched off by notifyToggleOn find this toggle already on and so may go off.
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        if (isOn_ || (!g->anyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->notifyToggleOn(*this, notify);
        }
    }
    showGraphic();
    if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->rendererAlpha = isOn_ ? 1.f : 0.f;
}

void Toggle::setGroup(ToggleGroup* newGroup) {
    // Leaves the old group before group_ is overwritten and the link to it is lost.
    if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
    group_ = newGroup;
    if (!newGroup || !isActiveAndEnabled()) return;
    newGroup->registerToggle(*this);
    if (isOn_) newGroup->notifyToggleOn(*this);
}

void Toggle::onPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isUsable()) return;
    setIsOn(!isOn_);
}

void Toggle::onEnable() {
    showGraphic();
    if (ToggleGroup* g = group_.get()) {
        g->registerToggle(*this);
        if (isOn_) g->notifyToggleOn(*this);
    }
}

void Toggle::onDisable() {
    Selectable::onDisable();
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

void Toggle::onDestroy() {
    if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

}  // namespace engine
