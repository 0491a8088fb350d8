/*
 * Keeps a toggle and its picture in step: each setter writes the toggle first and then picks the
 * sprite from the state the toggle really holds, not from the value it was passed.
 */
#include "board/BtHypothese.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

void BtHypothese::awake() {
    if (!image) image = gameObject().getComponent<engine::Image>();
    if (!toggle) toggle = gameObject().getComponent<engine::Toggle>();
}

void BtHypothese::SetToggle(bool value) {
    if (engine::Toggle* t = toggle.get()) t->setIsOn(value);
    changeActiveColor();
}

void BtHypothese::setToggleSilently(bool value) {
    engine::Toggle* t = toggle.get();
    if (!t) return;
    t->interactable = false;
    t->setIsOn(value);
    changeActiveColor();
    // Ends true whatever the flag was on entry, so a toggle that was disabled comes out enabled.
    t->interactable = true;
}

void BtHypothese::changeActiveColor() {
    engine::Image* picture = image.get();
    const engine::Toggle* t = toggle.get();
    if (picture && t) picture->sprite = t->isOn() ? spriteOn : spriteOff;
}

bool BtHypothese::isInteractable() const {
    const engine::Toggle* t = toggle.get();
    return t && t->interactable;
}
