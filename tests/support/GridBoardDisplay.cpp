/*
 * Lays a board's slot objects out as square cells at fixed places on a canvas, so that a test can
 * work out where to press from a line and a column. The constructor makes one hidden grid object,
 * DisplayGrid moves the slots under it, and setBoardUIShown reveals or hides them together.
 * cellCenter serves both the layout and the tests' pointer, which keeps the two in agreement.
 */
#include "support/GridBoardDisplay.h"

#include "board/Slot.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace zarnikel::testing {

namespace {
engine::GameObject& makeGrid(engine::Scene& scene, engine::GameObject& canvas) {
    engine::GameObject& grid = scene.createObject("BoardGrid", &canvas);
    engine::Transform& t = grid.transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.sizeDelta = {0, 0};
    t.setAnchoredPosition({0, 0});
    grid.setActive(false);
    return grid;
}
}  // namespace

GridBoardDisplay::GridBoardDisplay(engine::Scene& scene, engine::GameObject& canvas) : grid_(makeGrid(scene, canvas)) {}

engine::Vec2 GridBoardDisplay::cellCenter(int line, int column) {
    return {LEFT + CELL * column + CELL / 2, TOP - CELL * line - CELL / 2};
}

void GridBoardDisplay::DisplayGrid(Constants_quilmar::LEVEL_SIZE, const NumberLists&, const NumberLists&,
                                   const SlotGrid& slots, int, const ErrorMarkers&, const ErrorMarkers&) {
    ++grids;
    for (std::size_t line = 0; line < slots.size(); ++line)
        for (std::size_t column = 0; column < slots[line].size(); ++column) {
            Slot* slot = slots[line][column].get();
            if (!slot) continue;
            engine::GameObject& cell = slot->gameObject();
            cell.setParent(&grid_, false);
            if (!cell.getComponent<engine::Image>()) cell.addComponent<engine::Image>();
            engine::Transform& t = cell.transform();
            t.anchorMin = t.anchorMax = t.pivot = {0, 0};
            t.sizeDelta = {CELL, CELL};
            const engine::Vec2 centre = cellCenter(static_cast<int>(line), static_cast<int>(column));
            // The pivot is the bottom-left corner, half a cell from the centre.
            t.setAnchoredPosition({centre.x - CELL / 2, centre.y - CELL / 2});
        }
}

void GridBoardDisplay::setBoardUIShown(bool shown) { grid_.setActive(shown); }

}  // namespace zarnikel::testing
