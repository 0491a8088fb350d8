/*
 * Pops a star and its label from nothing to full size after a delay. display() first kills the
 * tweens still running on both, so it can be called again on the same object. A non-zero value
 * spins the star upright with a sound; zero paints it black and only scales it.
 */
#include "board/StarRecap.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void StarRecap::awake() {
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    if (star) star->gameObject().setActive(false);
    if (label) label->gameObject().setActive(false);
}

void StarRecap::display(int value, float delay, const std::string& text) {
    engine::Image* starImage = star.get();
    engine::Label* labelText = label.get();
    if (starImage) engine::tween::killTweensOf(starImage->gameObject());
    if (labelText) engine::tween::killTweensOf(labelText->gameObject());
    // Must precede the activation of the star and label: awake() hides both, and would undo it if
    // it ran later.
    gameObject().setActive(true);

    if (starImage) {
        starImage->gameObject().setActive(true);
        engine::Transform& t = starImage->transform();
        t.localScale = {0, 0, 0};
        if (value != 0) {
            engine::tween::scaleTo(t, engine::Vec3{1, 1, 1}, 0.5f).setDelay(delay).setEase(engine::Ease::OutElastic);
            // Half a turn (the quaternion (0, 0, 0.2, 0) once normalised) that springs back to upright.
            t.localEulerAngles = {0, 0, 180};
            engine::tween::rotateTo(t, engine::Vec3{0, 0, 0}, 0.2f).setDelay(delay).setEase(engine::Ease::OutElastic);
            if (engine::AudioSource* sound = audioSource.get()) {
                // The delay doubles as the pitch, so in a row of stars a later one rings higher:
                // 0.5 s gives pitch 0.5, 1 s gives 1.
                sound->setPitch(delay);
                // The delayed call holds a Ref and tests it, as the audio source may be gone by
                // then.
                engine::Ref<engine::AudioSource> ref(sound);
                invoke("starSound", delay, [ref] {
                    if (engine::AudioSource* s = ref.get()) s->play();
                });
            }
        } else {
            starImage->color = {0, 0, 0, 1};
            engine::tween::scaleTo(t, engine::Vec3{1, 1, 1}, 0.5f).setDelay(delay);
        }
    }
    if (labelText) {
        labelText->gameObject().setActive(true);
        labelText->text = text;
        engine::Transform& t = labelText->transform();
        t.localScale = {0, 0, 0};
        engine::tween::scaleTo(t, engine::Vec3{1, 1, 1}, 0.1f).setDelay(delay);
    }
}
