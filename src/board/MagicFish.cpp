/*
 * Leaves the removal of the fish to its cell's own method.
 */
#include "board/MagicFish.h"

#include "board/Slot.h"

void MagicFish::clearOwnerFlag(Slot& owner) { owner.DeleteBonusFish(); }
