#pragma once

#include <string>
#include <vector>

#include "board/BoardDisplay.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace zarnikel::testing {

// A plain board display for tests: lays the cells out as clickable squares
// of a screen-space canvas (line 0 at the top), so that a test reaches a
// cell through the pointer and the UI ray cast, as a player does.
class GridBoardDisplay : public BoardDisplay {
public:
    static constexpr float CELL = 60;
    // Top-left corner of the grid, in screen pixels (origin bottom-left).
    static constexpr float LEFT = 120;
    static constexpr float TOP = 1500;

    GridBoardDisplay(engine::Scene& scene, engine::GameObject& canvas);

    // The centre of a cell on screen.
    static engine::Vec2 cellCenter(int line, int column);

    void DisplayGrid(Constants_quilmar::LEVEL_SIZE size, const NumberLists&, const NumberLists&,
                     const SlotGrid& slots, int, const ErrorMarkers&, const ErrorMarkers&) override;
    void setBoardUIShown(bool shown) override;
    engine::Vec3 catBagroundPosition() const override { return {}; }
    void UpdatePencilButtons(const std::vector<engine::Color>& palette) override { pencils = palette; }
    void switchPencilOn(int index) override { pencilOn = index; }
    void clearPencils() override { pencils.clear(); }
    void setCoinsPillText(const std::string& text) override { coinsPill = text; }

    std::vector<engine::Color> pencils;
    int pencilOn = -1;
    std::string coinsPill;
    int grids = 0;

private:
    engine::GameObject& grid_;
};

}  // namespace zarnikel::testing
