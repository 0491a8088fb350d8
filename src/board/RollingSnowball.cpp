/*
 * Spins the ball and moves it towards TargetPosition every frame, then plays a burst on request
 * and removes both objects through a timed routine.
 */
#include "board/RollingSnowball.h"

#include "board/BoardMotion.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"

void RollingSnowball::start() {
    rotationController = 0;
    isRotating = true;
}

void RollingSnowball::update() {
    if (!isRotating) return;
    // The spin advances per frame, while the movement below is scaled by deltaTime.
    transform().localEulerAngles.z -= static_cast<float>(tic);
    rotationController += tic;
    if (rotationController >= 360) rotationController = -tic;
    BoardMotion::moveTowards(transform(), TargetPosition, ROLL_SPEED * scene().time().deltaTime);
}

void RollingSnowball::DoExplode() {
    if (snowBurstTemplate.build) {
        engine::GameObject& burst = Spawn(snowBurstTemplate);
        // The burst becomes a sibling of the ball, so it doesn't inherit the ball's spin.
        burst.setParent(gameObject().parent(), false);
        burst.transform().setPosition(transform().position());
        burst.transform().localScale = engine::Vec3::one();
        burst.setActive(true);
        if (auto* particles = burst.getComponent<engine::ParticleSystem>()) particles->play();
        snowsplosion = &burst;
    }
    startRoutine(burstThenGo());
}

engine::Routine RollingSnowball::burstThenGo() {
    co_await engine::waitSeconds(0.9);
    // The burst may already be gone after the wait, hence the check through the Ref.
    if (engine::GameObject* burst = snowsplosion.get()) Despwan(burst, 0);
    snowsplosion.reset();
    Despwan(&gameObject(), 0);
}
