#pragma once

#include "platform/core/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled row by row (or column by column)
// from the start corner. The number of columns is fixed, the number of rows is
// fixed, or (flexible) as many columns as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Places every laid-out child now: size = cellSize, anchored position by its cell.
    void rebuild() override;
    float minSize(int axis) override;
    float preferredSize(int axis) override;
};

}  // namespace engine
