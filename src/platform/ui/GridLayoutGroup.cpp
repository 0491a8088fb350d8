/*
 * Sizes and places children in a grid of equal cells. The size queries turn the child count and
 * the constraint into columns or rows, then into a length with padding. The rebuild derives its
 * own cell counts from the current rectangle, aligns the block of cells in use, and then gives
 * each child the cell that follows from its index. Sizes are worked out afresh on each call, so
 * they follow the children and the rectangle as they are at that moment.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Rounds up, so a partly filled row still counts: 7 children in rows of 3 give (7 + 2) / 3 = 3
// rows.
int ceilDiv(int n, int d) { return d <= 0 ? n : (n + d - 1) / d; }
}  // namespace

float GridLayoutGroup::minSize(int axis) {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        // A flexible grid can shrink to a single column, so that is its minimum width.
        int columns = 1;
        if (constraint == Constraint::FixedColumnCount)
            columns = count;
        else if (constraint == Constraint::FixedRowCount)
            columns = ceilDiv(n, count);
        // Each column brings one gap and the last gap is taken off again: 3 columns of 100 with
        // spacing 10 give 330 - 10 = 320.
        return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
    }
    // Rows cannot be squeezed once the columns are known, so the minimum height equals the
    // preferred one.
    return preferredSize(1);
}

float GridLayoutGroup::preferredSize(int axis) {
    const int n = static_cast<int>(rectChildren().size());
    const int count = std::max(1, constraintCount);
    if (axis == 0) {
        // Flexible grids prefer a roughly square shape: 5 children give ceil(2.24) = 3 columns.
        int columns;
        if (constraint == Constraint::FixedColumnCount)
            columns = count;
        else if (constraint == Constraint::FixedRowCount)
            columns = ceilDiv(n, count);
        else
            columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        return padding.horizontal() + (cellSize.x + spacing.x) * columns - spacing.x;
    }
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = ceilDiv(n, count);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = count;
    } else {
        // The flexible height depends on the current width, so the width must be set before this
        // is asked. With width 320, cells of 100, spacing 10 and no padding, 330 / 110 gives 3
        // columns. The 0.001 keeps a rounding error from losing a column that fits exactly.
        const float width = transform().rectSize().x;
        const int columns =
            std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        rows = ceilDiv(n, columns);
    }
    return padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
}

void GridLayoutGroup::rebuild() {
    auto children = rectChildren();
    const int n = static_cast<int>(children.size());
    // The clamps below need an upper bound of at least 1, so an empty grid must leave here.
    if (n == 0) return;
    const Vec2 size = transform().rectSize();

    int cellCountX = 1, cellCountY = 1;
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = count;
        cellCountY = std::max(1, ceilDiv(n, cellCountX));
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = count;
        cellCountX = std::max(1, ceilDiv(n, cellCountY));
    } else {
        auto fit = [](float space, float cell, float gap) {
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
        };
        cellCountX = fit(size.x - padding.horizontal(), cellSize.x, spacing.x);
        cellCountY = fit(size.y - padding.vertical(), cellSize.y, spacing.y);
    }

    // Relies on the order of the Corner values: the remainder is 1 for the right corners, the
    // quotient is 1 for the lower ones.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, ceilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, ceilDiv(n, cellsPerMainAxis));
    }

    // Covers just the cells in use, so alignment moves the visible block: with room for 5 columns
    // but only 3 children in a row, the width is that of 3 cells and 2 gaps.
    const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                        actualY * cellSize.y + (actualY - 1) * spacing.y};
    const Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis == Axis::Horizontal) {
            // With 3 cells per row, child 4 lands at column 1, row 1.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, not all that would fit: of 3 used columns, column 0
        // becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        setChildAlongAxis(*children[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
        setChildAlongAxis(*children[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
