/*
 * Runs the countdown of a bonus tied to a cell. Init() arms it, fixedUpdate() turns the dial and
 * counts ticks, and either expire() or terminate() frees the cell and returns the object to the
 * pool.
 */
#include "board/TimedMagicBonus.h"

#include <string>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/Slot.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void TimedMagicBonus::Init(Slot& cell) {
    if (timerText) timerText->gameObject().setActive(true);
    if (rotationIndicator) rotationIndicator->gameObject().setActive(true);
    ownerSlot = &cell;
    BonusTime = initialTime(cell);
    if (engine::Label* label = timerText.get()) label->text = std::to_string(BonusTime);
    isinitiated = true;
}

Board* TimedMagicBonus::board() const {
    Slot* owner = ownerSlot.get();
    return owner ? owner->board.get() : nullptr;
}

void TimedMagicBonus::fixedUpdate() {
    if (!isinitiated) return;
    if (engine::Image* dial = rotationIndicator.get())
        dial->transform().localEulerAngles.z += clockwise() ? -static_cast<float>(tic) : static_cast<float>(tic);
    rotationController += tic;
    // An exact match, so tic must divide 360: 7 would step from 357 to 364 and never tick. With 5,
    // the first tick takes 72 steps from 0 and later ones 73 from -5.
    if (rotationController != 360) return;

    rotationController = -tic;
    --BonusTime;
    if (engine::Label* label = timerText.get()) label->text = std::to_string(BonusTime);
    // The previous punch is killed first so that two never scale the label at once.
    killTweens(true);
    punchTick();
    if (BonusTime == 0) expire();
}

void TimedMagicBonus::killTweens(bool) { timerTween.kill(); }

void TimedMagicBonus::punchTick() {
    if (engine::Label* label = timerText.get())
        timerTween = engine::tween::punchScale(label->transform(), {1.15f, 1.15f, 1}, 0.4f, 3, 0.25f);
}

void TimedMagicBonus::terminate() {
    killTweens(false);
    isinitiated = false;
    if (Slot* owner = ownerSlot.get()) clearOwnerFlag(*owner);
    BoardPool::give(&gameObject());
}

// Nothing is granted; the cell is free for a new bonus. (isinitiated stays
// set until the next Init, as the object is back in the pool anyway.)
void TimedMagicBonus::expire() {
    // Fetched before the object goes back to the pool, as it is reached through ownerSlot. The
    // board is told last, when the cell's flag is already clear.
    Board* owner = board();
    if (Slot* slot = ownerSlot.get()) clearOwnerFlag(*slot);
    BoardPool::give(&gameObject());
    if (owner) owner->bonusExpired();
}
