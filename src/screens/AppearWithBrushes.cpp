/*
 * Moves a panel along x with tweens started from routines. Enabling it parks it to the right and
 * starts Appear; Hide raises the mask and starts Disappear, whose tween ends in
 * waitAndResetPosition, which deactivates the object ready for the next enable. The hiding_ flag
 * links the two routines: it is set before the slide out, and Appear gives up when it finds it
 * set.
 */
#include "screens/AppearWithBrushes.h"

#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "screens/SoundManager.h"
#include "screens/TransformExtension.h"

using engine::Ease;

void AppearWithBrushes::awake() { initXPosition = transform().position().x; }

// A canvas that is missing or has no width yet falls back to the scene's screen width.
void AppearWithBrushes::measure() {
    screenWidth = canvasUI ? canvasUI->transform().worldRect().width : 0;
    if (screenWidth <= 0) screenWidth = static_cast<float>(scene().screen().width);
}

void AppearWithBrushes::start() {
    measure();
    TransformExtension::setXPosition(transform(), offScreenX());
}

float AppearWithBrushes::offScreenX() const { return initXPosition + screenWidth; }

void AppearWithBrushes::onEnable() {
    measure();
    hiding_ = false;
    TransformExtension::setXPosition(transform(), offScreenX());
    startRoutine(Appear(0));
}

engine::Routine AppearWithBrushes::Appear(float delay) {
    if (delay > 0)
        co_await engine::waitSeconds(delay);
    else
        co_await engine::nextFrame();
    // Hidden again before it began to slide in: its slide out (and the input
    // mask it clears at its end) must not be undone.
    if (hiding_) co_return;
    engine::tween::killTweensOf(transform());
    TransformExtension::setXPosition(transform(), offScreenX());
    // With speed 0.3 the children start after 0.6, 0.7 and 0.8 s, the first just as the panel
    // arrives.
    for (std::size_t i = 0; i < childs.size(); ++i) {
        engine::GameObject* child = childs[i].get();
        if (!child) continue;
        child->transform().localScale = {0.95f, 0.95f, 1};
        engine::tween::killTweensOf(child->transform());
        engine::tween::scaleTo(child->transform(), engine::Vec3{1, 1, 1}, 0.5f)
            .setEase(Ease::OutElastic)
            .setDelay(speed + 0.3f + 0.1f * static_cast<float>(i));
    }
    engine::tween::moveXTo(transform(), initXPosition, speed).setEase(Ease::OutQuart).setDelay(0.3f);
    if (SoundManager::Instance) SoundManager::Instance->playSoundDelay(SoundManager::POP, speed * 0.5f);
    gameObject().setActive(true);
}

void AppearWithBrushes::Hide() {
    if (inputMask) inputMask->setActive(true);
    hiding_ = true;
    startRoutine(Disappear(0));
}

engine::Routine AppearWithBrushes::Disappear(float delay) {
    if (delay > 0) co_await engine::waitSeconds(delay);
    engine::tween::killTweensOf(transform());
    // The target is local and two screen widths to the left: -2160 on a screen 1080 wide.
    engine::tween::localMoveXTo(transform(), -2.0f * static_cast<float>(scene().screen().width), speed)
        .setEase(Ease::InBack)
        .onComplete([this] { waitAndResetPosition(); });
}

// The mask goes last, so input stays blocked until the panel is back in place and inactive.
void AppearWithBrushes::waitAndResetPosition() {
    engine::tween::killTweensOf(transform());
    TransformExtension::setXPosition(transform(), initXPosition);
    hiding_ = false;
    gameObject().setActive(false);
    if (inputMask) inputMask->setActive(false);
}
