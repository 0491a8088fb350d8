/*
 * Ends a points token: its cell gives it up first, then the object goes back to BoardPool, later
 * if it was caught.
 */
#include "board/MagicPoint.h"

#include "board/BoardPool.h"
#include "board/Slot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void MagicPoint::TerminateBonusPoint(bool caught) {
    float delay = 0;
    if (caught) {
        if (PointText) PointText->gameObject().setActive(true);
        if (circle) circle->gameObject().setActive(false);
        delay = 0.6f;
    }
    if (Slot* owner = ownerSlot.get()) owner->DeleteBonusPoint();
    // A routine needs an active object, so an inactive one is returned at once.
    if (gameObject().activeInHierarchy())
        startRoutine(endAfter(delay));
    else
        BoardPool::give(&gameObject());
}

engine::Routine MagicPoint::endAfter(float delay) {
    co_await engine::waitSeconds(delay);
    BoardPool::give(&gameObject());
}
