#include "support/RecordingBoardNeighbours.h"

#include <algorithm>

namespace zarnikel::testing {

// The slots set here point at this object, so it must outlive any board that uses them.
BoardServices RecordingBoardNeighbours::services() {
    BoardServices s;
    s.game = this;
    s.sound = this;
    s.cat = this;
    s.playerData = this;
    s.screens = this;
    s.display = this;
    return s;
}

// The delay is ignored: the routine counts itself and ends without waiting.
engine::Routine RecordingBoardNeighbours::waitForVictory(float) {
    ++victoriesStarted;
    co_return;
}

int RecordingBoardNeighbours::soundCount(SOUND_ID sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

// Clears the flag and the record together, so a later HasAContinueLevel answers false, as after a
// real reset.
void RecordingBoardNeighbours::resetContinueLevel() {
    ++continueLevelResets;
    hasContinueLevel = false;
    continueLevelRecord = {};
}

void RecordingBoardNeighbours::DisplayGrid(Constants_quilmar::LEVEL_SIZE size, const NumberLists&,
                                           const NumberLists&, const SlotGrid&, int, const ErrorMarkers&,
                                           const ErrorMarkers&) {
    ++gridsDisplayed;
    lastSize = size;
}

}  // namespace zarnikel::testing
