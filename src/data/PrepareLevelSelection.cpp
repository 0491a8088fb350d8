/*
 * Grows saved progress that is shorter than its level database, one group after another, in a
 * routine started with the screen.
 */
#include "data/PrepareLevelSelection.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PaintingsSO.h"

void PrepareLevelSelection::checkPaintingsdata() { startRoutine(checkPaintingsData()); }

void PrepareLevelSelection::checkPaintingsData(PaintingsSO& database) {
    PaintingSaveData* record = database.GetPaintingSaveData();
    // Only the time list's length is compared: 40 times for 50 levels calls Reinit, 50 for 50 does
    // not.
    if (record && record->timePerLevel.size() < static_cast<std::size_t>(database.GetNumberOfLevel()))
        record->Reinit(database.GetNumberOfLevel(), database.GetNumberOfPainting());
}

engine::Routine PrepareLevelSelection::checkPaintingsData() {
    if (LocalInfo* settings = DataContext::current().localInfo)
        for (PaintingsSO* database :
             {settings->yearsPaintingSo.get(), settings->basicPaintingSo.get(), settings->frescoPaintingSo.get()})
            if (database) checkPaintingsData(*database);
    // The padding above is done before this wait, which also makes the function a coroutine.
    co_await engine::nextFrame();
}
