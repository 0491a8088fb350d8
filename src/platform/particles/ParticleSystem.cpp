/*
 * Tracks particles purely as a list of ages: update ages them, drops the expired ones and then
 * emits new ones, so a newborn keeps age 0 until the next update.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace engine {

// Restarts the clock but keeps particles still alive; they count against maxParticles.
void ParticleSystem::play() {
    playing_ = true;
    playTime_ = 0;
    emissionCarry_ = 0;
    emit(burstCount);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) clear();
}

bool ParticleSystem::isEmitting() const { return playing_ && (looping || playTime_ < duration); }

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) ages_.push_back(0);
}

void ParticleSystem::update() {
    const float dt = scene().time().deltaTime;
    for (float& age : ages_) age += dt;
    std::erase_if(ages_, [this](float age) { return age >= startLifetime; });
    if (!isEmitting()) {
        // A finished one-shot effect counts as stopped once its last particle is gone.
        if (playing_ && ages_.empty()) playing_ = false;
        return;
    }
    playTime_ += dt;
    if (emission.enabled && emission.rateOverTime > 0) {
        // The fraction is carried over so that short frames add up. At rate 10 and 0.25 s, 2.5
        // emits 2 and keeps 0.5; the next frame reaches 3.
        emissionCarry_ += emission.rateOverTime * dt;
        const float whole = std::floor(emissionCarry_);
        emissionCarry_ -= whole;
        emit(static_cast<int>(whole));
    }
}

}  // namespace engine
