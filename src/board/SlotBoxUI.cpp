/*
 * Gathers one 5 x 5 block of the board's cells under a grid layout, numbering them as siblings in
 * row order and setting their x and y scale to 1.
 */
#include "board/SlotBoxUI.h"

#include "board/Slot.h"
#include "platform/ui/GridLayoutGroup.h"

void SlotBoxUI::awake() {
    if (!grid) grid = gameObject().getComponent<engine::GridLayoutGroup>();
}

void SlotBoxUI::UpdateGridSize(float size) {
    if (!grid) grid = gameObject().getComponent<engine::GridLayoutGroup>();
    if (engine::GridLayoutGroup* layout = grid.get()) layout->cellSize = {size, size};
}

void SlotBoxUI::InitSlots(const SlotGrid& slots) {
    engine::GameObject& holder = grid ? grid->gameObject() : gameObject();
    int sibling = 0;
    for (int line = firstLineSlotIndex; line < firstLineSlotIndex + 5; ++line) {
        if (line < 0 || line >= static_cast<int>(slots.size())) continue;
        for (int column = firstColumnSlotIndex; column < firstColumnSlotIndex + 5; ++column) {
            if (column < 0 || column >= static_cast<int>(slots[line].size())) continue;
            Slot* slot = slots[line][column].get();
            if (!slot) continue;
            slot->gameObject().setParent(&holder, false);
            slot->gameObject().setSiblingIndex(sibling++);
            slot->transform().localScale = {1, 1, slot->transform().localScale.z};
        }
    }
}
