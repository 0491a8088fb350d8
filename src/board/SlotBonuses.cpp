// The bonuses a cell carries: placing them, settling them when the cell is
// painted and removing the leftovers of an earlier level.
#include <string>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/ChineseIngot.h"
#include "board/EasterEgg.h"
#include "board/FlottingChest.h"
#include "board/FlottingStar.h"
#include "board/MagicFish.h"
#include "board/MagicPencil.h"
#include "board/MagicPoint.h"
#include "board/MagicSnowball.h"
#include "board/MagicStar.h"
#include "board/MagicTimer.h"
#include "board/Slot.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/TransformExtension.h"

namespace {

// The attached object's component while it still belongs to this cell: an
// object returned to the pool early (a hidden ingot) may serve another cell.
template <class T>
T* attached(const Slot& cell, const engine::Ref<engine::GameObject>& field) {
    engine::GameObject* object = field.get();
    T* component = object ? object->getComponent<T>() : nullptr;
    // The cell's hasA... flag is not consulted here, so a non-null result does not by itself mean
    // the bonus is still live. Callers that need that test the flag first, as removeBonuses()
    // does.
    return component && component->ownerSlot == &cell ? component : nullptr;
}

// The two tints of a points token: grade goes to its PointGrade image, circle to its ring.
struct PointColours {
    engine::Color grade;
    engine::Color circle;
};

// Unpacks 0xRRGGBB into an opaque colour with channels from 0 to 1. For 0xFF8B45 the bytes are
// 255, 139 and 69, giving about (1, 0.545, 0.271, 1); bits above the low 24 are masked off.
constexpr engine::Color hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}

// Only these four values have colours of their own. Another amount, say 300, falls to the default
// and gets a white grade and a white ring, so the token can still be drawn.
PointColours pointColours(int points) {
    switch (points) {
        case 100: return {hex(0xFF8B45), hex(0xBC2A2A)};
        case 200: return {hex(0xEFEFEF), hex(0x8E8E8E)};
        case 500: return {hex(0xDBD388), hex(0xF8B41B)};
        case 1000: return {hex(0x1CC1F8), hex(0x00FFFA)};
        default: return {hex(0xFFFFFF), hex(0xFFFFFF)};
    }
}

}  // namespace

// Built on the flags alone. The object references may be stale, so they must not be used to decide
// whether a cell is occupied.
bool Slot::hasAnyBonus() const { return hasAClassicCoin() || hasAMadnessObject(); }

bool Slot::hasAMadnessObject() const {
    return hasAMagicTimer || hasAMagicPencil || hasAMagicSnowball || hasAMagicPoint || hasAMagicFish ||
           hasAMagicChest || hasAFlottingStar || hasAMagicStar;
}

// Does nothing when the cell has no board or the board has no sound player, so callers need no
// check of their own. The int must be a SOUND_ID value, as it is cast straight back.
void Slot::playSound(int sound) const {
    if (Board* owner = board.get())
        if (BoardSoundPlayer* player = owner->services.sound)
            player->playSound(static_cast<BoardSoundPlayer::SOUND_ID>(sound));
}

// Never returns null: the pool hands out a reference, which is why callers use the result
// untested. The old value of the field is simply overwritten.
engine::GameObject* Slot::attachBonus(const engine::Prefab& prefab, engine::Ref<engine::GameObject>& field) {
    engine::GameObject& object = BoardPool::take(scene(), prefab, false);
    field = &object;
    object.setParent(&gameObject(), false);
    // A pooled object may have served another cell, so position and scale are set afresh after the
    // reparenting. Activation comes last, once the object sits at its final place under this cell.
    TransformExtension::setXYLocalPositions(object.transform(), 0, 0);
    object.transform().localScale = engine::Vec3::one();
    object.setActive(true);
    return &object;
}

// ---------------------------------------------------------------- classic play

void Slot::AddAMagicCoin() {
    // A coin has no pooled object and no component: the flag is the whole bonus and the sparkle is
    // only decoration. It is therefore set even when the cell has no board.
    hasAMagicCoin = true;
    DisplayAddingCoinFX();
}

