/*
 * Covers the screen with randomly placed spots and then clears it, driven by delayed tweens that
 * are all set up in one call. Display returns at once with the time to wait, while each spot fades
 * in, stays and shrinks by its own delay. Spots after the first are spawned and go back to the
 * pool when shrunk.
 */
#include "screens/TransitionScreen.h"

#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"

void TransitionScreen::onDisable() {
    tmpSpotTween.kill();
    tmpSpotTransformTween.kill();
    SpawnableBehaviour::onDisable();
}

float TransitionScreen::Display() {
    // Without a spot nothing is drawn, yet the caller gets the same wait.
    if (!firstSpot) return COVERED_AFTER;
    DataContext& context = DataContext::current();
    engine::RandomSource& random = context.randomSource();
    const engine::Color light = context.profile ? context.profile->getCurrentTheme().lightColor : engine::Color::white();
    const float width = static_cast<float>(scene().screen().width);
    const float height = static_cast<float>(scene().screen().height);
    engine::GameObject* parent = firstSpot->gameObject().parent();
    for (int i = 0; i < SPOTS; ++i) {
        engine::GameObject* spot = &firstSpot->gameObject();
        if (i > 0) {
            spot = &Spawn(spotPrefab);
            spot->setParent(parent, false);
        }
        engine::Transform& t = spot->transform();
        t.localPosition = {(random.value() - 0.5f) * width, (random.value() - 0.5f) * height, 0};
        const float s = 1 + 2 * random.value();
        t.localScale = {s, s, 1};
        // The slots hold the last spot's tweens; the earlier spots keep theirs,
        // or they would never shrink and the screen would stay covered.
        engine::tween::rotateTo(t, {0, 0, static_cast<float>(random.range(0, 360))}, 0.001f);
        engine::Image* image = spot->getComponent<engine::Image>();
        // The last spot starts at 199 * 0.0015 = 0.2985 s, just inside COVERED_AFTER; a higher
        // SPOTS or SPOT_STEP needs a longer COVERED_AFTER too.
        const float delay = static_cast<float>(i) * SPOT_STEP;
        if (image) {
            // Starts transparent, so the spot stays unseen until its delay has passed.
            image->color = {light.r, light.g, light.b, 0};
            tmpSpotTween = engine::tween::fadeTo(*image, 1, 0.001f).setDelay(delay);
        }
        engine::Ref<engine::GameObject> spotRef = spot;
        const bool pooled = i > 0;
        tmpSpotTransformTween = engine::tween::scaleTo(t, engine::Vec3{0, 0, 1}, 0.1f)
                                    .setDelay(delay + COVERED_AFTER)
                                    .onComplete([this, spotRef, pooled] {
                                        // The first spot is not pooled: it stays at scale zero
                                        // until the next Display scales it up again.
                                        if (pooled && spotRef) Despwan(spotRef.get(), 0);
                                    });
    }
    return COVERED_AFTER;
}
