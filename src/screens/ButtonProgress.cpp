/*
 * Fills an image while the button is held and fires an event once it is full. The pointer handlers
 * set the press state, and fixedUpdate moves the fill and starts the punch whose end calls Action.
 * Releasing runs Init, which clears the fill and the state but leaves a started punch alone, so
 * its event still runs; disabling the button kills it.
 */
#include "screens/ButtonProgress.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"
#include "screens/TransformExtension.h"

void ButtonProgress::awake() {
    m_Button = gameObject().getComponent<engine::Button>();
    // The press and the release come from the pointer, as the scene binds them.
    auto* trigger = gameObject().getComponent<engine::EventTrigger>();
    if (!trigger) trigger = &gameObject().addComponent<engine::EventTrigger>();
    trigger->pointerDown.addPersistentListener(*this, [this](engine::PointerEventData&) { OnButtonDown(); });
    trigger->pointerUp.addPersistentListener(*this, [this](engine::PointerEventData&) { OnButtonUp(); });
}

void ButtonProgress::Init() {
    m_InitTime = -1;
    m_isDown = false;
    setFill(0);
    m_hasDoneAction = false;
}

void ButtonProgress::OnButtonDown() {
    if (m_Button && !m_Button->isInteractable()) return;
    // -1 marks no press in progress, so a repeated press without a release keeps the first start
    // time.
    if (m_InitTime == -1) {
        setFill(0);
        m_InitTime = static_cast<float>(scene().time().time);
        m_hasDoneAction = false;
        m_ResolutionTime = m_InitTime + m_ResolutionDelay;
    }
    m_isDown = true;
}

void ButtonProgress::fixedUpdate() {
    if (m_hasDoneAction) return;
    float f = fill();
    const float dt = scene().time().fixedDeltaTime;
    if (m_isDown) {
        const float remaining = (m_ResolutionTime - static_cast<float>(scene().time().time)) / m_ResolutionDelay;
        // With a step of 0.02 s the floors win, so the fill goes 0, 0.2, 0.36, 0.488 and then
        // slows.
        float k = f < 0.4f ? std::max(dt * remaining / 5, 0.2f) : std::max(dt * remaining / 15, 0.08f);
        k = std::clamp(k, 0.0f, 1.0f);
        f = f + (1 - f) * k;
    } else {
        f = f + (0 - f) * 0.2f;
    }
    setFill(f);
    if (f >= 0.95f) {
        // Killing a punch midway can leave the scale distorted, so it is put back to 1 before the
        // next one starts.
        progressButtonTween.kill();
        TransformExtension::setXYScale(transform(), 1, 1);
        setFill(1);
        progressButtonTween = engine::tween::punchScale(transform(), {0.3f, -0.2f, 0}, 0.2f, 10, 1)
                                  .setDelay(0.1f)
                                  .onComplete([this] { Action(); });
        // Stops later steps from restarting the punch before its delay has passed.
        m_hasDoneAction = true;
    }
}
