/*
 * Animates the bar between its parent's full size and its first height. Both directions share one
 * tween handle and kill the running tween first, so a quick toggle starts from the size reached so
 * far instead of fighting the old animation.
 */
#include "screens/BottomMenuUI.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"

void BottomMenuUI::awake() { initHeight = transform().rectSize().y; }

void BottomMenuUI::ToggleBottomMenu(bool pValue) {
    if (pValue)
        Expand();
    else
        Contract();
}

void BottomMenuUI::Expand() {
    rectTransformTween.kill();
    engine::GameObject* parent = gameObject().parent();
    parentRect = parent ? parent->transform().rectSize() : transform().rectSize();
    rectTransformTween = engine::tween::sizeTo(transform(), parentRect, 1).setEase(engine::Ease::OutExpo);
}

void BottomMenuUI::Contract() {
    rectTransformTween.kill();
    rectTransformTween = engine::tween::sizeTo(transform(), {transform().sizeDelta.x, initHeight}, 1)
                             .setEase(engine::Ease::OutExpo);
}
