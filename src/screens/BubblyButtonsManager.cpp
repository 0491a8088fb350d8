#include "screens/BubblyButtonsManager.h"

#include "data/DataContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"

void BubblyButtonsManager::onEnable() { startRoutine(popInTurn()); }

engine::Routine BubblyButtonsManager::popInTurn() {
    for (auto& object : bubblyObjects)
        if (object && object->parent()) object->parent()->setActive(true);
    engine::RandomSource& rng = random ? *random : DataContext::current().randomSource();
    for (auto& object : bubblyObjects) {
        co_await engine::waitSeconds(0.05 + 0.15 * rng.value());
        if (!object) continue;
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setEnabled(true);
    }
}

void BubblyButtonsManager::onDisable() {
    for (auto& object : bubblyObjects) {
        if (!object) continue;
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setEnabled(false);
        if (object->parent()) object->parent()->setActive(false);
    }
}

void LoadingCircle::fixedUpdate() {
    if (!rectComponent) return;
    // Clockwise about the screen axis is a falling z angle.
    rectComponent->transform().localEulerAngles.z -= rotateSpeed * scene().time().fixedDeltaTime;
}
