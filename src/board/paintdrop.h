#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

// A drop of paint where the pointer paints: a tinted splash and a burst of
// particles that shrink away and go back to the pool.
class paintdrop : public engine::Component {
public:
    engine::Ref<engine::Image> spriteR;
    engine::Ref<engine::ParticleSystem> particle;
    engine::Tween rotateTween;
    engine::Tween scaleTween;
    // Where its size and angle are drawn from; none: a clock-seeded source.
    engine::RandomSource* random = nullptr;

    void init(engine::Color colour);

protected:
    void onDisable() override;

private:
    engine::RandomSource& draws();
};
