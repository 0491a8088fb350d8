/*
 * Leaves the removal of the snowballs to their cell's own method.
 */
#include "board/MagicSnowball.h"

#include "board/Slot.h"

void MagicSnowball::clearOwnerFlag(Slot& owner) { owner.DeleteBonusSnowball(); }
