/*
 * Runs one chest widget, from the closed picture to the coins flying out. InitChest resets it for
 * a record, Open and Close only set animator triggers, and update follows the animator's state to
 * swap the pictures and play the coins. The coin count is gathered in the particle system's
 * maxParticles, so AddCoins has to come after InitChest and before update first sees the open
 * state. isOpen records that the chest was opened and is separate from what the animator shows.
 */
#include "cat/Chest.h"

#include "cat/CatAvatar.h"
#include "cat/ChestScreen.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/texture/Sprite.h"
#include "screens/SoundManager.h"

namespace {
constexpr const char* OPEN_STATE = "Open";
constexpr const char* CLOSED_STATE = "Closed";

void setShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().setActive(shown);
}

// The picture at its own pixel size, as the editor's native size does.
void setPicture(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
    image.sprite = std::move(sprite);
    // A null sprite empties the picture but keeps its last size.
    if (image.sprite) image.transform().sizeDelta = {image.sprite->rect().width, image.sprite->rect().height};
}
}  // namespace

std::shared_ptr<const engine::AnimatorController> Chest::animatorController() {
    // Built on the first call and then shared by every widget; it is const, so no widget can
    // change it for the others.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->states = {{CLOSED_STATE, 0.3f, false}, {OPEN_STATE, 0.5f, false}};
        c->defaultState = CLOSED_STATE;
        engine::AnimatorController::Transition open;
        open.to = OPEN_STATE;
        open.trigger = "Open";
        // A trigger repeated in its own state does not restart that state, which matters because a
        // tap on an opened chest can call Close several times.
        open.canTransitionToSelf = false;
        engine::AnimatorController::Transition close;
        close.to = CLOSED_STATE;
        close.trigger = "Close";
        close.canTransitionToSelf = false;
        c->transitions = {open, close};
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return controller;
}

void Chest::start() {
    useEventCoins();
    if (coinParticle) {
        coinMainModuleParticle.startLifetime = coinParticle->startLifetime;
        coinMainModuleParticle.rateOverTime = coinParticle->emission.rateOverTime;
        coinParticle->stop(true);
    }
}

// Without a known running event the effect keeps the sheet it has. For the Chinese pictures the
// reverse loop adds the ingot first and the coin second.
void Chest::useEventCoins() {
    if (!coinParticle || !runningEvent) return;
    const int event = runningEvent();
    const std::vector<std::shared_ptr<engine::Sprite>>* pictures = event == PIRATE_EVENT    ? &PirateEventCoinGfx
                                                                  : event == CHINESE_EVENT ? &ChineseEventCoinGfx
                                                                                           : nullptr;
    if (!pictures) return;
    auto& sheet = coinParticle->textureSheetAnimation;
    while (sheet.spriteCount() > 0) sheet.RemoveSprite(0);
    for (auto it = pictures->rbegin(); it != pictures->rend(); ++it) sheet.AddSprite(*it);
}

void Chest::InitChest(const ChestSO::ChestClass& record) {
    isOpen = false;
    coinsPlayed_ = false;
    if (coinParticle) {
        coinParticle->stop(true);
        // AddCoins counts up from here, so coins of the previous chest are not played again.
        coinParticle->maxParticles = 0;
    }
    if (sprites) {
        if (closeChestImage) setPicture(*closeChestImage, sprites(record.closeSprite));
        if (openChestImage) setPicture(*openChestImage, sprites(record.openSprite));
    }
    // Only the address is kept: the record must outlive its use here, and openFirstChest later
    // finds the chest's type through it.
    chestClass = &record;
    Close();
    // Shows the closed picture at once. Without an animator update returns early, so this is the
    // only place that would do it.
    showState(false);
    if (chestButton) chestButton->interactable = true;
}

void Chest::AddCoins(int n) {
    if (coinParticle && n > 0) coinParticle->maxParticles += n;
}

// Works on the closed picture and not on the widget, so it leaves the widget's own tweens, such as
// the punch when the row is filled, alone.
void Chest::Shake() {
    if (!closeChestImage) return;
    engine::Transform& image = closeChestImage->transform();
    engine::tween::killTweensOf(image);
    engine::tween::punchScale(image, {-0.2f, 0.2f, 0}, 0.5f, 10, 1);
    engine::tween::punchPosition(image, {0, 40, 0}, 0.5f, 10, 1);
}

// isOpen changes at once, but the open picture and the coins wait until update finds the animator
// in its open state.
void Chest::Open() {
    if (CatAvatar* cat = CatAvatar::Instance) cat->setState(CatAvatar::STATES::happy);
    if (SoundManager* sound = SoundManager::Instance) sound->playSound(SoundManager::OPEN_CHEST);
    if (animator) {
        // A close still waiting would follow the opening at once.
        animator->resetTrigger("Close");
        animator->setTrigger("Open");
    }
    isOpen = true;
}

// isOpen stays until the next InitChest: a tap meanwhile closes, never opens.
void Chest::Close() {
    if (!animator) return;
    animator->resetTrigger("Open");
    animator->setTrigger("Close");
}

void Chest::Touch() {
    if (parentChestScreen) parentChestScreen->TouchChest(*this);
}

// Exactly one of the two pictures is on; shownOpen_ lets update act only on a change.
void Chest::showState(bool open) {
    shownOpen_ = open;
    setShown(openChestImage, open);
    setShown(closeChestImage, !open);
}

void Chest::update() {
    if (!animator) return;
    const bool open = animator->currentState() == OPEN_STATE;
    if (open != shownOpen_) showState(open);
    // The state plays the coins once, as many as the opening set.
    if (open && !coinsPlayed_ && coinParticle) {
        // The state stays open for many frames, so this flag limits the burst to one until
        // InitChest clears it.
        coinsPlayed_ = true;
        // With 30 coins added since InitChest, maxParticles is 30 and all 30 leave in a single
        // burst, as the steady rate is set to zero.
        coinParticle->burstCount = coinParticle->maxParticles;
        coinParticle->emission.rateOverTime = 0;
        coinParticle->looping = false;
        coinParticle->play();
    }
}
