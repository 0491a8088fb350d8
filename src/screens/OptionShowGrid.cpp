/*
 * Shows the stored painting-grid setting in its toggle and carries a change to the settings and
 * the board's picture.
 */
#include "screens/OptionShowGrid.h"

#include "board/BoardUI.h"
#include "data/DataContext.h"
#include "data/LocalInfo.h"

void OptionShowGrid::onEnable() {
    // Set without notifying, so that opening the panel is not taken for a change.
    if (const LocalInfo* local = DataContext::current().localInfo)
        if (toggle) toggle->setIsOnWithoutNotify(local->showPaintingGrid);
}

void OptionShowGrid::Toggle(bool pValue) {
    if (LocalInfo* local = DataContext::current().localInfo) local->showPaintingGrid = pValue;
    if (boardUI) boardUI->ShowPaintingGrid(pValue);
}
