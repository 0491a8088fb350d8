/*
 * Keeps a time per level, -1 meaning none, and a done flag per painting, and starts the rewards
 * when a flag turns true. Init or Reinit must size both lists first, since the setters log and
 * ignore an index outside them instead of growing them.
 */
#include "data/PaintingSaveData.h"

#include <algorithm>
#include <string>

#include "data/DataContext.h"
#include "data/PaintingDatabaseView.h"
#include "DeveloperSwitches.h"
#include "platform/core/Log.h"

void PaintingSaveData::Init(int levelCount, int paintingCount) {
    timePerLevel.clear();
    hasDonePainting.clear();
    Reinit(levelCount, paintingCount);
}

void PaintingSaveData::Reinit(int levelCount, int paintingCount) {
    // Lists only grow: with 10 times stored, a count of 12 adds two of -1 and a count of 8 changes
    // nothing. The sign is tested before the cast, which would turn a negative count into a huge
    // size.
    if (levelCount > 0 && timePerLevel.size() < static_cast<std::size_t>(levelCount))
        timePerLevel.resize(static_cast<std::size_t>(levelCount), -1);
    if (paintingCount > 0 && hasDonePainting.size() < static_cast<std::size_t>(paintingCount))
        hasDonePainting.resize(static_cast<std::size_t>(paintingCount), false);
}

// The done flags stay, so finishing a painting again after this gives no second reward; Clear
// resets them too.
void PaintingSaveData::ClearEverything() { std::fill(timePerLevel.begin(), timePerLevel.end(), -1); }

void PaintingSaveData::Clear() {
    std::fill(timePerLevel.begin(), timePerLevel.end(), -1);
    std::fill(hasDonePainting.begin(), hasDonePainting.end(), false);
}

int PaintingSaveData::GetLevelTime(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= timePerLevel.size()) return -1;
    return timePerLevel[static_cast<std::size_t>(index)];
}

bool PaintingSaveData::HasDonePaintingOnce(int index) const {
    // Comes before the range check, so with the switch on even an index outside the list reads as
    // done.
    if (developer_switches::DEBUG_ALL_LEVELS_VISIBLE) return true;
    if (index < 0 || static_cast<std::size_t>(index) >= hasDonePainting.size()) return false;
    return hasDonePainting[static_cast<std::size_t>(index)];
}

void PaintingSaveData::SetLevelTime(int index, int time) {
    if (index < 0 || static_cast<std::size_t>(index) >= timePerLevel.size()) {
        engine::Log::warning("level time not stored: level index " + std::to_string(index) + " is outside the " +
                             std::to_string(timePerLevel.size()) + " levels of the group");
        return;
    }
    timePerLevel[static_cast<std::size_t>(index)] = time;
}

void PaintingSaveData::SetDonePainting(int index, bool value, bool duringImport) {
    if (index < 0 || static_cast<std::size_t>(index) >= hasDonePainting.size()) {
        engine::Log::warning("painting done flag not stored: painting index " + std::to_string(index) +
                             " is outside the " + std::to_string(hasDonePainting.size()) + " paintings of the group");
        return;
    }
    // Setting the same value again ends here, which limits the reward to the change from false to
    // true.
    if (hasDonePainting[static_cast<std::size_t>(index)] == value) return;
    hasDonePainting[static_cast<std::size_t>(index)] = value;
    if (duringImport || !value) return;

    PaintingDatabaseView* shown = nullptr;
    // Both the callback and the database it returns may be missing. The flag is already stored by
    // then, so a later call with true does not make up for the reward.
    if (const auto& current = DataContext::current().currentPaintingDatabase) shown = current();
    if (!shown) {
        engine::Log::warning("painting " + std::to_string(index + 1) + " done with no painting database shown: no reward");
        return;
    }
    // The reward is counted on the database shown now, so index must refer to one of its
    // paintings.
    givePaintingDoneRewards(*shown, index);
}
