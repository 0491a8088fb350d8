#pragma once

#include <vector>

#include "board/Constants_quilmar.h"

// What the profile asks of a painting database when it builds, pads, restarts
// and rewards painting progress. The painting database implements it. Painting
// indexes are painting id - 1; difficulties are 0-based; a gallery number is
// 1-based inside its difficulty.
class PaintingDatabaseView {
public:
    virtual ~PaintingDatabaseView() = default;

    // The group of the database (a stored -1 reads as the weekly group).
    virtual Constants_quilmar::PAINTING_GROUP getPaintingGroup() const = 0;
    virtual int GetNumberOfPainting() const = 0;
    virtual int GetNumberOfLevel() const = 0;
    // Ids of the levels of a painting, in list order; empty for an unknown painting.
    virtual std::vector<int> getLevelIdsOfPainting(int paintingIndex) const = 0;
    virtual bool IsPaintingFinished(int paintingIndex) const = 0;

    virtual int GetNumberOfLevelDone() const = 0;
    virtual int NumberOfStars() const = 0;
    virtual void UpdatePaintingDoneAndStarsNumber() = 0;

    virtual int getDifficultyIndex(int paintingIndex) const = 0;
    virtual int GetGalleryIdForDone(int paintingIndex) const = 0;
    virtual int GetNumberOfFinishedPaintingForThisDifficulty(int difficulty) const = 0;
    virtual int GetNumberOfFinishedPaintingForThisGallery(int difficulty, int galleryNumber) const = 0;
    virtual bool isAllPaintingFinishedForThisDifficulty(int difficulty) const = 0;
    virtual bool isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber) const = 0;
};
