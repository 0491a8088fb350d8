#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"
#include "data/PaintingDatabaseView.h"
#include "data/PaintingStructClass.h"

class PaintingSaveData;

// The painting database of one painting group. The fields are the saved form;
// the counting, star, experience and gallery arithmetic sits beside them and
// reads the player's progress from the profile of the current data context.
//
// Level index = level id - 1, painting index = painting id - 1 (the painting
// at list position p has id p + 1). Difficulties are 0-based; a gallery
// number is 1-based inside its difficulty. Positions past the paintings the
// database holds (galleries announced but not downloaded yet) count as
// unfinished, without stars and not done.
class PaintingsSO : public PaintingDatabaseView {
public:
    // Declared with the database and used by nobody; kept for the saved asset's shape.
    struct DifficultyStruct {
        std::string name;
        engine::Color color;
        float xpBaseModifier = 0;
        int coinBase = 0;
    };

    std::string textKey;                 // painting names: getStringArray(textKey, id - 1)
    std::string groupDifficultyTextKey;  // difficulty titles: index difficulty + 1
    std::string galleryTextKey;          // gallery titles by gallery number; empty: the number itself
    std::int32_t numberOfPaintingPerGallery = 0;
    std::int32_t numberOfDifficulties = 0;  // every difficulty but the last holds 5 galleries
    std::int32_t numberOfGalleries = 0;
    std::int32_t numberOfPaintingLineOnGallery = 0;
    float defaultPaintingPixelSize = 0;
    float selectedPaintingPixelSize = 0;
    Constants_quilmar::PAINTING_GROUP paintingGroup = Constants_quilmar::BASIC_PAINTING;  // -1 reads as weekly
    std::vector<PaintingStructClass> listOfPainting;  // sorted by id
    // Cached counts, not saved.
    std::int32_t numberOfPaintingDone = 0;
    std::int32_t numberOfStars = 0;

    static constexpr int GALLERIES_PER_DIFFICULTY = 5;

    // What a database read from a file may hold. The arithmetic of the
    // galleries is done in 64 bits and its loops stay inside the paintings
    // held, so these bound only what no real database comes near.
    static constexpr std::int32_t MAX_PAINTINGS_PER_GALLERY = 1000;
    static constexpr std::int32_t MAX_DIFFICULTIES = 1000;
    static constexpr std::int32_t MAX_GALLERIES = 100000;
    static constexpr std::int32_t MAX_LINES_ON_GALLERY = 1000;
    static constexpr float MAX_PIXEL_SIZE = 1000;
    static constexpr std::int32_t MAX_ID = 100000000;
    static constexpr std::int32_t MAX_TILE_COLUMNS = 1000;
    // The first value of the database outside those bounds, or "" when all
    // are inside (a level's side past the board's, more than four colours,
    // a count or an id out of range).
    std::string rangeError() const;

    int NumberOfPaintingDone() const { return numberOfPaintingDone; }

    // ---- the list
    void Init();
    void AddPainting(int id, std::vector<LevelStructClass> levels, int numberOfColumn);
    bool isPaintingExists(int id) const;
    // The painting of that id, or null.
    PaintingStructClass* findPainting(int id);
    const PaintingStructClass* findPainting(int id) const;
    // Orders the paintings by id, keeping the order of equal ids.
    void sortById();
    // The painting's level with that id, else its first level; null only for
    // a painting without levels.
    static const LevelStructClass* getLevel(int levelId, const PaintingStructClass& painting);

    // ---- PaintingDatabaseView
    Constants_quilmar::PAINTING_GROUP getPaintingGroup() const override;
    int GetNumberOfPainting() const override;
    int GetNumberOfLevel() const override;
    std::vector<int> getLevelIdsOfPainting(int paintingIndex) const override;
    bool IsPaintingFinished(int paintingIndex) const override;
    int GetNumberOfLevelDone() const override;
    int NumberOfStars() const override { return numberOfStars; }
    void UpdatePaintingDoneAndStarsNumber() override;
    int getDifficultyIndex(int paintingIndex) const override;
    int GetGalleryIdForDone(int paintingIndex) const override;
    int GetNumberOfFinishedPaintingForThisDifficulty(int difficulty) const override;
    int GetNumberOfFinishedPaintingForThisGallery(int difficulty, int galleryNumber) const override;
    bool isAllPaintingFinishedForThisDifficulty(int difficulty) const override;
    bool isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber) const override;
    // The third argument is accepted and not used.
    bool isAllPaintingFinishedForThisGallery(int difficulty, int galleryNumber, bool is53Year) const;

    // ---- progress
    // The group's record in the current profile, or null. A stored group of -1
    // is rewritten as the weekly group; a missing story record is added.
    PaintingSaveData* GetPaintingSaveData();
    PaintingSaveData* GetPaintingSaveData() const;
    // Grows the group's record to hold a time for every level and a done flag
    // for every painting of this database, by count and by id (a level's time
    // lives at id - 1), so that no won level is left unrecordable.
    void padSavedProgress();
    int getLevelTime(int levelIndex) const;  // -1: not done, or no progress to read
    bool hasFinishThisLevel(int levelIndex) const;
    void SetLevelFinished(int levelId, int seconds);
    bool IsPaintingStarted(const PaintingStructClass& painting) const;
    bool IsPaintingFinished(const PaintingStructClass& painting) const;
    // Sum of the level times; 0 as soon as one level has no time.
    float GetPaintingTime(const PaintingStructClass& painting) const;

    // ---- stars and experience
    // 0 to 3 from the mean level time against the star limits of the painting's
    // board size. A mean of three times the 2-star limit or more gives the
    // player the dunce cap.
    int getStars(const PaintingStructClass& painting) const;
    int getStars(int paintingId) const;
    // Experience for a won level of the painting.
    int getXp(const PaintingStructClass& painting, bool isRandom) const;

    // ---- galleries and difficulties
    // First painting id of gallery index i (0-based) of difficulty d.
    static int getFirstLevelIndex(const PaintingsSO& database, int difficulty, int galleryIndex);
    int GetAsymetricNumberOfGalleryPerDifficulty(int difficulty) const;
    int GetNumberOfGalleryPerDifficulty() const;
    int getDifficultyIndex(const PaintingStructClass& painting) const;
    int GetGalleryId(const PaintingStructClass& painting) const;
    int GetGalleryId(int paintingIndex) const;
    int GetGalleryIdPrecisely(int paintingIndex) const;
    int GetNumberOfPaintingForThisDifficulty(int difficulty) const;
    int GetNumberOfStarsForThisGroup(int difficulty) const;
    int GetAtLeastOneStarPaintingForThisGallery(int difficulty, int galleryNumber) const;
    int GetNumberOfStarsForThisGallery(int difficulty, int galleryNumber) const;

    // A run of painting indexes [first, first + count).
    struct Range {
        long long first = 0;
        long long count = 0;
    };
    Range difficultyRange(int difficulty) const;
    Range galleryRange(int difficulty, int galleryNumber) const;

private:
    const PaintingStructClass* paintingAt(long long index) const;
    // The part of the range the list holds.
    Range held(Range range) const;
    bool isDoneOnce(long long index) const;
};