void Slot::DisplayAddingCoinFX() {
    Board* owner = board.get();
    // A missing profile or game service counts as "not hidden" and "not in hypothesis mode", so
    // the sparkle then still appears. With the hint suppressed, only the sparkle is skipped: the
    // coin stays and the sound plays.
    const bool hintHidden = owner && owner->playServices.profile && owner->playServices.profile->hideCoinHint();
    const bool hypothesis = owner && owner->services.game && owner->services.game->isInHypotheseMode();
    if (owner && !hintHidden && !hypothesis) coinHintGFX = owner->DisplayCoinHint(*this);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

// The board is checked before the flag is set because the template comes from it; without a board
// the cell stays free of an ingot.
void Slot::AddAChineseIngot() {
    Board* owner = board.get();
    if (!owner) return;
    hasAChineseIngot = true;
    engine::GameObject* object = attachBonus(owner->chineseIngotTemplate, chineseIngot);
    if (auto* ingot = object->getComponent<ChineseIngot>()) {
        ingot->Init(*this);
        const bool hintHidden = owner->playServices.profile && owner->playServices.profile->hideCoinHint();
        const bool hypothesis = owner->services.game && owner->services.game->isInHypotheseMode();
        // The ingot is placed in both cases; the player's setting and hypothesis mode only decide
        // whether it is hidden.
        ingot->HideChineseIngot(hintHidden || hypothesis);
    }
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

// Follows the same path as AddAChineseIngot(), with the egg's own flag, template and reference, so
// a change to one usually concerns the other.
void Slot::AddAnEasterEgg() {
    Board* owner = board.get();
    if (!owner) return;
    hasAnEasterEgg = true;
    engine::GameObject* object = attachBonus(owner->easterEggTemplate, easterEgg);
    if (auto* egg = object->getComponent<EasterEgg>()) {
        egg->Init(*this);
        const bool hintHidden = owner->playServices.profile && owner->playServices.profile->hideCoinHint();
        const bool hypothesis = owner->services.game && owner->services.game->isInHypotheseMode();
        egg->HideEasterEgg(hintHidden || hypothesis);
    }
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

// ---------------------------------------------------------------- madness

namespace {

// Common placement of the timed bonuses: flag, pooled object, then Init, which ties the component
// to the cell. attachBonus is private to Slot, so this free function cannot name it; the member
// functions below can, and pass it in as a pointer.
template <class T>
void placeTimed(Slot& cell, bool& flag, const engine::Prefab& prefab, engine::Ref<engine::GameObject>& field,
                engine::GameObject* (Slot::*attach)(const engine::Prefab&, engine::Ref<engine::GameObject>&)) {
    flag = true;
    engine::GameObject* object = (cell.*attach)(prefab, field);
    if (auto* bonus = object->getComponent<T>()) bonus->Init(cell);
}

}  // namespace

void Slot::AddABonusTimer() {
    // Without a board nothing is placed and the flag stays false. The sound call below is then
    // silent too, since playSound() goes through the same board.
    if (Board* owner = board.get())
        placeTimed<MagicTimer>(*this, hasAMagicTimer, owner->magicTimerTemplate, magicTimer, &Slot::attachBonus);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

void Slot::AddABonusPencil() {
    // Type, flag, template and reference must all be of the same kind. The compiler accepts any
    // bool and any object reference here, so a mixed-up argument would only show at run time, for
    // instance as a null from GetMagicPencil().
    if (Board* owner = board.get())
        placeTimed<MagicPencil>(*this, hasAMagicPencil, owner->magicPencilTemplate, magicPencil, &Slot::attachBonus);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

void Slot::AddABonusSnowball() {
    if (Board* owner = board.get())
        placeTimed<MagicSnowball>(*this, hasAMagicSnowball, owner->magicSnowballTemplate, magicSnowball,
                                  &Slot::attachBonus);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

void Slot::AddABonusFish() {
    if (Board* owner = board.get())
        placeTimed<MagicFish>(*this, hasAMagicFish, owner->magicFishTemplate, magicFish, &Slot::attachBonus);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

void Slot::AddABonusStar() {
    if (Board* owner = board.get())
        placeTimed<MagicStar>(*this, hasAMagicStar, owner->magicStarTemplate, magicStar, &Slot::attachBonus);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

void Slot::AddAFloatingChest(int turn) {
    Board* owner = board.get();
    if (!owner) return;
    hasAMagicChest = true;
    engine::GameObject* object = attachBonus(owner->floatingChestTemplate, magicChest);
    // The chest's Init takes the turn as well as the cell, so it cannot go through placeTimed(),
    // which passes the cell alone.
    if (auto* chest = object->getComponent<FlottingChest>()) chest->Init(*this, turn);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

// Returns the placed object so that the caller can go on working with it, or null when the cell
// has no board.
engine::GameObject* Slot::AddAFlottingStar() {
    Board* owner = board.get();
    if (!owner) return nullptr;
    hasAFlottingStar = true;
    engine::GameObject* object = attachBonus(owner->flottingStarTemplate, flottingStar);
    if (auto* flower = object->getComponent<FlottingStar>()) flower->Init(*this);
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
    return object;
}

// Does by hand what attachBonus() does, so that the token's text, colours, owner and value are
// written before it is parented and activated. For 500 points the label reads "500", the grade is
// 0xDBD388 and the ring 0xF8B41B.
void Slot::AddABonusPoint(int points) {
    Board* owner = board.get();
    if (!owner) return;
    hasAMagicPoint = true;
    engine::GameObject& object = BoardPool::take(scene(), owner->magicPointTemplate, false);
    magicPoint = &object;
    if (auto* token = object.getComponent<MagicPoint>()) {
        if (engine::Label* label = token->PointText.get()) label->text = std::to_string(points);
        const PointColours colours = pointColours(points);
        if (engine::Image* grade = token->PointGrade.get()) grade->color = colours.grade;
        if (engine::Image* ring = token->circle.get()) ring->color = colours.circle;
        // No Init is called for a token, so the owner is set here. Without it GetMagicPoint()
        // would return null and removeBonuses() would pass the token by.
        token->ownerSlot = this;
        token->PointValue = points;
    }
    object.setParent(&gameObject(), false);
    TransformExtension::setXYLocalPositions(object.transform(), 0, 0);
    object.transform().localScale = engine::Vec3::one();
    object.setActive(true);
    // The token starts with its ring visible and its amount hidden, although the text is already
    // filled in. Both are set explicitly because a reused token may come back in another state.
    if (auto* token = object.getComponent<MagicPoint>()) {
        if (token->circle) token->circle->gameObject().setActive(true);
        if (token->PointText) token->PointText->gameObject().setActive(false);
    }
    playSound(BoardSoundPlayer::GOLDEN_APPEAR);
}

// Takes over a chest that is already in play: nothing is drawn from the pool, reparented, moved or
// sounded here. Init receives -1 where AddAFloatingChest() passes a turn.
void Slot::AddExistingFloatingChest(FlottingChest& chest) {
    hasAMagicChest = true;
    magicChest = &chest.gameObject();
    chest.Init(*this, -1);
}

// ---------------------------------------------------------------- accessors

MagicPencil* Slot::GetMagicPencil() const { return attached<MagicPencil>(*this, magicPencil); }
// Like the other getters, null when the object is gone, lacks the component or now belongs to
// another cell.
MagicSnowball* Slot::GetMagicSnowball() const { return attached<MagicSnowball>(*this, magicSnowball); }
MagicFish* Slot::GetMagicFish() const { return attached<MagicFish>(*this, magicFish); }
MagicStar* Slot::GetMagicStar() const { return attached<MagicStar>(*this, magicStar); }
MagicPoint* Slot::GetMagicPoint() const { return attached<MagicPoint>(*this, magicPoint); }
MagicTimer* Slot::GetMagicTimer() const { return attached<MagicTimer>(*this, magicTimer); }
ChineseIngot* Slot::GetChineseIngot() const { return attached<ChineseIngot>(*this, chineseIngot); }
EasterEgg* Slot::GeteasterEgg() const { return attached<EasterEgg>(*this, easterEgg); }
FlottingChest* Slot::GetMagicChest() const { return attached<FlottingChest>(*this, magicChest); }
FlottingStar* Slot::GetFlottingStar() const { return attached<FlottingStar>(*this, flottingStar); }

// ---------------------------------------------------------------- leftovers

void Slot::removeBonuses() {
    // Each bonus passes two tests before it is ended: its flag, because the reference is stale
    // while the flag is false, and its owner, through the getter. Skipping the second could end a
    // pooled object that already serves another cell.
    if (FlottingStar* flower = hasAFlottingStar ? GetFlottingStar() : nullptr) flower->TerminateFlottingStar();
    if (FlottingChest* chest = hasAMagicChest ? GetMagicChest() : nullptr)
        chest->TerminateFloatingChest(false, false, false);
    if (MagicSnowball* bonus = hasAMagicSnowball ? GetMagicSnowball() : nullptr) bonus->TerminateBonusSnowball();
    if (MagicTimer* bonus = hasAMagicTimer ? GetMagicTimer() : nullptr) bonus->TerminateBonustimer();
    if (MagicStar* bonus = hasAMagicStar ? GetMagicStar() : nullptr) bonus->TerminateBonusStar();
    if (MagicPencil* bonus = hasAMagicPencil ? GetMagicPencil() : nullptr) bonus->TerminateBonusPencil();
    if (MagicFish* bonus = hasAMagicFish ? GetMagicFish() : nullptr) bonus->TerminateBonusFish();
    if (MagicPoint* token = hasAMagicPoint ? GetMagicPoint() : nullptr) token->TerminateBonusPoint(false);
    if (ChineseIngot* ingot = hasAChineseIngot ? GetChineseIngot() : nullptr) ingot->TerminateChineseIngot();
    if (EasterEgg* egg = hasAnEasterEgg ? GeteasterEgg() : nullptr) egg->TerminateEasterEgg();
    // Cleared in one go, whatever happened above: a getter that returned null ended nothing, and a
    // coin has no object to end, so their flags would otherwise survive into the next level.
    hasAMagicCoin = hasAChineseIngot = hasAMagicTimer = hasAMagicPencil = hasAMagicPoint = hasAMagicSnowball =
        hasAMagicFish = hasAMagicChest = hasAMagicStar = hasAFlottingStar = hasAnEasterEgg = false;
    coinHintGFX.reset();
}

void Slot::onEnable() {}

void Slot::onDisable() {
    // Stops both animations so that they no longer drive a disabled cell. Attached bonuses are
    // left alone; removeBonuses() deals with those.
    transformTween.kill();
    spriteTween.kill();
}
