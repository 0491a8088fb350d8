/*
 * Answers painting queries from plain public fields, so a test describes a state by assigning
 * values. Only the painting and level counts, the level ids and the finished flags depend on the
 * per-painting vectors; the other getters return one stored value whatever arguments they get. The
 * fields are independent and nothing here reconciles them, so a test that needs consistent totals
 * has to set them all.
 */
#pragma once

#include <vector>

#include "data/PaintingDatabaseView.h"

// A painting database that answers what a test tells it to.
struct FakePaintingDatabase : PaintingDatabaseView {
    Constants_quilmar::PAINTING_GROUP group = Constants_quilmar::BASIC_PAINTING;
    // The outer size is the number of paintings: {{1, 2}, {3}} means two paintings and three
    // levels.
    std::vector<std::vector<int>> levelIds;  // per painting
    // May be shorter than levelIds; an index past its end counts as unfinished.
    std::vector<bool> finished;              // IsPaintingFinished per painting
    int levelsDone = 0;
    int stars = 0;
    int difficulty = 0;
    int galleryForDone = 0;
    int finishedInDifficulty = 0;
    int finishedInGallery = 0;
    bool difficultyComplete = false;
    bool galleryComplete = false;
    int starUpdates = 0;

    Constants_quilmar::PAINTING_GROUP getPaintingGroup() const override { return group; }
    int GetNumberOfPainting() const override { return static_cast<int>(levelIds.size()); }
    int GetNumberOfLevel() const override {
        int count = 0;
        for (const auto& levels : levelIds) count += static_cast<int>(levels.size());
        return count;
    }
    std::vector<int> getLevelIdsOfPainting(int index) const override {
        if (index < 0 || static_cast<std::size_t>(index) >= levelIds.size()) return {};
        return levelIds[static_cast<std::size_t>(index)];
    }
    bool IsPaintingFinished(int index) const override {
        return index >= 0 && static_cast<std::size_t>(index) < finished.size() && finished[static_cast<std::size_t>(index)];
    }
    int GetNumberOfLevelDone() const override { return levelsDone; }
    int NumberOfStars() const override { return stars; }
    // Only counts the call: levelsDone and stars keep what the test gave them.
    void UpdatePaintingDoneAndStarsNumber() override { ++starUpdates; }
    int getDifficultyIndex(int) const override { return difficulty; }
    int GetGalleryIdForDone(int) const override { return galleryForDone; }
    int GetNumberOfFinishedPaintingForThisDifficulty(int) const override { return finishedInDifficulty; }
    int GetNumberOfFinishedPaintingForThisGallery(int, int) const override { return finishedInGallery; }
    bool isAllPaintingFinishedForThisDifficulty(int) const override { return difficultyComplete; }
    bool isAllPaintingFinishedForThisGallery(int, int) const override { return galleryComplete; }
};
