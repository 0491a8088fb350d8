/*
 * Each late update turns the animator's state and time into a pair of picture names through
 * frameAt, and swaps the eye and mouth pictures when that pair differs from the last one. frameAt
 * keeps nothing between calls; the last pair lives in shown_, whose null names make the first
 * computed frame differ and so be drawn.
 */
#include "cat/CatFace.h"

#include <cmath>

#include "cat/CatAvatar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Image.h"

namespace {

constexpr const char* OPEN = "cat/eye";
constexpr const char* CLOSED = "cat/eye_closed";
constexpr const char* HAPPY = "cat/eye_happy";
constexpr const char* ANGRY = "cat/eye_angry";
constexpr const char* SHUT = "cat/mouth";
constexpr const char* AGAPE = "cat/mouth_open";

// Within each `period` seconds, true for the last `length` of them.
bool every(float seconds, float period, float length) { return std::fmod(seconds, period) >= period - length; }

}  // namespace

CatFace::Frame CatFace::frameAt(const std::string& state, float seconds, float normalizedTime) {
    if (state == "sleep") return {CLOSED, SHUT};
    // The mouth is open in the second half of each half second: at 0.6 s the remainder is 0.1, so
    // shut; at 0.8 s it is 0.3, so open.
    if (state == "angry" || state == "badOnce") return {ANGRY, every(seconds, 0.5f, 0.25f) ? AGAPE : SHUT};
    if (state == "happy" || state == "equip" || state == "intro" || state == "custom_0" || state == "custom_1")
        return {HAPPY, seconds < 0.6f ? AGAPE : SHUT};
    if (state == "speak" || state == "speakShort") return {OPEN, every(seconds, 0.24f, 0.12f) ? AGAPE : SHUT};
    if (state == "CatAnimationEat") {
        // Posed by feeding: the mouth opens as the fish comes near, then chews.
        if (normalizedTime < 0.15f) return {OPEN, SHUT};
        if (normalizedTime < 0.5f) return {OPEN, AGAPE};
        // Chewing follows normalized time, not seconds: 0.55 leaves 0.15 and opens the mouth, 0.65
        // leaves 0.05 and shuts it.
        return {HAPPY, every(normalizedTime, 0.2f, 0.1f) ? AGAPE : SHUT};
    }
    if (state == "hypothese" || state == "distract") return {every(seconds, 1.0f, 0.5f) ? CLOSED : OPEN, SHUT};
    if (state == "stop") return {OPEN, SHUT};
    // Resting ("idle", "idle_custo", the random clip): a blink every few seconds.
    return {every(seconds, 2.0f, 0.15f) ? CLOSED : OPEN, SHUT};
}

void CatFace::lateUpdate() {
    CatAvatar* cat = avatar.get();
    engine::Animator* animator = cat ? cat->animator.get() : nullptr;
    // Leaving before shown_ is written means the face is still drawn once the picture source is
    // set.
    if (!cat || !animator || !cat->neighbours.sprites) return;
    const std::string state = animator->currentState();
    // Stands in when the controller or state is not found; seconds are normalized time times
    // length, so 0.25 of a 2 second state is 0.5 s.
    float length = 1;
    if (animator->controller)
        if (const auto* s = animator->controller->findState(state)) length = s->length;
    const Frame frame = frameAt(state, animator->normalizedTime() * length, animator->normalizedTime());
    // The names compare by address, not by text, which works because frameAt returns only the
    // shared constants above.
    if (frame == shown_) return;
    shown_ = frame;
    const std::string eyes = frame.eyes;
    auto show = [cat](engine::Image* image, const std::string& name) {
        if (!image) return;
        image->sprite = cat->neighbours.sprites(name);
        CatAvatar::SetNativeSize(*image);
    };
    show(cat->eyeL.get(), eyes + "_l");
    show(cat->eyeR.get(), eyes + "_r");
    show(cat->mouth.get(), frame.mouth);
}
