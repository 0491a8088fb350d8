#pragma once

#include "board/BoardReactions.h"

class Game;

// What the board asks of the cat and the popup panel, answered through the
// level controller's neighbours: the main cat (CatAvatar::Instance) and the
// popup manager.
class BoardGameReactions : public BoardReactions {
public:
    explicit BoardGameReactions(Game& game) : game(game) {}

    void beAngry() override;
    void BeHappyOnce() override;
    void closePopup() override;
    void closePopupWithoutShowingCat() override;

private:
    Game& game;
};
