/*
 * Draws the starting ticks of an extra-time bonus from the player's turn, and punches both the
 * object and its label on a tick.
 */
#include "board/MagicTimer.h"

#include "board/Board.h"
#include "board/Slot.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

int MagicTimer::initialTime(Slot& cell) {
    Board* owner = cell.board.get();
    const int turn = owner && owner->playServices.profile ? owner->playServices.profile->randomTurn() : 0;
    engine::RandomSource* random = owner ? &owner->random() : nullptr;
    // The source leaves out its upper bound, so high + 1 lets draw(20, 49) reach 49. Without a
    // board the result is low.
    auto draw = [&](int low, int high) { return random ? random->range(low, high + 1) : low; };
    if (turn <= 4) return draw(20, 49);
    if (turn <= 9) return draw(20, 44);
    return draw(15, 24);
}

void MagicTimer::clearOwnerFlag(Slot& owner) { owner.DeleteBonusTimer(); }

void MagicTimer::killTweens(bool) {
    timerTween.kill();
    transformTween.kill();
}

void MagicTimer::punchTick() {
    transformTween = engine::tween::punchScale(transform(), {1.04f, 1.04f, 1}, 0.4f, 2, 0.25f);
    if (engine::Label* label = timerText.get())
        timerTween = engine::tween::punchScale(label->transform(), {1.08f, 1.08f, 1}, 0.4f, 3, 0.25f);
}

void MagicTimer::onDisable() {
    // Tweens go first: a punch stopped midway leaves an odd scale, which the reset then puts back
    // to one.
    killTweens(false);
    resetScales();
}

void MagicTimer::resetScales() {
    transform().localScale = engine::Vec3::one();
    if (engine::Label* label = timerText.get()) label->transform().localScale = engine::Vec3::one();
}
