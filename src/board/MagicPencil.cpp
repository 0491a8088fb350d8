/*
 * Leaves the removal of the pencil to its cell's own method.
 */
#include "board/MagicPencil.h"

#include "board/Slot.h"

void MagicPencil::clearOwnerFlag(Slot& owner) { owner.DeleteBonusPencil(); }
