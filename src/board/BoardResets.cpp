/*
 * Puts parts of an existing board back to a starting state without building it again: cell
 * contents, cell sizes or clue marks. Cells and clues are reached through references that may be
 * empty, and those are skipped.
 */
#include "board/Board.h"

void Board::clearAll() {
    for (const auto& row : slotBoard)
        for (const auto& ref : row)
            if (Slot* slot = ref.get()) {
                slot->erase(true);
                slot->ResetHypothese();
            }
}

void Board::reinitAllSlotsSize(bool pCheckSlot) {
    for (int line = 0; line < numberOfLines; ++line) {
        if (pCheckSlot)
            if (Slot* first = getSlot(line, 0)) checkThisSlot(*first);
        for (int column = 0; column < numberOfColumns; ++column)
            if (Slot* slot = getSlot(line, column)) slot->reinitToDefaultSize();
    }
    if (!pCheckSlot) return;
    const int checkLine = numberOfLines > 1 ? 1 : 0;
    for (int column = 0; column < numberOfColumns; ++column)
        if (Slot* slot = getSlot(checkLine, column)) checkThisSlot(*slot);
}

void Board::ReinitLinesAndColumns() {
    for (const NumberLists* lists : {&lineArrayListNumbers, &columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& ref : numbers)
                if (Number* number = ref.get()) number->setCheckDirect(number->getDisplayValue() <= 0, true);
}
