/*
 * Decides whether an effect is playing by comparing the scene's game time with the moment of the
 * last play, so nothing has to tick.
 */
#include "platform/effects/ParticleSystem.h"

#include "platform/core/Scene.h"

namespace engine {

void ParticleSystem::play() {
    playing_ = true;
    startedAt_ = scene().time().time;
    ++playCount_;
}

void ParticleSystem::stop() { playing_ = false; }

// playing_ stays set when the duration runs out; the clock comparison alone ends the effect.
bool ParticleSystem::isPlaying() const {
    if (!playing_ || !isActiveAndEnabled()) return false;
    return loop || scene().time().time - startedAt_ < duration;
}

}  // namespace engine
