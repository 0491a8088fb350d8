/*
 * Builds the game in a scene without a window and drives it with clicks, strokes and the back key,
 * stepping the scene's clock as it goes. The constructor prepares folder, storage and settings,
 * builds the game and runs a first frame, so a test starts with a live screen. Actions look up a
 * widget through `game`, bring the canvas layout up to date where they need a position, and send
 * the pointer to its centre. Lookups return null when something is absent, which click turns into
 * a failed assertion, while cellCenter and solveLevel throw.
 */
#include "support/TestGame.h"

#include <stdexcept>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/pencilToggleManager.h"
#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "board/Slot.h"
#include "cat/CatAvatar.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/UiRaycast.h"
#include "screens/LevelSelection.h"
#include "screens/Painting.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/UiDriver.h"

namespace zarnikel::testing {

namespace {

// The ray cast may hit a child, such as a label on a button, so the walk goes up through the
// parents. A null hit gives false.
bool isAtOrBelow(const engine::GameObject* hit, const engine::GameObject& object) {
    for (const engine::GameObject* o = hit; o; o = o->parent())
        if (o == &object) return true;
    return false;
}

}  // namespace

// `root` is initialised through `ownFolder`, and `storage` and `oldSave` through the members
// before them, so the declaration order in the class matters.
TestGame::TestGame(const std::filesystem::path& folder, engine::ScreenInfo screen, GameServer server, Privacy privacy)
    : root(folderOrTemp(folder, ownFolder)),
      storage(root),
      oldSave(storage, "prefs.kv") {
    scene.screen() = screen;
    // The slot queue is static and outlives a game; emptying it keeps slots of an earlier test out
    // of this one.
    Slot::slotQueue.clear();
    GameSceneSettings settings;
    settings.storage = &storage;
    settings.keyValueStore = &oldSave;
    settings.server = std::move(server);  // offline by default: the built-in content only
    settings.assetsFolder = ZARNIKEL_ASSETS_DIR;
    settings.localMonthYear = [] { return SaveManager::MonthYear{6, 2026}; };
    game = GameScene::build(scene, settings);
    // Before the first frame, when the ad manager and the panel read it.
    if (privacy == Privacy::Answered) game->saves->localInfo.didAsk = true;
    frames(1);
}

// The game goes first, while the scene and storage it was built on still exist, and the static
// queue is emptied once nothing of this game is left to use it.
TestGame::~TestGame() {
    game.reset();
    Slot::slotQueue.clear();
}

void TestGame::frames(int count) {
    for (int i = 0; i < count; ++i) scene.step(1.0f / 60);
}

::testing::AssertionResult TestGame::click(engine::Button* button, double timeout) {
    if (!button) return ::testing::AssertionFailure() << "no such button";
    const double end = scene.time().time + timeout;
    engine::GameObject& object = button->gameObject();
    // Readiness is tested before the deadline, so even a timeout of 0 gets one try. Waiting costs
    // frames of game time: 3 seconds are about 180 steps. The layout is refreshed each round
    // because a sliding screen moves the button's centre between frames.
    while (true) {
        engine::Canvas::forceUpdateCanvases(scene);
        const bool ready = button->isUsable() && !shown(game->screens->inputMask.get()) &&
                           isAtOrBelow(engine::topMostUI(scene, screenCenter(object)), object);
        if (ready) return ::click(scene, object);
        if (scene.time().time >= end) break;
        frames(1);
    }
    // Cast again for the message, so that it names what covers the button at the moment of giving
    // up.
    engine::GameObject* top = engine::topMostUI(scene, screenCenter(object));
    return ::testing::AssertionFailure() << "'" << object.name() << "' never became clickable (active "
                                         << object.activeInHierarchy() << ", usable " << button->isUsable()
                                         << ", top-most '" << (top ? top->name() : std::string("nothing")) << "')";
}

// Press and release fall in separate frames, so the game sees the key down for one whole step.
void TestGame::back(double settle) {
    scene.input().backDown();
    frames(1);
    scene.input().backUp();
    frames(1);
    runFor(settle);
}

::testing::AssertionResult TestGame::launchToTitle() { return click(game->widgets.launchButton, 6); }

engine::Vec2 TestGame::cellCenter(int line, int column) const {
    Slot* slot = game->board->getSlot(line, column);
    if (!slot) throw std::out_of_range("no cell " + std::to_string(line) + ", " + std::to_string(column));
    // The layout must be current before a centre is read. The cast is needed because this method
    // is const and the update is given a mutable scene.
    engine::Canvas::forceUpdateCanvases(const_cast<engine::Scene&>(scene));
    return screenCenter(slot->gameObject());
}

::testing::AssertionResult TestGame::selectColor(int index) {
    BoardUI* ui = game->board->boardUI.get();
    if (!ui || index < 0 || index >= static_cast<int>(ui->listOfTogglePencils.size()))
        return ::testing::AssertionFailure() << "no pencil " << index;
    pencilToggleManager* pencil = ui->listOfTogglePencils[static_cast<std::size_t>(index)].get();
    if (!pencil) return ::testing::AssertionFailure() << "pencil " << index << " is gone";
    // Both the toggle and the game's current colour must agree before the click is skipped.
    if (engine::Toggle* toggle = pencil->toggle(); toggle && toggle->isOn() && game->game->currentColorIndex == index)
        return ::testing::AssertionSuccess();  // already in hand: a click would not change it
    return ::click(scene, pencil->gameObject());
}

// Moves one cell at a time, diagonally while both line and column differ, then straight: (0, 0) to
// (1, 3) passes (1, 1) and (1, 2). With equal ends it is a press and release on one cell.
void TestGame::stroke(int fromLine, int fromColumn, int toLine, int toColumn) {
    pressAt(scene, cellCenter(fromLine, fromColumn));
    int line = fromLine, column = fromColumn;
    while (line != toLine || column != toColumn) {
        if (line != toLine) line += toLine > line ? 1 : -1;
        if (column != toColumn) column += toColumn > column ? 1 : -1;
        movePointerTo(scene, cellCenter(line, column));
    }
    releaseAt(scene, cellCenter(toLine, toColumn));
}

void TestGame::solveLevel() {
    Game& level = *game->game;
    const LevelStructClass& current = level.currentLevelStruct;
    const int columns = current.numberOfColumns;
    if (columns <= 0) throw std::runtime_error("no level to solve");
    const int lines = static_cast<int>(current.slots.size()) / columns;
    for (int line = 0; line < lines; ++line) {
        int start = 0;
        while (start < columns) {
            const char colour = current.slots[static_cast<std::size_t>(line * columns + start)];
            int end = start;
            while (end + 1 < columns && current.slots[static_cast<std::size_t>(line * columns + end + 1)] == colour) ++end;
            if (auto picked = selectColor(colour - '0'); !picked)
                throw std::runtime_error(std::string("the pencil cannot be clicked: ") + picked.message());
            stroke(line, start, line, end);
            start = end + 1;
        }
    }
}

Painting* TestGame::paintingOnWall(int id) const {
    for (auto& widget : game->levelSelection->listOfPainting)
        if (widget && widget->paintingStruct.id == id) return widget.get();
    return nullptr;
}

// A tile's index is its place among the grid's children.
engine::Button* TestGame::levelTile(int paintingId, int index) const {
    Painting* painting = paintingOnWall(paintingId);
    if (!painting || !painting->thumbnailImage || !painting->thumbnailImage->gridLayoutGroup) return nullptr;
    const auto& tiles = painting->thumbnailImage->gridLayoutGroup->gameObject().children();
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return nullptr;
    return tiles[static_cast<std::size_t>(index)]->getComponent<engine::Button>();
}

// Hides one text per round and gives the game 0.2 seconds to bring up the next. It stops when the
// level is no longer paused or a popup shows, and after five rounds in any case, so it cannot
// hang.
void TestGame::putAwayCatTexts() {
    for (int i = 0; i < 5 && game->game->pause && !popupShown(); ++i) {
        game->cat->hideBubble();
        runFor(0.2);
    }
}

bool TestGame::levelShown() const { return shown(&game->game->gameObject()); }

bool TestGame::popupShown() const { return game->popups && game->popups->isPopupShown(); }

// The result is empty both when there is no cat and when its bubble is hidden.
std::string TestGame::catWords() const {
    CatAvatar* cat = CatAvatar::Instance;
    if (!cat || !cat->bubbleTxt || !cat->bubbleTxt->isShown() || !cat->bubbleTxt->txt) return {};
    return cat->bubbleTxt->txt->text;
}

PlayerInfo& TestGame::profile() const { return game->saves->playerInfo; }
LocalInfo& TestGame::settings() const { return game->saves->localInfo; }

}  // namespace zarnikel::testing
