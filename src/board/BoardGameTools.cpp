/*
 * Relays the level controller's requests to the board, its floating chest and the magic and
 * hypothesis buttons. Snapshot, magic tool and display calls go to the board with their arguments
 * unchanged. The chest and the buttons are looked up again on each call rather than kept, so a
 * request reaches whichever one is present at that moment. When there is none, commands do nothing
 * and queries fall back to a default.
 */
#include "board/BoardGameTools.h"

#include "board/Board.h"
#include "board/BtHypothese.h"
#include "board/BtMagic.h"
#include "board/FlottingChest.h"
#include "board/paintdrop.h"

namespace {

// Gives null unless the board has a special object, its cell reference resolves and that cell
// holds a chest. Both chest methods rely on this one test.
FlottingChest* shownChest(const Board& board) {
    if (!board.hasASpecialObject) return nullptr;
    const Slot* cell = board.specialObjectSlot.get();
    return cell ? cell->GetMagicChest() : nullptr;
}

}  // namespace

// Null covers both a missing level controller and a controller without the button, so callers test
// a single pointer.
BtMagic* BoardGameTools::magic() const {
    return board.playServices.level ? board.playServices.level->buttonMagic() : nullptr;
}

BtHypothese* BoardGameTools::hypothese() const {
    return board.playServices.level ? board.playServices.level->buttonHypothese() : nullptr;
}

void BoardGameTools::saveBoard(bool hypothesisMode) { board.saveBoard(hypothesisMode); }
void BoardGameTools::cancelHypothese(bool isForReinit) { board.cancelHypothese(isForReinit); }
bool BoardGameTools::takeBackHypotheseStart() { return board.takeBackHypotheseStart(); }
bool BoardGameTools::useMagicTool(Slot& slot, bool hypothesis) { return board.useMagicTool(slot, hypothesis); }

void BoardGameTools::changeBannerBackgroundColor(int colorIndex, const LevelStructClass& level, bool changeTopColor) {
    board.changeBannerBackgroundColor(colorIndex, level, changeTopColor);
}

void BoardGameTools::PunchNumbers(int colorIndex) { board.PunchNumbers(colorIndex); }
void BoardGameTools::UpdateBlindModeSlots(bool on, bool animate) { board.UpdateBlindModeSlots(on, animate); }

void BoardGameTools::initPaintDrop(engine::GameObject& drop, engine::Color color) {
    if (paintdrop* splash = drop.getComponent<paintdrop>()) {
        // The random source is filled in before init so that the splash has one when it starts; a
        // source it already holds is kept.
        if (!splash->random) splash->random = &board.random();
        splash->init(color);
    }
}

bool BoardGameTools::hasFloatingChest() const { return shownChest(board) != nullptr; }

void BoardGameTools::countFloatingChestTouch() {
    if (FlottingChest* chest = shownChest(board)) chest->setColoredSquareCounter(chest->ColoredSquareCounter() + 1);
}

// Without a button the magic tool counts as off.
bool BoardGameTools::isMagicToggleOn() const {
    const BtMagic* button = magic();
    return button && button->isToggle();
}

void BoardGameTools::setMagicToggle(bool on) {
    if (BtMagic* button = magic()) button->SetToggle(on);
}

void BoardGameTools::setMagicInteractable(bool interactable) {
    if (BtMagic* button = magic()) button->setInteractibility(interactable);
}

void BoardGameTools::refreshMagicButton() {
    if (BtMagic* button = magic()) button->changeActiveColor();
}

void BoardGameTools::setHypothesisToggleSilently(bool on) {
    if (BtHypothese* button = hypothese()) button->setToggleSilently(on);
}

bool BoardGameTools::isHypothesisToggleInteractable() const {
    // Without a button every request comes from the level controller itself.
    const BtHypothese* button = hypothese();
    return !button || button->isInteractable();
}
