/*
 * Copies the anchored position from the transform to the field or back again.
 */
#include "screens/AnchoredPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void AnchoredPlacement::keepCurrent() { anchoredPosition = transform().anchoredPosition(); }

void AnchoredPlacement::apply() { transform().setAnchoredPosition(anchoredPosition); }
