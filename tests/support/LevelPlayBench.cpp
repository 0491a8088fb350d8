/*
 * Builds a playable level without a window: it creates the save manager, board, level controller
 * and cat in one scene, wires them together, then drives them by pointer strokes and fixed frames.
 * The constructor links the objects and runs one frame; a test then opens a level, which makes its
 * painting current, initialises the controller and runs another. Strokes aim at the cell centres
 * given by the grid display, so they need an open level whose cells are laid out. Results are read
 * back from the slots, the save counter and the cat's fired triggers.
 */
#include "support/LevelPlayBench.h"

#include <stdexcept>

#include <algorithm>

#include "board/Slot.h"
#include "cat/CatAvatarPrefab.h"
#include "platform/anim/Animator.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "support/UiDriver.h"

namespace zarnikel::testing {

// ---------------------------------------------------------------- bench

namespace {

SaveManager& makeSaveManager(engine::Scene& scene, engine::Storage& storage) {
    SaveManager::Services services;
    services.storage = &storage;
    // A fixed month keeps whatever depends on it the same whenever the tests run.
    services.localMonthYear = [] { return SaveManager::MonthYear{6, 2026}; };
    return scene.createObject("SaveManager").addComponent<SaveManager>(services);
}

CatAvatar& makeMainCat(engine::Scene& scene) {
    engine::GameObject& holder = scene.instantiate(CatAvatarPrefab::make(true));
    CatAvatar* cat = CatAvatarPrefab::avatarOf(holder);
    if (!cat) throw std::runtime_error("the cat template has no avatar");
    return *cat;
}

engine::GameObject& makeCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    return canvas;
}
}  // namespace

// Members are built in the order the class declares them, not the order written here: the
// temporary folder's owner comes before the storage, and the data context and its scope come
// before the scene and its components.
LevelPlayBench::LevelPlayBench(const std::filesystem::path& root)
    : storage(folderOrTemp(root, ownFolder)),
      content(scene.createObject("ContentManager").addComponent<ContentManager>(ZARNIKEL_ASSETS_DIR)),
      saveManager(makeSaveManager(scene, storage)),
      pool(scene.createObject("PoolManager").addComponent<PoolManager>()),
      canvas(makeCanvas(scene)),
      display(scene, canvas),
      board(scene.createObject("Board").addComponent<Board>()),
      game(scene.createObject("Game").addComponent<Game>()),
      cat(makeMainCat(scene)) {
    // The cat, the board and the controller refer to one another, so the links are made only once
    // all of them exist.
    cat.neighbours.level = &game;
    board.services.cat = &cat;
    // The capture takes the hook that was there before this assignment replaces it, so a save is
    // counted and then passed on to it.
    context.events.save = [this, save = context.events.save] {
        ++saves;
        if (save) save();
    };
    // Past the tutorial, unless a test says otherwise.
    if (profile().tutoState < Constants_quilmar::MAGIC_BRUSH) profile().tutoState = Constants_quilmar::MAGIC_BRUSH;

    board.services.game = &game;
    board.services.sound = &neighbours;
    board.services.playerData = &game;
    board.services.screens = &neighbours;
    board.services.display = &display;
    board.HeatMapColors = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}, {1, 0, 0, 1}};
    board.backgroundColors = {engine::Color::white(), {0.2f, 0.2f, 0.3f, 1}};

    game.board = &board;
    game.neighbours = neighbours.neighbours();
    // Set after the line above, which replaces the whole neighbours value and would wipe the
    // storage.
    game.neighbours.storage = &storage;
    // The queue is static and outlives a bench, so entries left by an earlier one must not reach
    // this scene.
    Slot::slotQueue.clear();
    scene.step(1.0f / 60);
}

// The body runs before the members are destroyed, so the queue is emptied while the scene still
// exists.
LevelPlayBench::~LevelPlayBench() { Slot::slotQueue.clear(); }

void LevelPlayBench::openLevel(Constants_quilmar::PAINTING_GROUP group, int paintingId, int levelId) {
    PaintingsSO* database = content.getPaintingSO(group);
    if (!database) throw std::runtime_error("no painting database for the group");
    const PaintingStructClass* painting = database->findPainting(paintingId);
    if (!painting) throw std::runtime_error("no painting " + std::to_string(paintingId));
    const LevelStructClass* level = PaintingsSO::getLevel(levelId, *painting);
    // The id is compared as well, so a level other than the one asked for is refused and not
    // silently played.
    if (!level || level->id != levelId) throw std::runtime_error("no level " + std::to_string(levelId));
    openLevel(*database, *painting, *level);
}

void LevelPlayBench::openLevel(PaintingsSO& database, const PaintingStructClass& painting,
                               const LevelStructClass& level) {
    neighbours.paintingSO = &database;
    neighbours.painting = &painting;
    game.Init(level, false, false);
    // Comes after Init so that these values replace whatever Init leaves in the two fields.
    if (!bonusDrops) holdBackBonusDrops();
    frames(1);
}

void LevelPlayBench::openLevel(const LevelStructClass& level) {
    // Clears the painting of a level opened earlier, which would otherwise still be current.
    neighbours.paintingSO = nullptr;
    neighbours.painting = nullptr;
    game.Init(level, false, false);
    if (!bonusDrops) holdBackBonusDrops();
    frames(1);
}

