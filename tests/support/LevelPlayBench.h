#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "board/Board.h"
#include "board/BtHypothese.h"
#include "board/BtMagic.h"
#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "data/ContentManager.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/core/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/ui/Toggle.h"
#include "screens/PoolManager.h"
#include "support/GridBoardDisplay.h"
#include "support/RecordingGameNeighbours.h"
#include "support/TempFolder.h"

namespace zarnikel::testing {

struct Cell {
    int line;
    int column;
};

// The game screen headless: the built-in content, the save manager on a
// storage folder (its own temporary one, or one a test keeps to start the
// game again from the same files), the pool, a canvas with the board laid out as clickable cells, the board
// and the level controller, with recording neighbours for the screens, the
// popups, the sound, the madness flow and the sign-in manager, and the main cat.
// Strokes go through the scene's pointer and the UI ray cast.
class LevelPlayBench {
public:
    LevelPlayBench() : LevelPlayBench(std::filesystem::path()) {}
    explicit LevelPlayBench(const std::filesystem::path& root);
    ~LevelPlayBench();

    std::unique_ptr<TempFolder> ownFolder;
    engine::Storage storage;
    DataContext context;
    DataContext::Scope scope{context};
    int saves = 0;  // SaveManager::Save calls through the records' hook
    engine::Scene scene;
    ContentManager& content;
    SaveManager& saveManager;
    PoolManager& pool;
    engine::GameObject& canvas;
    GridBoardDisplay display;
    RecordingGameNeighbours neighbours;
    Board& board;
    Game& game;
    CatAvatar& cat;  // the main cat, CatAvatar::Instance

    // The board's coin and madness bonus drops, off unless a test turns them
    // on before opening a level: their draws would make the level's rewards
    // and clock depend on chance.
    bool bonusDrops = false;
    void holdBackBonusDrops();

    // Launches a level as the screen switcher does: the painting and level
    // become current, then Game::Init, then one frame.
    void openLevel(Constants_quilmar::PAINTING_GROUP group, int paintingId, int levelId);
    void openLevel(PaintingsSO& database, const PaintingStructClass& painting, const LevelStructClass& level);
    // A level of the test's own, with no painting database shown (as a generated one).
    void openLevel(const LevelStructClass& level);
    // The magic and hypothesis toggles beside the board, bound to the level
    // controller as the game screen binds them.
    BtMagic& addMagicButton();
    BtHypothese& addHypothesisButton();
    // A basic-gallery level of that many lines and columns.
    static bool findBasicLevel(const PaintingsSO& database, int lines, int columns, const PaintingStructClass** painting,
                               const LevelStructClass** level);

    // Pointer strokes on cells, one frame per cell passed.
    void stroke(Cell from, Cell to);
    void tap(Cell cell);
    // Paints the whole solution of the level, line by line, by strokes.
    void solveByStrokes();
    void selectColor(int index) { game.changeColor(index, false); }
    void frames(int count);
    void runFor(double seconds) { scene.runFor(seconds); }

    // The cat's animation triggers so far, in order.
    std::vector<std::string> catTriggers() const;
    int catTriggerCount(const std::string& trigger) const;
    PlayerInfo& profile() const { return saveManager.playerInfo; }
    LocalInfo& settings() const { return saveManager.localInfo; }
    Slot& cell(Cell at) const;
    int colorAt(Cell at) const;
};

}  // namespace zarnikel::testing
