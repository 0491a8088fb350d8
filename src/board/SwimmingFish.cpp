/*
 * Drives a fish towards TargetPosition each frame, switching on isRotating between swimming with a
 * fixed heading and spinning on the spot. Moving the target away from a waiting fish starts a new
 * swim. DoGoAway() ends it through a routine that removes the splash and the fish together.
 */
#include "board/SwimmingFish.h"

#include <cmath>
#include <numbers>

#include "board/BoardMotion.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"

engine::Image* SwimmingFish::image() const { return gameObject().getComponent<engine::Image>(); }

void SwimmingFish::start() {
    rotationController = 0;
    // Starting in the waiting state makes the first update with a distant target run the turning
    // branch below, which sets picture and heading.
    isRotating = true;
}

void SwimmingFish::update() {
    const float dt = scene().time().deltaTime;
    const engine::Vec3 offset = TargetPosition - transform().position();
    if (offset.length() > ARRIVED) {
        if (isRotating) {
            isRotating = false;
            if (engine::Image* picture = image()) picture->sprite = swimmingSprite;
            // Mirrored when swimming left, so that it never swims upside down.
            const bool toTheLeft = offset.x < 0;
            // The offset can be long enough through z alone; with no x or y part there is no
            // direction, so the angle is 0.
            const bool still = offset.x * offset.x + offset.y * offset.y < 0.00001f * 0.00001f;
            const float angle =
                still ? 0.0f : std::atan2(offset.y, offset.x) * 180.0f / std::numbers::pi_v<float>;
            transform().localEulerAngles = {toTheLeft ? -180.0f : 0.0f, 0, angle};
        }
        BoardMotion::moveTowards(transform(), TargetPosition, SWIM_SPEED * dt);
    } else {
        if (engine::Image* picture = image()) picture->sprite = circleSprite;
        isRotating = true;
    }
    if (isRotating) {
        transform().localEulerAngles.z -= static_cast<float>(tic);
        rotationController += tic;
        if (rotationController >= 360) rotationController = -tic;
        // Closes the remaining distance, at most ARRIVED, while the fish spins.
        BoardMotion::moveTowards(transform(), TargetPosition, SETTLE_SPEED * dt);
    }
}

void SwimmingFish::DoGoAway() {
    if (waterSplashTemplate.build) {
        engine::GameObject& splash = Spawn(waterSplashTemplate);
        splash.setParent(gameObject().parent(), false);
        splash.transform().setPosition(transform().position());
        splash.transform().localScale = engine::Vec3::one();
        splash.setActive(true);
        if (auto* particles = splash.getComponent<engine::ParticleSystem>()) particles->play();
        // Kept so that splashThenGo() can remove the splash; without a template it stays empty and
        // only the fish goes.
        watersplosion = &splash;
    }
    startRoutine(splashThenGo());
}

engine::Routine SwimmingFish::splashThenGo() {
    co_await engine::waitSeconds(0.9);
    if (engine::GameObject* splash = watersplosion.get()) Despwan(splash, 0);
    watersplosion.reset();
    Despwan(&gameObject(), 0);
}
