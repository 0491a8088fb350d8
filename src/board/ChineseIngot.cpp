/*
 * Ties an ingot to its cell and, when it ends, has the cell drop it before the object goes back to
 * the pool.
 */
#include "board/ChineseIngot.h"

#include "board/Slot.h"
#include "board/BoardPool.h"

void ChineseIngot::Init(Slot& cell) {
    ownerSlot = &cell;
    isinitiated = true;
}

void ChineseIngot::TerminateChineseIngot() {
    isinitiated = false;
    if (Slot* owner = ownerSlot.get()) owner->DeleteChineseIngot();
    BoardPool::give(&gameObject());
}

void ChineseIngot::HideChineseIngot(bool hide) {
    if (IngotObject) IngotObject->setActive(!hide);
}
