/*
 * Shows one pooled drop of paint: init tints the image and the particle burst, picks a random size
 * and angle, and runs a scale tween whose completion hands the object back to BoardPool.
 */
#include "board/paintdrop.h"

#include <algorithm>
#include <memory>

#include "board/BoardPool.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

// The clock-seeded source is created on the first call that needs it and then shared by the drops
// that have none of their own.
engine::RandomSource& paintdrop::draws() {
    if (random) return *random;
    static engine::SeededRandom fallback = engine::SeededRandom::fromClock();
    return fallback;
}

void paintdrop::init(engine::Color colour) {
    if (!spriteR) spriteR = gameObject().getComponent<engine::Image>();
    // Each channel is lifted by 0.1 and capped at 1, so 0.4 becomes 0.5 and 0.95 becomes 1. The
    // alpha passed in is ignored.
    const engine::Color tinted{std::min(1.0f, colour.r + 0.1f), std::min(1.0f, colour.g + 0.1f),
                               std::min(1.0f, colour.b + 0.1f), 0.9f};
    if (engine::ParticleSystem* burst = particle.get()) {
        burst->startColor = tinted;
        burst->play();
    }
    if (engine::Image* image = spriteR.get()) image->color = tinted;

    const float size = 0.3f + draws().value() * 0.6f;
    transform().localScale = {size, size, transform().localScale.z};
    // A drop taken from the pool again may still hold tweens of its last use, and an old scale
    // tween reaching its end would give the drop back too early.
    rotateTween.kill();
    scaleTween.kill();
    const float angle = static_cast<float>(draws().range(-30, 30));
    rotateTween = engine::tween::rotateTo(transform(), {0, 0, angle}, 0.01f);
    scaleTween = engine::tween::scaleTo(transform(), {0, 0, 1}, 0.1f).setDelay(0.1f).onComplete([this] {
        BoardPool::give(&gameObject());
    });
}

// The scale tween's callback captures this drop, so it must not fire once the drop is disabled.
void paintdrop::onDisable() {
    rotateTween.kill();
    scaleTween.kill();
}
