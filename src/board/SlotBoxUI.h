#pragma once

#include "board/BoardDisplay.h"
#include "platform/core/Component.h"

namespace engine {
class GridLayoutGroup;
}

// One 5 x 5 block of cells, laid out by its grid.
class SlotBoxUI : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> grid;
    int firstLineSlotIndex = 0;
    int firstColumnSlotIndex = 0;

    void UpdateGridSize(float size);
    // The 25 cells of its lines and columns, in row order.
    void InitSlots(const SlotGrid& slots);

protected:
    void awake() override;
};
