/*
 * Shows the stored coin-hint setting in its toggle and carries a change to the settings and the
 * board.
 */
#include "screens/OptionHideHint.h"

#include "board/Board.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"

void OptionHideHint::onEnable() {
    // Set without notifying, so that showing the stored value is not taken for a change by the
    // player.
    if (const LocalInfo* local = DataContext::current().localInfo)
        if (toggle) toggle->setIsOnWithoutNotify(local->hideCoinHint);
}

void OptionHideHint::Toggle(bool pValue) {
    if (LocalInfo* local = DataContext::current().localInfo) local->hideCoinHint = pValue;
    if (board) board->HideAllCoins(pValue);
}
