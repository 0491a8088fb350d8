/*
 * Passes the board's requests straight on, two to the main cat and two to the popup manager; a
 * request whose receiver is null is silently dropped.
 */
#include "board/BoardGameReactions.h"

#include "board/Game.h"
#include "cat/CatAvatar.h"

void BoardGameReactions::beAngry() {
    if (CatAvatar* cat = CatAvatar::Instance) cat->beAngry();
}

void BoardGameReactions::BeHappyOnce() {
    if (CatAvatar* cat = CatAvatar::Instance) cat->BeHappyOnce();
}

void BoardGameReactions::closePopup() {
    if (GamePopups* popups = game.neighbours.popups) popups->closePopup();
}

void BoardGameReactions::closePopupWithoutShowingCat() {
    if (GamePopups* popups = game.neighbours.popups) popups->closePopupWithoutShowingCat();
}
