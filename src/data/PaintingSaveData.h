#pragma once

#include <vector>

class PaintingDatabaseView;

// The progress of one painting group: the time of the last completion of each
// level (-1 while not done; index = level id - 1) and a done-once flag per
// painting (index = painting id - 1). The lists only grow.
class PaintingSaveData {
public:
    std::vector<int> timePerLevel;
    std::vector<bool> hasDonePainting;

    void Init(int levelCount, int paintingCount);
    void Reinit(int levelCount, int paintingCount);
    // Every level time back to -1; the done flags stay.
    void ClearEverything();
    // Every level time back to -1 and every done flag to false.
    void Clear();

    int GetLevelTime(int index) const;
    bool HasDonePaintingOnce(int index) const;
    void SetLevelTime(int index, int time);
    // Marks a painting done (or not). Newly done outside the first-version
    // import, it feeds the painting achievements and gives the gallery,
    // difficulty, year, fresco or weekly chest of the painting shown.
    void SetDonePainting(int index, bool value, bool duringImport);
};

// The reward step of a painting that has just been marked done in `database`.
void givePaintingDoneRewards(PaintingDatabaseView& database, int paintingIndex);
