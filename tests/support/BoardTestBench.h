#pragma once

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/BoardPictures.h"
#include "platform/core/Scene.h"
#include "screens/PoolManager.h"
#include "support/RecordingBoardNeighbours.h"

namespace zarnikel::testing {

// A palette of up to four distinct colours.
std::vector<engine::Color> testPalette(int size);
LevelStructClass makeLevel(int columns, std::string slots, int paletteSize, int id = 1);
// The board's pictures as 1 x 1 sprites, each bearing the name it was asked by.
BoardPictures namedPictures();

// A headless scene with the pool and a board wired to recording neighbours.
// Its touch does what the level controller does with a cell; undo,
// hypothesis and restart are the level controller's own (Game).
class BoardTestBench {
public:
    BoardTestBench();
    ~BoardTestBench();

    engine::Scene scene;
    PoolManager& pool;
    RecordingBoardNeighbours neighbours;
    Board& board;

    // The level controller's paint: the cell is painted with the coin roll, then checked.
    bool touch(int line, int column, int colorIndex);
    // The level controller's eraser.
    bool rub(int line, int column);

    Slot& slot(int line, int column);
    Number& lineNumber(int line, int colorIndex);
    Number& columnNumber(int column, int colorIndex);
};

}  // namespace zarnikel::testing
