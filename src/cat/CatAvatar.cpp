/*
 * Runs a cat's behaviour on top of its animator, with Instance pointing to the main cat. Most
 * reactions go through setState, which puts the body back in its neutral pose, settles the speech
 * bubble and the love particles, and then fires the trigger named after the state. Eating and
 * jumping bypass it and play their clips by name. SpawnCopy makes display copies that share the
 * original's neighbours and random source but have no bubble and take no clicks.
 */
#include "cat/CatAvatar.h"

#include <array>

#include "cat/CatAvatarPrefab.h"
#include "data/DataContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using engine::GameObject;
using engine::Vec3;

CatAvatar* CatAvatar::Instance = nullptr;

// The names stand in the order of the STATES values, so a state added or moved there needs the
// same change here. A value outside the table gives an empty name.
std::string_view CatAvatar::stateName(STATES state) {
    static constexpr std::array<std::string_view, STATE_COUNT> names{
        "idle", "sleep", "happy",      "angry",     "distract", "speak", "custom",
        "eat",  "badOnce", "speakShort", "hypothese", "stop",     "equip", "intro"};
    const auto index = static_cast<std::size_t>(state);
    return index < names.size() ? names[index] : std::string_view{};
}

// --- Lifecycle.

void CatAvatar::awake() {
    if (isMainCatavar) {
        if (Instance && Instance != this) {
            engine::Log::warning("a second main cat '" + gameObject().name() + "' removes itself");
            GameObject* holder = rectTransformParent.get();
            // The holder goes too when it is the direct parent, so that no empty shell stays
            // behind. Otherwise only the cat's own object is destroyed.
            engine::destroy(holder && gameObject().parent() == holder ? holder : &gameObject());
            return;
        }
        Instance = this;
    }
    loveIntensity = 0;
    // Starting from a state other than idle lets the first idle() pass its check and really set
    // the animation.
    currentState = STATES::custom;
    getAnimator();
    if (bubbleTxt) {
        bubbleTxt->setFollowUps(*this, *this);
        bubbleTxt->gameObject().setActive(false);
    }
    // The cat starts out of view; a placement brings it in.
    if (GameObject* holder = rectTransformParent.get()) {
        holder->transform().localScale.x = 0;
        holder->transform().localScale.y = 0;
    }
    DisplayBoxAndBody(false);
    if (poufParticleSystem) {
        poufParticleSystem->gameObject().setActive(true);
        poufParticleSystem->stop();
    }
}

void CatAvatar::start() {
    // setState returns the cat to this position, so it marks where the cat rests.
    initialPosition = transform().localPosition;
    if (isMainCatavar) {
        if (Instance == this) SetDefaultPlayerCat(false);
        // After start the flag no longer tells the main cat apart; Instance does.
        isMainCatavar = false;
    }
}

void CatAvatar::onDisable() {
    // Replaces the pool owner's step: what this cat spawned stays out.
    parentTransformTween.kill();
    transformTween.kill();
    bubbleTween.kill();
    hatTween.kill();
}

void CatAvatar::onDestroy() {
    // A rejected second cat also ends up here and must not clear the pointer to the first.
    if (Instance == this) Instance = nullptr;
}

engine::Animator* CatAvatar::getAnimator() {
    if (!animator) animator = engine::Ref<engine::Animator>(gameObject().getComponent<engine::Animator>());
    return animator.get();
}

engine::RandomSource& CatAvatar::rng() { return random ? *random : DataContext::current().randomSource(); }

// --- States.

void CatAvatar::setState(STATES pState) {
    transform().localPosition = initialPosition;
    if (boxAndBodyGroup) boxAndBodyGroup->transform().localEulerAngles = Vec3::zero();
    for (engine::Image* part : {hat.get(), cat.get(), collar.get(), earL.get(), earR.get(), nose.get(), glasses.get()}) {
        if (!part) continue;
        part->transform().localScale.x = 1;
        part->transform().localScale.y = 1;
    }

    // Only the two speaking states keep the bubble open.
    if (bubbleTxt && pState != STATES::speak && pState != STATES::speakShort) bubbleTxt->Hide();

    // A cross cat shows no love, and neither does one whose box and body are hidden. Otherwise the
    // particles come back only if love was earned, and at intensity 0 they are left as they are.
    if (pState == STATES::angry || pState == STATES::badOnce) {
        hideLove(true);
    } else if (boxAndBodyGroup) {
        if (!boxAndBodyGroup->activeSelf())
            hideLove(true);
        else if (loveIntensity > 0)
            hideLove(false);
    }

    currentState = pState;
    if (engine::Animator* a = getAnimator()) {
        // The last state set is the one shown, even when several come in one frame.
        a->resetTriggers();
        a->setTrigger(std::string(stateName(pState)));
    }
}

// Idle, sleep and anger are skipped when already current, so repeated calls do not restart them.
// The one-shot reactions have no such check and start anew on each call. currentState keeps the
// last state asked for, even after the animator has returned to rest by itself.
void CatAvatar::idle() {
    if (currentState != STATES::idle) setState(STATES::idle);
}

void CatAvatar::wakeUp() { idle(); }

void CatAvatar::sleep() {
    if (currentState != STATES::sleep) setState(STATES::sleep);
}

