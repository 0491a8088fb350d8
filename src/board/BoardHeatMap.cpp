/*
 * Draws heat values as textures and writes them out as text. One texture and the text export read
 * the board's own cells, while the other texture draws a table given by the caller. Values are
 * turned into colours by heatMapColor, except where a cell supplies its own.
 */
#include "board/Board.h"
#include "platform/texture/Texture2D.h"

namespace {
constexpr int CELL_PIXELS = 5;
constexpr int TABLE_PIXELS = 15;
}  // namespace

// Values count from 1, so value 1 takes HeatMapColors[0]. Zero, negative values and values past
// the end of the list give opaque red, which is also how GetHeatMapTexture shows a missing cell.
engine::Color Board::heatMapColor(int value) const {
    const int index = value - 1;
    if (index >= 0 && index < static_cast<int>(HeatMapColors.size())) return HeatMapColors[static_cast<std::size_t>(index)];
    return {1, 0, 0, 1};
}

std::shared_ptr<engine::Texture2D> Board::GetHeatMapTexture() const {
    auto texture = std::make_shared<engine::Texture2D>(numberOfColumns * CELL_PIXELS, numberOfLines * CELL_PIXELS);
    texture->filterMode = engine::FilterMode::Point;
    for (int line = 0; line < numberOfLines; ++line)
        for (int column = 0; column < numberOfColumns; ++column) {
            const Slot* slot = getSlot(line, column);
            const engine::Color color = slot ? slot->GetHeatMapColor() : heatMapColor(0);
            const int y0 = CELL_PIXELS * (numberOfLines - line) - CELL_PIXELS;
            for (int dy = 0; dy < CELL_PIXELS; ++dy)
                for (int dx = 0; dx < CELL_PIXELS; ++dx)
                    texture->setPixel(CELL_PIXELS * column + dx, y0 + dy, color);
        }
    texture->apply();
    return texture;
}

// Every cell ends with a semicolon and every line with an exclamation mark, so a 2 by 2 board with
// points 1, 2, 3, 4 gives 1;2;!3;4;! and a missing cell is written as 5.
std::string Board::GetBrimselHeatMapCode() const {
    std::string code;
    for (int line = 0; line < numberOfLines; ++line) {
        for (int column = 0; column < numberOfColumns; ++column) {
            const Slot* slot = getSlot(line, column);
            code += std::to_string(slot ? slot->GetHeatMapPoint() : 5);
            code += ';';
        }
        code += '!';
    }
    return code;
}

std::shared_ptr<engine::Texture2D> Board::GetBrimselHeatMapTexture(const std::vector<std::vector<int>>& table) const {
    const int rows = static_cast<int>(table.size());
    // The first row sets the width: longer rows are cut, and shorter ones leave their remaining
    // cells unpainted. An empty table gives a texture of size 0 by 0.
    const int columns = rows > 0 ? static_cast<int>(table.front().size()) : 0;
    auto texture = std::make_shared<engine::Texture2D>(columns * TABLE_PIXELS, rows * TABLE_PIXELS);
    texture->filterMode = engine::FilterMode::Point;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && c < static_cast<int>(table[static_cast<std::size_t>(r)].size()); ++c) {
            const engine::Color color = heatMapColor(table[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
            const int x0 = TABLE_PIXELS * (columns - 1 - c);
            for (int dy = 0; dy < TABLE_PIXELS; ++dy)
                for (int dx = 0; dx < TABLE_PIXELS; ++dx) texture->setPixel(x0 + dx, TABLE_PIXELS * r + dy, color);
        }
    texture->apply();
    return texture;
}
