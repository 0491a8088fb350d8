/*
 * Runs a chest that counts down, moves from cell to cell and ends either in coins or in a failure
 * mark. setColoredSquareCounter drives it: at the limit it tries the cell below, and if that is
 * blocked it ends the chest. A move changes only the parent and the target, and update glides the
 * chest there. ownerSlot is the link to the board, so the ending routines need it until the coins
 * or the failure mark are placed.
 */
#include "board/FlottingChest.h"

#include <algorithm>
#include <string>

#include "board/Board.h"
#include "board/BoardPool.h"
#include "board/Slot.h"
#include "platform/core/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/Label.h"

namespace {
constexpr float GLIDE_SPEED = 50;  // local units per second
}

Board* FlottingChest::board() const {
    Slot* owner = ownerSlot.get();
    return owner ? owner->board.get() : nullptr;
}

void FlottingChest::Init(Slot& cell, int turn) {
    // A pooled chest can come back with its picture hidden by splash(), so the picture is shown
    // again here.
    if (!gameObject().children().empty()) gameObject().children().front()->setActive(true);
    if (ps) ps->gameObject().setActive(false);
    ownerSlot = &cell;
    isinitiated = true;
    setColoredSquareCounter(0);
    isStable = true;
    if (turn != -1) {
        Board* owner = cell.board.get();
        reward = owner ? owner->random().range(4, turn) : 4;
    }
}

void FlottingChest::setColoredSquareCounter(int value) {
    coloredSquareCounter = value;
    // With a limit of 3 the label reads 3, 2, 1. The third count goes back to 0 before the move is
    // tried, so the label then reads 3 again.
    if (value >= numberOfCoupBeforeSwitchingSlot) {
        coloredSquareCounter = 0;
        if (!TryToGoDownOneSquare()) TerminateFloatingChest(true, false, true);
    }
    if (engine::Label* label = countdowntext.get())
        label->text = std::to_string(numberOfCoupBeforeSwitchingSlot - coloredSquareCounter);
}

void FlottingChest::moveUnder(Slot& cell) {
    gameObject().setParent(&cell.gameObject(), true);
    TargetPosition = {0, 0, 0};
}

// True means the chest moved down or was opened on the cell below; false means it is stuck and the
// caller has to end it. Having no cell below and meeting a full cell of the wrong colour both give
// false.
bool FlottingChest::TryToGoDownOneSquare() {
    Slot* owner = ownerSlot.get();
    Board* b = board();
    Slot* below = owner && b ? b->getSlot(owner->line + 1, owner->column) : nullptr;
    if (!below) return false;
    if (!below->isFull()) {
        moveUnder(*below);
        owner->DeleteFloatingChest();
        below->AddExistingFloatingChest(*this);
        b->specialObjectSlot = below;
        return true;
    }
    if (below->currentColorIndex != below->correctColorIndex) return false;
    moveUnder(*below);
    owner->DeleteFloatingChest();
    // ownerSlot must change before the ending, which takes from it both the slot to clear and the
    // place for the coins.
    ownerSlot = below;
    TerminateFloatingChest(true, true, true);
    return true;
}

void FlottingChest::TerminateFloatingChest(bool withAnimation, bool goodCatch, bool waitForDelay) {
    if (Board* b = board()) {
        b->specialObjectSlot.reset();
        b->hasASpecialObject = false;
    }
    isinitiated = false;
    if (Slot* owner = ownerSlot.get()) owner->DeleteFloatingChest();

    // An inactive chest skips the animation and with it the coins, which are paid only from
    // animatedEnding.
    if (!gameObject().activeInHierarchy()) {
        BoardPool::give(&gameObject());
        return;
    }
    // The delayed ending keeps the chest for 0.75 + 1.5 = 2.25 seconds, even without animation.
    if (waitForDelay) {
        startRoutine(endAfterDelay(withAnimation, goodCatch));
    } else if (withAnimation) {
        animatedEnding(goodCatch);
        startRoutine(backToPoolAfter(1.5f));
    } else {
        BoardPool::give(&gameObject());
    }
}

engine::Routine FlottingChest::endAfterDelay(bool withAnimation, bool goodCatch) {
    co_await engine::waitSeconds(0.75);
    if (withAnimation) animatedEnding(goodCatch);
    co_await engine::waitSeconds(1.5);
    BoardPool::give(&gameObject());
}

engine::Routine FlottingChest::backToPoolAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    BoardPool::give(&gameObject());
}

void FlottingChest::animatedEnding(bool goodCatch) {
    if (!gameObject().children().empty()) {
        engine::GameObject* picture = gameObject().children().front();
        picture->setActive(true);
        if (engine::Animator* animator = picture->getComponent<engine::Animator>()) animator->play(OPEN_STATE);
    }
    startRoutine(splash());
    if (goodCatch) {
        OpenFloatingChest();
    } else if (Board* b = board()) {
        if (Slot* owner = ownerSlot.get()) b->ShowFailureIndicator(*owner);
    }
}

// Ends within the 1.5 seconds the chest still has before it is pooled. The burst hangs on the
// chest's parent, not on the chest, so it can outlast it.
engine::Routine FlottingChest::splash() {
    co_await engine::waitSeconds(0.46);
    if (!gameObject().children().empty()) gameObject().children().front()->setActive(false);
    if (!splashTemplate.build) co_return;
    engine::GameObject& burst = Spawn(splashTemplate);
    burst.setParent(gameObject().parent(), false);
    burst.transform().setPosition(transform().position());
    burst.transform().localScale = engine::Vec3::one();
    burst.setActive(true);
    if (auto* particles = burst.getComponent<engine::ParticleSystem>()) particles->play();
    watersplosion = &burst;
}

void FlottingChest::OpenFloatingChest() {
    Board* b = board();
    Slot* owner = ownerSlot.get();
    if (b && owner) b->SpawnCoins(reward, *owner);
}

void FlottingChest::update() {
    const engine::Vec3 offset = TargetPosition - transform().localPosition;
    const float distance = offset.length();
    // At 0.02 seconds a frame the step is 1 unit. A gap no longer than the step is closed exactly,
    // so the chest does not overshoot its target.
    const float step = GLIDE_SPEED * scene().time().deltaTime;
    if (distance <= step)
        transform().localPosition = TargetPosition;
    else if (distance > 0)
        transform().localPosition = transform().localPosition + offset * (step / distance);
    isStable = (TargetPosition - transform().localPosition).length() <= 0.05f;

    if (engine::ParticleSystem* bubbles = ps.get()) {
        Board* b = board();
        const BoardLevelPlay* level = b ? b->playServices.level : nullptr;
        const bool running = isinitiated && level && !level->isPaused() && level->madnessOverlaysHidden();
        // Acts only on a change, so play() is not called again on every frame.
        if (bubbles->gameObject().activeSelf() != running) {
            bubbles->gameObject().setActive(running);
            if (running) bubbles->play();
        }
    }
}