void CatAvatar::BeHappyOnce() { setState(STATES::happy); }

void CatAvatar::beAngry() {
    if (currentState != STATES::angry) setState(STATES::angry);
}

void CatAvatar::beBadOnce() { setState(STATES::badOnce); }

void CatAvatar::beThinking() { setState(STATES::hypothese); }

void CatAvatar::Equip() { setState(STATES::equip); }

void CatAvatar::Touch() {
    if (engine::Animator* a = getAnimator()) a->setInteger("customIndex", rng().range(0, 2));
    setState(STATES::custom);
}

void CatAvatar::StopAnim() {
    setState(STATES::stop);
    // AffectRandomAnimation may have an idle waiting, which would end the stop pose when it came
    // due.
    cancelInvoke("idle");
}

void CatAvatar::eat() {
    // The state is recorded by hand because the clip is played directly, from its middle, without
    // setState.
    currentState = STATES::eat;
    if (engine::Animator* a = getAnimator()) a->play("CatAnimationEat", 0.5f);
}

void CatAvatar::jump() {
    if (engine::Animator* a = getAnimator()) a->play("CatAnimationRandom", 0.5f);
}

// pScale is the point in the clip to show and pSpeed how fast it goes on from there. The feed
// widget calls with speed 0 on drag moves, which only poses the cat, and with 0.5 and 1 for the
// bite, which also plays the sound. The speed stays on the animator until ResetSpeedAnimator.
void CatAvatar::PlayEatAnimation(float pScale, float pSpeed) {
    if (pSpeed >= 1 && neighbours.sound) neighbours.sound->playSound(CatSoundLink::EAT);
    if (engine::Animator* a = getAnimator()) {
        a->play("CatAnimationEat", pScale);
        a->speed = pSpeed;
    }
}

void CatAvatar::ResetSpeedAnimator() {
    if (engine::Animator* a = getAnimator()) a->speed = 1;
}

void CatAvatar::SetDuringCusto(bool pValue) {
    if (engine::Animator* a = getAnimator()) a->setBool("duringCusto", pValue);
}

// A draw of 1 speaks at once; 2 to 5 each schedule their own reaction, and the remaining draws, 0
// included, schedule idle. The wait is ten times a second draw, so 0.3 gives 3 s.
void CatAvatar::AffectRandomAnimation() {
    const int draw = rng().range(0, 15);
    if (draw == 1) {
        Speak(DataContext::current().text("meow"), 2);
        return;
    }
    const float delay = rng().value() * 10;
    switch (draw) {
        case 2: invoke("sleep", delay, [this] { sleep(); }); break;
        case 3: invoke("BeHappyOnce", delay, [this] { BeHappyOnce(); }); break;
        case 4: invoke("beBadOnce", delay, [this] { beBadOnce(); }); break;
        case 5: invoke("beThinking", delay, [this] { beThinking(); }); break;
        default: invoke("idle", delay, [this] { idle(); }); break;
    }
}

// --- Love.

void CatAvatar::increaseLove() {
    hideLove(false);
    // The rate is taken from the intensity before it grows. From 0, the first call emits at 0.5
    // and stores 1.5, the second emits at 1.5 and stores 2.5.
    const float rate = loveIntensity < 1 ? 0.5f : loveIntensity;
    loveIntensity = loveIntensity < 1 ? 1.5f : loveIntensity + 1;
    if (loveParticle) loveParticle->emission.rateOverTime = rate;
}

void CatAvatar::hideLove(bool isLoveHidden) {
    if (loveParticle) loveParticle->gameObject().setActive(!isLoveHidden);
}

// --- Copies.

CatAvatar* CatAvatar::SpawnCopy(SpawnableBehaviour& owner) const {
    if (!holderPrefab.build) {
        engine::Log::error("cat '" + gameObject().name() + "' has no template to copy");
        return nullptr;
    }
    // The owner spawns the holder, and the cat is then looked up inside it. Both failures are
    // logged and return null, so callers must check the result.
    GameObject& holder = owner.Spawn(holderPrefab);
    CatAvatar* copy = CatAvatarPrefab::avatarOf(holder);
    if (!copy) {
        engine::Log::error("the copy '" + holder.name() + "' holds no cat as its second child");
        return nullptr;
    }
    copy->isMainCatavar = false;
    for (engine::Image* part : {copy->cat.get(), copy->hat.get(), copy->glasses.get(), copy->collar.get()}) {
        if (!part) continue;
        // A copy is for show: its parts let pointer hits through and their buttons are switched
        // off.
        part->raycastTarget = false;
        if (auto* button = part->gameObject().getComponent<engine::Button>()) button->setEnabled(false);
    }
    copy->DisplayBoxAndBody(false);
    if (copy->bubbleTxt) engine::destroy(&copy->bubbleTxt->gameObject());
    // The reference is cleared along with the bubble, and setState skips the bubble when there is
    // none.
    copy->bubbleTxt.reset();
    copy->neighbours = neighbours;
    // With the template handed on, a copy can itself be copied. The random source is passed as a
    // plain pointer, so both cats draw from the same sequence.
    copy->holderPrefab = holderPrefab;
    copy->random = random;
    return copy;
}
