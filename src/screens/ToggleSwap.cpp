/*
 * Keeps an on picture and an off picture in step with a toggle: follow subscribes to its changes,
 * and onEnable applies the present state.
 */
#include "screens/ToggleSwap.h"

void ToggleSwap::awake() { follow(); }

void ToggleSwap::follow() {
    if (!targetToggle) targetToggle = gameObject().getComponent<engine::Toggle>();
    // Both awake and onEnable come here; the flag keeps the listener from being added twice, and a
    // missing toggle is looked for again at the next enabling.
    if (!targetToggle || following_) return;
    // The two pictures replace the toggle's own check mark.
    if (targetToggle->graphic) targetToggle->graphic->gameObject().setActive(false);
    targetToggle->graphic = nullptr;
    targetToggle->onValueChanged.addPersistentListener(*this, [this](bool on) { UpdateToggle(on); });
    following_ = true;
}

void ToggleSwap::onEnable() {
    follow();
    if (targetToggle) UpdateToggle(targetToggle->isOn());
}

void ToggleSwap::UpdateToggle(bool value) {
    if (checkBoxOnImage) checkBoxOnImage->setActive(value);
    if (checkBoxOffImage) checkBoxOffImage->setActive(!value);
}