BtMagic& LevelPlayBench::addMagicButton() {
    engine::GameObject& object = scene.createObject("BtMagic", &canvas);
    // Added before BtMagic, because magic.toggle is used below although nothing here assigns it.
    object.addComponent<engine::Toggle>();
    BtMagic& magic = object.addComponent<BtMagic>();
    magic.plusSprite = &scene.createObject("plusSprite", &object).addComponent<engine::Image>();
    magic.label = &scene.createObject("label", &object).addComponent<engine::Label>();
    magic.BtMagicimage = &scene.createObject("image", &object).addComponent<engine::Image>();
    magic.board = &board;
    Game* controller = &game;
    // The toggle's new value is ignored: switching on and switching off both call the same
    // handler. The hypothesis button, in contrast, passes its state on.
    magic.toggle->onValueChanged.addPersistentListener(game, [controller](bool) { controller->HandleMagicButton(); });
    game.magicButton = &magic;
    return magic;
}

BtHypothese& LevelPlayBench::addHypothesisButton() {
    engine::GameObject& object = scene.createObject("BtHypothese", &canvas);
    object.addComponent<engine::Image>();
    engine::Toggle& toggle = object.addComponent<engine::Toggle>();
    BtHypothese& button = object.addComponent<BtHypothese>();
    Game* controller = &game;
    toggle.onValueChanged.addPersistentListener(game, [controller](bool on) { controller->Hypothese(on); });
    game.hypotheseButton = &button;
    return button;
}

void LevelPlayBench::holdBackBonusDrops() {
    // No coin roll passes while coins are closed, and no madness drop while
    // the pending bonuses are at their most; only a caught or expired bonus
    // reopens either, and none is ever placed.
    board.canGenerateCoins = false;
    board.coinGeneratedCounter = 1000;
}

// Takes the first match in database order. The line count is not stored, so it is checked through
// the slots: 5 lines of 6 columns need exactly 30. When nothing matches, the two output pointers
// are left untouched.
bool LevelPlayBench::findBasicLevel(const PaintingsSO& database, int lines, int columns,
                                    const PaintingStructClass** painting, const LevelStructClass** level) {
    for (const PaintingStructClass& p : database.listOfPainting)
        for (const LevelStructClass& l : p.levelsStruct)
            if (l.numberOfColumns == columns && static_cast<int>(l.slots.size()) == lines * columns) {
                *painting = &p;
                *level = &l;
                return true;
            }
    return false;
}

// Moves one cell at a time so that no cell on the way is skipped. Both axes advance together until
// one arrives, then the other goes on alone: from (0, 0) to (2, 3) the pointer passes (1, 1), (2,
// 2) and (2, 3).
void LevelPlayBench::stroke(Cell from, Cell to) {
    pressAt(scene, GridBoardDisplay::cellCenter(from.line, from.column));
    const int dl = to.line > from.line ? 1 : (to.line < from.line ? -1 : 0);
    const int dc = to.column > from.column ? 1 : (to.column < from.column ? -1 : 0);
    Cell at = from;
    while (at.line != to.line || at.column != to.column) {
        if (at.line != to.line) at.line += dl;
        if (at.column != to.column) at.column += dc;
        movePointerTo(scene, GridBoardDisplay::cellCenter(at.line, at.column));
    }
    releaseAt(scene, GridBoardDisplay::cellCenter(to.line, to.column));
}

// With equal ends the loop in stroke does not run, which leaves a press and a release on the same
// cell.
void LevelPlayBench::tap(Cell at) { stroke(at, at); }

// Splits each line into runs of equal colour and paints each run with one stroke: a line "11233"
// takes three, over columns 0-1, 2 and 3-4. The level must have at least one column, since the
// line count is a division by it.
void LevelPlayBench::solveByStrokes() {
    const LevelStructClass& level = game.currentLevelStruct;
    const int columns = level.numberOfColumns;
    const int lines = static_cast<int>(level.slots.size()) / columns;
    for (int line = 0; line < lines; ++line) {
        int start = 0;
        while (start < columns) {
            const char colour = level.slots[static_cast<std::size_t>(line * columns + start)];
            int end = start;
            while (end + 1 < columns && level.slots[static_cast<std::size_t>(line * columns + end + 1)] == colour) ++end;
            bool anyEmpty = false;
            // Colours are stored as digit characters, so '3' stands for index 3. The flag is set
            // by any cell that does not show its solution colour, whether empty or wrongly
            // painted.
            for (int c = start; c <= end; ++c) anyEmpty |= colorAt({line, c}) != colour - '0';
            // Runs that are already right are skipped; otherwise the stroke covers the whole run,
            // including cells that are already correct.
            if (anyEmpty) {
                selectColor(colour - '0');
                stroke({line, start}, {line, end});
            }
            start = end + 1;
        }
    }
}

void LevelPlayBench::frames(int count) {
    // A fixed step of a sixtieth of a second, so 60 frames make one second of play.
    for (int i = 0; i < count; ++i) scene.step(1.0f / 60);
}

Slot& LevelPlayBench::cell(Cell at) const {
    Slot* slot = board.getSlot(at.line, at.column);
    // Throws instead of returning null, so colorAt also fails loudly on a position off the board.
    if (!slot) throw std::out_of_range("no cell " + std::to_string(at.line) + ", " + std::to_string(at.column));
    return *slot;
}

std::vector<std::string> LevelPlayBench::catTriggers() const {
    // Without an animator the list is empty, and catTriggerCount then gives 0.
    engine::Animator* animator = cat.animator.get();
    return animator ? animator->firedTriggers() : std::vector<std::string>{};
}

int LevelPlayBench::catTriggerCount(const std::string& trigger) const {
    const auto triggers = catTriggers();
    return static_cast<int>(std::count(triggers.begin(), triggers.end(), trigger));
}

int LevelPlayBench::colorAt(Cell at) const { return cell(at).currentColorIndex; }

}  // namespace zarnikel::testing
