/*
 * Sets up a board in a scene without a window and gives tests short ways to paint, erase and look
 * up cells and clues. Palettes, levels and pictures are made in code, so no content files are
 * needed. Painting and erasing both change the cell first and then have the board check it,
 * returning the board's answer.
 */
#include "support/BoardTestBench.h"

#include <stdexcept>

#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"

namespace zarnikel::testing {

std::vector<engine::Color> testPalette(int size) {
    static const engine::Color colours[] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.9f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.2f, 0.2f, 0.25f, 1}};
    std::vector<engine::Color> palette;
    // Sizes above four repeat the colours: index 4 has the same colour as index 0.
    for (int i = 0; i < size; ++i) palette.push_back(colours[i % 4]);
    return palette;
}

LevelStructClass makeLevel(int columns, std::string slots, int paletteSize, int id) {
    LevelStructClass level;
    level.id = id;
    level.colors = testPalette(paletteSize);
    level.backgroundColor = {0.5f, 0.5f, 0.5f, 1};
    level.numberOfColumns = static_cast<std::int16_t>(columns);
    level.slots = std::move(slots);
    return level;
}

BoardPictures namedPictures() {
    // One texture serves all the sprites; the loader's lambda holds a share of it, so only the
    // names tell the pictures apart.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    return BoardPictures::load([texture](const std::string& name) {
        return engine::Sprite::create(texture, {0.5f, 0.5f}, 100, name);
    });
}

BoardTestBench::BoardTestBench()
    : pool(scene.createObject("PoolManager").addComponent<PoolManager>()),
      board(scene.createObject("Board").addComponent<Board>()) {
    board.services = neighbours.services();
    // The queue is static and outlives a bench, so it is emptied at both ends to keep one test's
    // cells out of the next.
    Slot::slotQueue.clear();
}

BoardTestBench::~BoardTestBench() { Slot::slotQueue.clear(); }

bool BoardTestBench::touch(int line, int column, int colorIndex) {
    Slot& cell = slot(line, column);
    cell.toggle(board.palette().at(colorIndex), colorIndex, false, true);
    return board.checkThisSlot(cell);
}

bool BoardTestBench::rub(int line, int column) {
    Slot& cell = slot(line, column);
    cell.erase(false);
    return board.checkThisSlot(cell);
}

Slot& BoardTestBench::slot(int line, int column) {
    Slot* cell = board.getSlot(line, column);
    // Throwing names the wrong coordinates in the test's output, where a null cell would crash.
    if (!cell) throw std::out_of_range("no cell at " + std::to_string(line) + ", " + std::to_string(column));
    return *cell;
}

Number& BoardTestBench::lineNumber(int line, int colorIndex) {
    // Both lookups use at(), so a line or colour out of range throws.
    return *board.lineArrayListNumbers.at(line).at(colorIndex).get();
}

Number& BoardTestBench::columnNumber(int column, int colorIndex) {
    return *board.columnArrayListNumbers.at(column).at(colorIndex).get();
}

}  // namespace zarnikel::testing
