/*
 * Places an egg on a cell with a picture drawn at random and, when it is terminated, frees the
 * cell and hands the object back to the pool.
 */
#include "board/EasterEgg.h"

#include "board/Board.h"
#include "board/Slot.h"
#include "platform/ui/Image.h"
#include "board/BoardPool.h"

void EasterEgg::Init(Slot& cell) {
    ownerSlot = &cell;
    Board* board = cell.board.get();
    eggPicture = board ? board->random().range(0, 4) : 0;
    // An index past the end of eggSprites leaves the image's sprite as it was.
    if (engine::Image* image = EggImage.get(); image && eggPicture < static_cast<int>(eggSprites.size()))
        image->sprite = eggSprites[eggPicture];
    isinitiated = true;
}

void EasterEgg::TerminateEasterEgg() {
    isinitiated = false;
    if (Slot* owner = ownerSlot.get()) owner->DeleteEasterEgg();
    BoardPool::give(&gameObject());
}

void EasterEgg::HideEasterEgg(bool hide) {
    if (EggObject) EggObject->setActive(!hide);
}
