// Hypothesis mode: the snapshot taken when it starts, accept and cancel, and
// the end of the hypothesis when undo takes back its first change.
#include <algorithm>

#include "board/Board.h"
#include "board/BtHypothese.h"
#include "board/BtMagic.h"

BtMagic* Board::magicButton() const { return playServices.level ? playServices.level->buttonMagic() : nullptr; }

BtHypothese* Board::hypotheseButton() const {
    return playServices.level ? playServices.level->buttonHypothese() : nullptr;
}

void Board::saveBoard(bool pHypotheseMode) {
    if (!pHypotheseMode) return;
    slotColorSaved.assign(static_cast<std::size_t>(numberOfLines) * static_cast<std::size_t>(numberOfColumns), -1);
    for (int line = 0; line < numberOfLines; ++line)
        for (int column = 0; column < numberOfColumns; ++column)
            if (const Slot* slot = getSlot(line, column))
                slotColorSaved[static_cast<std::size_t>(line * numberOfColumns + column)] = slot->currentColorIndex;

    // A marker counts as highlighted when its first child is active; a missing or childless marker
    // counts as not highlighted.
    auto highlighted = [](const ErrorMarkers& markers, int i) {
        const engine::GameObject* marker = i < static_cast<int>(markers.size()) ? markers[i].get() : nullptr;
        return marker && !marker->children().empty() && marker->children().front()->activeSelf();
    };
    // A null number is saved as unticked instead of being left out, which keeps each position in
    // step with the palette order.
    auto ticks = [](const NumberLists& lists, int i) {
        std::vector<bool> list;
        if (i < static_cast<int>(lists.size()))
            for (const auto& number : lists[i]) list.push_back(number && number->isChecked());
        return list;
    };
    errorLinesSave.assign(numberOfLines, false);
    lineArrayListNumbersSave.assign(numberOfLines, {});
    for (int line = 0; line < numberOfLines; ++line) {
        errorLinesSave[line] = highlighted(errorSpritesLines, line);
        lineArrayListNumbersSave[line] = ticks(lineArrayListNumbers, line);
    }
    errorColumnSave.assign(numberOfColumns, false);
    columnArrayListNumbersSave.assign(numberOfColumns, {});
    for (int column = 0; column < numberOfColumns; ++column) {
        errorColumnSave[column] = highlighted(errorSpritesColumn, column);
        columnArrayListNumbersSave[column] = ticks(columnArrayListNumbers, column);
    }
    // The undo list is shared by all cells, so a full copy is kept for cancelHypothese to put back
    // with the colours.
    slotQueueSaved = Slot::slotQueue;
    hypotheseStarted = true;
}

// The painted cells stay as they are. Emptying slotColorSaved means a later cancelHypothese has no
// colours to restore until saveBoard fills it again.
void Board::acceptHypothese() {
    if (playServices.reactions) playServices.reactions->closePopup();
    if (BtMagic* magic = magicButton()) magic->setInteractibility(true);
    if (BtHypothese* button = hypotheseButton()) button->SetToggle(false);
    hypotheseStarted = false;
    reinitAllSlotsSize(true);
    slotColorSaved.clear();
    slotQueueSaved.clear();
}

void Board::cancelHypothese(bool isForReinit) {
    if (playServices.reactions) playServices.reactions->closePopup();
    if (BtMagic* magic = magicButton()) magic->setInteractibility(true);
    if (BtHypothese* button = hypotheseButton()) button->setToggleSilently(false);

    const std::size_t cells = static_cast<std::size_t>(numberOfLines) * static_cast<std::size_t>(numberOfColumns);
    // The size must match the current board, so a snapshot of 25 cells is never laid over a board
    // of 100.
    const bool restore = !isForReinit && !slotColorSaved.empty() && slotColorSaved.size() == cells;
    // What the hypothesis painted cannot come back through undo: the list of
    // the moment it began comes back with its colours.
    if (hypotheseStarted && restore) {
        Slot::slotQueue = slotQueueSaved;
    } else if (hypotheseStarted) {
        // Without a restore, only the records from before the hypothesis are kept: if its first
        // record is at index 7, records 0 to 6 stay. A negative index is treated as 0 and empties
        // the list.
        const std::size_t start =
            static_cast<std::size_t>(std::max(0, Slot::indexOfLastActionQueueElementBeforeHypothese));
        if (Slot::slotQueue.size() > start) Slot::slotQueue.resize(start);
    }
    hypotheseStarted = false;
    slotQueueSaved.clear();

    if (restore) loadBoard(std::span<const int>(slotColorSaved));
    reinitAllSlotsSize(false);

    const bool isRestarting = !restore;
    // One cell stands for its whole line or column, so checking the first column and the first
    // line covers the board. The saved error lists bound the loops as well; when they are empty,
    // as after dropHypotheseSnapshot, nothing is checked.
    const int lines = std::min<int>(static_cast<int>(errorLinesSave.size()), numberOfLines);
    const int columns = std::min<int>(static_cast<int>(errorColumnSave.size()), numberOfColumns);
    for (int line = 0; line < lines; ++line)
        if (Slot* slot = getSlot(line, 0)) checkThisSlot(*slot, false, isRestarting);
    for (int column = 0; column < columns; ++column)
        if (Slot* slot = getSlot(0, column)) checkThisSlot(*slot, false, isRestarting);
}

void Board::cancelConnexion() {
    if (playServices.reactions) playServices.reactions->closePopupWithoutShowingCat();
}

// True while the hypothesis has exactly one record at the end of the list: with its start at index
// 7, 8 records match and 9 do not. The empty test matters because a size of 0 would give -1, which
// could equal a negative start index.
bool Board::lastRecordStartsHypothese() const {
    if (!hypotheseStarted || Slot::slotQueue.empty()) return false;
    return static_cast<int>(Slot::slotQueue.size()) - 1 == Slot::indexOfLastActionQueueElementBeforeHypothese;
}

// Ends the hypothesis without loading the saved colours, since its first record is also the last
// one and no later change remains to be undone. Returns false and changes nothing in any other
// case.
bool Board::takeBackHypotheseStart() {
    if (!lastRecordStartsHypothese()) return false;
    reinitAllSlotsSize(false);
    hypotheseStarted = false;
    slotQueueSaved.clear();
    return true;
}

// Clears the saved errors and ticks too, which acceptHypothese leaves in place. The cells, the
// buttons and the popup are not touched.
void Board::dropHypotheseSnapshot() {
    slotColorSaved.clear();
    errorLinesSave.clear();
    errorColumnSave.clear();
    lineArrayListNumbersSave.clear();
    columnArrayListNumbersSave.clear();
    slotQueueSaved.clear();
    hypotheseStarted = false;
}
