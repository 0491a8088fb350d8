#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

class Slot;

// A gold ingot of the ingot event: sits on its cell until the cell is painted.
class ChineseIngot : public engine::Component {
public:
    engine::Ref<Slot> ownerSlot;
    bool isinitiated = false;  // bound to a cell and not yet ended
    engine::Ref<engine::GameObject> IngotObject;  // the visible part

    void Init(Slot& cell);
    void TerminateChineseIngot();
    void HideChineseIngot(bool hide);
};
