#include "board/Board.h"
#include "board/Game.h"
#include "data/PaintingStructClass.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"

void Game::saveCurrentBoard() {
    PlayerInfo* p = profile();
    if (!p) return;
    if (gameIsOver) {
        p->resetContinueLevel();
        return;
    }
    const PaintingStructClass* painting = currentPaintingStruct();
    const PaintingsSO* database = currentPaintingSO();
    const Board* b = board.get();
    p->setContinueLevel(currentLevelStruct.id, painting ? painting->id : 0, b ? b->getSlotsInStrings() : std::string(),
                        static_cast<int>(timeFromStartValue),
                        database ? database->getPaintingGroup() : Constants_quilmar::BASIC_PAINTING,
                        b ? b->CoinsCatchedInOneGame() : 0);
}
