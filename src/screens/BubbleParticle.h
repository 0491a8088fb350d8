/*
 * Copies its parent's size, scaled by a ratio, into a particle system's emission shape on every
 * update, so a layout change is followed without any event.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"

// A particle effect whose emission area follows its parent's size.
class BubbleParticle : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> myParticleSystem;
    float shapeSizeRatio = 1;
    float bubbleSizeRatio = 1;
    engine::Ref<engine::GameObject> rectTransformParent;

protected:
    void awake() override { rectTransformParent = gameObject().parent(); }
    void update() override {
        if (!myParticleSystem || !rectTransformParent) return;
        const engine::Vec2 size = rectTransformParent->transform().rectSize();
        // A parent of 400 by 200 with ratio 0.5 gives a shape of 200 by 100; the depth stays as it
        // was.
        myParticleSystem->shapeScale = {size.x * shapeSizeRatio, size.y * shapeSizeRatio,
                                        myParticleSystem->shapeScale.z};
    }
};
