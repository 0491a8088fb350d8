/*
 * Plays pop-in animations in list order and turns a loading circle on the fixed step. popIn
 * prepares an object at scale zero with its animator off; enabling the manager then activates the
 * objects' parents and switches the animators on one by one, and disabling it resets them for the
 * next showing. The list has to be filled before the manager is enabled, since popInTurn walks it
 * across waits and adding to it meanwhile would break the loop.
 */
#include "screens/BubblyButtonsManager.h"

#include "data/DataContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"

void BubblyButtonsManager::onEnable() { startRoutine(popInTurn()); }

engine::GameObject& BubblyButtonsManager::holder(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& o = parent.scene().createObject(name + "Bubble", &parent);
    engine::Transform& t = o.transform();
    // Full-stretch anchors with no extra size make the holder follow its parent's rectangle.
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 1};
    t.pivot = {0.5f, 0.5f};
    t.sizeDelta = {0, 0};
    t.setAnchoredPosition({0, 0});
    o.setActive(false);
    return o;
}

void BubblyButtonsManager::popIn(engine::GameObject& object) {
    // One controller is built on the first call and shared by all objects: scale 1.12 after 0.21
    // s, then 1 at 0.35 s.
    static const auto pop = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->defaultState = "Pop";
        controller->states = {{"Pop", POP_SECONDS, false, {{0, 0}, {POP_SECONDS * 0.6f, 1.12f}, {POP_SECONDS, 1}}}};
        return std::shared_ptr<const engine::AnimatorController>(controller);
    }();
    auto* animator = object.getComponent<engine::Animator>();
    if (!animator) animator = &object.addComponent<engine::Animator>();
    animator->controller = pop;
    animator->keepStateOnDisable = false;
    animator->setEnabled(false);
    // Nothing shows before its turn comes.
    object.transform().localScale = {0, 0, 1};
    bubblyObjects.emplace_back(&object);
}

engine::Routine BubblyButtonsManager::popInTurn() {
    // An animator under an inactive parent would not play, so the holders come first.
    for (auto& object : bubblyObjects)
        if (object && object->parent()) object->parent()->setActive(true);
    engine::RandomSource& rng = random ? *random : DataContext::current().randomSource();
    for (auto& object : bubblyObjects) {
        co_await engine::waitSeconds(0.05 + 0.15 * rng.value());
        // The object may have been destroyed during the wait.
        if (!object) continue;
        if (auto* animator = object->getComponent<engine::Animator>()) animator->setEnabled(true);
    }
}

void BubblyButtonsManager::onDisable() {
    for (auto& object : bubblyObjects) {
        if (!object) continue;
        if (auto* animator = object->getComponent<engine::Animator>()) {
            animator->setEnabled(false);
            // A pop-in starts from its clip's first pose next time, not from its last.
            const auto* state = animator->controller ? animator->controller->findState(animator->controller->defaultState) : nullptr;
            if (!animator->keepStateOnDisable && state && !state->scale.empty()) {
                engine::Vec3& scale = object->transform().localScale;
                scale.x = scale.y = state->scale.front().value;
            }
        }
        if (object->parent()) object->parent()->setActive(false);
    }
}

// With a fixed step of 0.02 s each call turns it by 5 degrees.
void LoadingCircle::fixedUpdate() {
    if (!rectComponent) return;
    // Clockwise about the screen axis is a falling z angle.
    rectComponent->transform().localEulerAngles.z -= rotateSpeed * scene().time().fixedDeltaTime;
}
