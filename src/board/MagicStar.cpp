/*
 * Leaves the removal of the star to its cell's own method.
 */
#include "board/MagicStar.h"

#include "board/Slot.h"

void MagicStar::clearOwnerFlag(Slot& owner) { owner.DeleteBonusStar(); }
