/*
 * Checks what PaintingsSO computes from its list of paintings and the player's progress: stars,
 * experience, gallery and difficulty ranges, totals and range errors. The Gallery fixture builds a
 * database of equal paintings and sizes the matching progress record in the profile. Tests then
 * write level times through the database, set done flags directly on the record, and read the
 * results back. The two are separate inputs: stars follow the times, while the counts of finished
 * paintings in a gallery or difficulty follow the flags.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "data/CustomisationSO.h"
#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "support/RecordingDataContext.h"

using C = Constants_quilmar;

namespace {

// The number of lines is not stored by this helper; it shows only in the length of slots. A 10 by
// 5 board has 50 characters and 5 columns.
LevelStructClass levelOf(int id, int lines, int columns) {
    LevelStructClass level;
    level.id = id;
    level.numberOfColumns = static_cast<std::int16_t>(columns);
    level.slots.assign(static_cast<std::size_t>(lines * columns), '0');
    level.colors = {engine::Color::white(), engine::Color::black()};
    return level;
}

// A database of `paintings` paintings of `levelsEach` levels (lines x columns),
// level ids running on, and a profile with a progress record for its group.
struct Gallery : testing::Test {
    RecordingDataContext recorded;
    PlayerInfo profile;
    CustomisationSO catalogue;
    PaintingsSO database;

    Gallery() {
        recorded.context.profile = &profile;
        recorded.context.catalogue = &catalogue;
        CustomisationSO::CommonItemClass hat;
        // The ids 2 and 7 differ from the list positions 0 and 1, so a hat granted by position
        // instead of by id would set the wrong entry of hatCustoOwned.
        hat.name = "top_hat";
        hat.id = 2;
        catalogue.listOfHats.push_back(hat);
        hat.name = "dunce_cap";
        hat.id = 7;
        catalogue.listOfHats.push_back(hat);
    }

    // Painting p gets the level ids (p - 1) * levelsEach + 1 to p * levelsEach. Paintings are
    // appended, so a test that builds twice must first assign an empty database. The progress
    // record is sized last, because its lengths come from the finished list, and record() needs
    // both the group and the five records in place.
    void build(C::PAINTING_GROUP group, int paintings, int levelsEach, int lines, int columns, int perGallery) {
        database.paintingGroup = group;
        database.numberOfPaintingPerGallery = perGallery;
        int levelId = 1;
        for (int p = 1; p <= paintings; ++p) {
            std::vector<LevelStructClass> levels;
            for (int l = 0; l < levelsEach; ++l) levels.push_back(levelOf(levelId++, lines, columns));
            database.AddPainting(p, std::move(levels), levelsEach == 9 ? 3 : 1);
        }
        profile.paintingsData.assign(5, PaintingSaveData{});
        record().Init(database.GetNumberOfLevel(), database.GetNumberOfPainting());
    }
    PaintingSaveData& record() { return profile.paintingsData[static_cast<std::size_t>(database.getPaintingGroup())]; }
    // Writes times only and leaves the done flag alone. The lookup by id - 1 holds as long as the
    // list is in build order with ids from 1.
    void finishPainting(int id, int seconds) {
        for (const LevelStructClass& level : database.listOfPainting[static_cast<std::size_t>(id - 1)].levelsStruct)
            database.SetLevelFinished(level.id, seconds);
    }
    bool dunceCapOwned() const { return profile.hatCustoOwned[7]; }
};

}  // namespace

// All nine levels get the same time, so the mean equals the seconds of the case. On a 10 by 5
// board 120 still earns three stars and 180 still earns two; the dunce cap arrives at 540, three
// times 180, together with one star. The limits themselves are inclusive, as the pairs 120 and 121
// or 60 and 61 show.
TEST_F(Gallery, StarsFollowTheMeanLevelTimeAgainstTheBoardSize) {
    struct Case {
        int lines, columns, seconds, stars;
        bool dunceCap;
    };
    const Case cases[] = {
        {10, 5, 120, 3, false}, {10, 5, 121, 2, false}, {10, 5, 180, 2, false}, {10, 5, 181, 1, false},
        {10, 5, 539, 1, false}, {10, 5, 540, 1, true},  {5, 5, 60, 3, false},   {5, 5, 61, 2, false},
        {10, 10, 240, 3, false}, {10, 10, 301, 1, false}, {15, 10, 360, 3, false}, {15, 10, 600, 2, false},
        {15, 10, 1800, 1, true}, {10, 5, 0, 0, false},  // a time of 0 reads as no time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << "x" << c.columns << " at " << c.seconds << " s");
        // A cap won in an earlier case would otherwise still be owned in the next one.
        profile.hatCustoOwned.assign(PlayerInfo::ITEM_SLOTS, false);
        database = PaintingsSO{};
        build(C::YEARS_PAINTING, 1, 9, c.lines, c.columns, 52);
        finishPainting(1, c.seconds);
        EXPECT_EQ(database.getStars(1), c.stars);
        EXPECT_EQ(dunceCapOwned(), c.dunceCap);
        EXPECT_FALSE(profile.hatCustoOwned[2]) << "only the dunce cap is ever given";
    }
}

// Eight levels keep a time of 10 and level 5 goes back to -1. The mean is then 0 rather than an
// average of the other eight, which leaves no stars while the painting still counts as started.
TEST_F(Gallery, OneLevelWithoutATimeMeansNoStars) {
    build(C::YEARS_PAINTING, 1, 9, 15, 10, 52);
    finishPainting(1, 10);
    database.SetLevelFinished(5, -1);
    const PaintingStructClass& painting = database.listOfPainting[0];
    EXPECT_EQ(database.GetPaintingTime(painting), 0.0f);
    EXPECT_EQ(database.getStars(painting), 0);
    EXPECT_TRUE(database.IsPaintingStarted(painting));
    EXPECT_FALSE(database.IsPaintingFinished(painting));
    EXPECT_EQ(database.getStars(2), 0) << "no painting 2";
}

// A finished painting gives its base plus a tenth of it per star, cut down to a whole number: 55
// with three stars is 71.5 and gives 71. Story paintings take the first basic entry, so 40 gives
// 52. An unfinished basic painting gives 0 unless the level is random.
TEST_F(Gallery, ExperienceOfAWonLevel) {
    struct Case {
        C::PAINTING_GROUP group;
        int paintingId;
        int seconds;  // -1: the painting is not finished
        bool isRandom;
        std::vector<int> basic;
        int xp;
    };
    const Case cases[] = {
        {C::FRESCO_PAINTING, 1, -1, false, {100}, 1000},           // unfinished fresco, whatever its stars
        {C::BASIC_PAINTING, 1, -1, false, {100}, 0},               // unfinished basic
        {C::BASIC_PAINTING, 1, 100, false, {100}, 120},            // 2 stars on 5x5, base 100
        {C::BASIC_PAINTING, 1, 30, false, {55}, 71},               // 3 stars, base 55
        {C::BASIC_PAINTING, 1, -1, true, {100}, 100},              // a random level: no stars, full base
        {C::BASIC_PAINTING, 36, 30, false, {10, 20, 30, 40, 50}, 65},  // difficulty 7 takes the last entry
        {C::BASIC_PAINTING, 6, 30, false, {10, 20, 30, 40, 50}, 26},   // difficulty 1
        {C::STORY_PAINTING, 1, 30, false, {40, 90}, 52},
        {C::YEARS_PAINTING, 1, 30, false, {1}, 390},
        {C::BRIMSEL_PAINTING, 1, 30, false, {1}, 26},
        {C::FRESCO_PAINTING, 1, 30, false, {1}, 650},
    };
    recorded.constants.xpYearsLevels = 300;
    recorded.constants.xpBrimselLevels = 20;
    recorded.constants.xpFrescoLevels = 500;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << C::toString(c.group) << " painting " << c.paintingId);
        database = PaintingsSO{};
        // Five galleries of one painting make a difficulty, so index 35 is in difficulty 35 / 5 =
        // 7. The basic list has only five entries, so the last one, 50, is used and three stars
        // make it 65.
        build(c.group, 40, 1, 5, 5, 1);  // one painting a gallery: painting 36 is in difficulty 7
        recorded.constants.xpBasicLevels = c.basic;
        if (c.seconds >= 0) finishPainting(c.paintingId, c.seconds);
        EXPECT_EQ(database.getXp(database.listOfPainting[static_cast<std::size_t>(c.paintingId - 1)], c.isRandom), c.xp);
    }
}

// Most years hold 52 paintings, but 2020 has 53 weeks. The six years before it take 6 * 52 = 312
// paintings, so its range starts at index 312, and 2021 starts at 312 + 53 = 365 instead of 364.
TEST_F(Gallery, YearGalleriesFollowTheCalendar) {
    build(C::YEARS_PAINTING, 420, 1, 5, 5, 52);
    database.numberOfDifficulties = 2;
    database.numberOfGalleries = 8;
    // 2020 (year index 6) is difficulty 1, gallery 2, and holds paintings 313 to 365.
    const PaintingsSO::Range year2020 = database.galleryRange(1, 2);
    EXPECT_EQ(year2020.first + 1, 313);
    EXPECT_EQ(year2020.count, 53);
    EXPECT_EQ(database.galleryRange(1, 3).first + 1, 366);
    // The gallery number counts from 0 here and from 1 in galleryRange. Gallery 2 of difficulty 1
    // is therefore the year after 2020 and starts at 366, where galleryRange needs 3 for the same
    // year.
    EXPECT_EQ(PaintingsSO::getFirstLevelIndex(database, 1, 2), 366);
    EXPECT_EQ(PaintingsSO::getFirstLevelIndex(database, 0, 0), 1);
    EXPECT_EQ(PaintingsSO::getFirstLevelIndex(database, 1, 1), 313);

    // Marks one painting more than 2020 holds, so that a range one too long or too short gives a
    // wrong count in one of the two years.
    for (int id = 313; id <= 366; ++id) record().SetDonePainting(id - 1, true, true);
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisGallery(1, 2), 53) << "313 counted, 366 not";
    EXPECT_TRUE(database.isAllPaintingFinishedForThisGallery(1, 2));
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisGallery(1, 3), 1);
    record().SetDonePainting(312, false, true);
    EXPECT_FALSE(database.isAllPaintingFinishedForThisGallery(1, 2, true));

    EXPECT_EQ(database.GetGalleryIdPrecisely(0), 0);
    EXPECT_EQ(database.GetGalleryIdPrecisely(52), 1);
    EXPECT_EQ(database.GetGalleryIdPrecisely(365), 7);
}

// Thirteen galleries over three difficulties split into 5, 5 and 3: only the last difficulty takes
// the remainder. With 15 the remainder is 0, and the last one must still answer 5. Difficulties of
// five galleries with four paintings change at index 20.
TEST_F(Gallery, GalleriesAndDifficultiesOfTheBasicGroup) {
    build(C::BASIC_PAINTING, 60, 1, 5, 5, 4);
    database.numberOfGalleries = 13;
    database.numberOfDifficulties = 3;
    EXPECT_EQ(database.GetAsymetricNumberOfGalleryPerDifficulty(0), 5);
    EXPECT_EQ(database.GetAsymetricNumberOfGalleryPerDifficulty(1), 5);
    EXPECT_EQ(database.GetAsymetricNumberOfGalleryPerDifficulty(2), 3);
    database.numberOfGalleries = 15;
    EXPECT_EQ(database.GetAsymetricNumberOfGalleryPerDifficulty(2), 5);
    EXPECT_EQ(database.GetNumberOfGalleryPerDifficulty(), 5);

    EXPECT_EQ(database.getDifficultyIndex(19), 0);
    EXPECT_EQ(database.getDifficultyIndex(20), 1);
    EXPECT_EQ(database.GetGalleryId(21), 5);
    // Unlike GetGalleryId, this result restarts in each difficulty: index 21 is in gallery 21 / 4
    // = 5 of the whole group, which is gallery 5 % 5 = 0 of its own difficulty.
    EXPECT_EQ(database.GetGalleryIdForDone(21), 0);
    EXPECT_EQ(database.GetGalleryIdForDone(18), 4);

    // Gallery 2 of difficulty 0 holds paintings 5 to 8.
    for (int id = 5; id <= 8; ++id) {
        finishPainting(id, 30);
        record().SetDonePainting(id - 1, true, true);
    }
    EXPECT_TRUE(database.isAllPaintingFinishedForThisGallery(0, 2));
    EXPECT_EQ(database.GetNumberOfStarsForThisGallery(0, 2), 12);
    EXPECT_EQ(database.GetAtLeastOneStarPaintingForThisGallery(0, 2), 4);
    // This counts paintings with at least one star, not those the difficulty holds: difficulty 0
    // has 20 paintings and the answer is 4.
    EXPECT_EQ(database.GetNumberOfPaintingForThisDifficulty(0), 4);
    EXPECT_EQ(database.GetNumberOfStarsForThisGroup(0), 12);
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisDifficulty(0), 4);
    EXPECT_FALSE(database.isAllPaintingFinishedForThisDifficulty(0));
    database.UpdatePaintingDoneAndStarsNumber();
    EXPECT_EQ(database.NumberOfPaintingDone(), 4);
    EXPECT_EQ(database.NumberOfStars(), 12);
    EXPECT_EQ(database.GetNumberOfLevelDone(), 4);
}

// Gallery 2 covers indexes 4 to 7 but the list ends at 5, so two paintings count and the gallery
// stays unfinished, even though the longer progress list has flags for the other two.
TEST_F(Gallery, RangesPastTheHeldPaintingsCountAsNotDone) {
    build(C::BASIC_PAINTING, 6, 1, 5, 5, 4);
    record().Reinit(20, 20);  // progress lists longer than the database: they only grow
    for (int index = 0; index < 20; ++index) record().SetDonePainting(index, true, true);
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisGallery(0, 2), 2) << "paintings 7 and 8 are not held";
    EXPECT_FALSE(database.isAllPaintingFinishedForThisGallery(0, 2));
    EXPECT_TRUE(database.isAllPaintingFinishedForThisGallery(0, 1));
    database.numberOfPaintingPerGallery = 0;
    EXPECT_TRUE(database.isAllPaintingFinishedForThisGallery(0, 1)) << "an empty range counts as finished";
    // With no paintings per gallery there is no size to divide by, and the answer falls back to
    // difficulty 0.
    EXPECT_EQ(database.getDifficultyIndex(5), 0);
    EXPECT_EQ(database.GetGalleryId(45), 2) << "basic galleries of 20 without a count";
}

// The six held paintings are flagged done but have no times, so counts based on flags give 6 and
// those based on stars give 0. Ranges must be cut to the held list before they are walked, and
// computed positions must stop at the limits of an int rather than wrap.
TEST_F(Gallery, HostileCountsNeitherOverflowNorLoopPastThePaintingsHeld) {
    build(C::BASIC_PAINTING, 6, 1, 5, 5, 4);
    for (int index = 0; index < 6; ++index) record().SetDonePainting(index, true, true);
    // Before, these walked 5 x 2^31 positions per call and multiplied past an int.
    database.numberOfPaintingPerGallery = INT32_MAX;
    database.numberOfDifficulties = 1;
    database.numberOfGalleries = 5;
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisDifficulty(0), 6);
    EXPECT_EQ(database.GetNumberOfPaintingForThisDifficulty(0), 0);
    EXPECT_EQ(database.GetNumberOfStarsForThisGroup(0), 0);
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisGallery(0, 1), 6);
    EXPECT_EQ(database.GetAtLeastOneStarPaintingForThisGallery(0, 1), 0);
    EXPECT_FALSE(database.isAllPaintingFinishedForThisGallery(0, 1)) << "its other paintings are not held";
    EXPECT_FALSE(database.isAllPaintingFinishedForThisDifficulty(0));
    EXPECT_EQ(database.GetNumberOfFinishedPaintingForThisGallery(INT32_MAX, INT32_MAX), 0);
    EXPECT_EQ(PaintingsSO::getFirstLevelIndex(database, INT32_MAX, 4), INT32_MAX);
    EXPECT_EQ(PaintingsSO::getFirstLevelIndex(database, INT32_MIN, 0), INT32_MIN);

    database.numberOfGalleries = INT32_MIN;
    database.numberOfDifficulties = -1;
    // INT32_MIN / -1 is 2147483648, one more than an int can hold, so the result stops at
    // INT32_MAX.
    EXPECT_EQ(database.GetNumberOfGalleryPerDifficulty(), INT32_MAX);
    database.numberOfDifficulties = INT32_MIN;
    EXPECT_EQ(database.GetAsymetricNumberOfGalleryPerDifficulty(INT32_MAX), PaintingsSO::GALLERIES_PER_DIFFICULTY);

    database.paintingGroup = C::YEARS_PAINTING;
    EXPECT_EQ(database.GetNumberOfStarsForThisGallery(INT32_MAX, 5), 0);
    EXPECT_EQ(database.getStars(INT32_MIN), 0);
}

// Each case changes a single value and expects the error text to contain its name; an undamaged
// database gives an empty text. The NAN case needs a check of its own kind, since NAN compares
// false with both a lower and an upper bound. The level with 226 cells is one cell above a full 15
// by 15 board.
TEST_F(Gallery, ValuesOutsideWhatADatabaseHoldsAreNamed) {
    build(C::YEARS_PAINTING, 2, 9, 5, 5, 52);
    EXPECT_EQ(database.rangeError(), "");
    struct Case {
        const char* what;
        std::function<void(PaintingsSO&)> damage;
        const char* named;
    };
    const Case cases[] = {
        {"paintings per gallery", [](PaintingsSO& d) { d.numberOfPaintingPerGallery = INT32_MAX; }, "numberOfPaintingPerGallery"},
        {"negative difficulties", [](PaintingsSO& d) { d.numberOfDifficulties = -1; }, "numberOfDifficulties"},
        {"galleries", [](PaintingsSO& d) { d.numberOfGalleries = INT32_MIN; }, "numberOfGalleries"},
        {"a group", [](PaintingsSO& d) { d.paintingGroup = static_cast<C::PAINTING_GROUP>(9); }, "paintingGroup"},
        {"a pixel size", [](PaintingsSO& d) { d.defaultPaintingPixelSize = NAN; }, "pixel size"},
        {"a painting id", [](PaintingsSO& d) { d.listOfPainting[1].id = INT32_MIN; }, "painting -2147483648: id"},
        {"tile columns", [](PaintingsSO& d) { d.listOfPainting[0].numberOfColumn = 1 << 20; }, "numberOfColumn"},
        {"a level id", [](PaintingsSO& d) { d.listOfPainting[0].levelsStruct[3].id = -5; }, "level -5: id"},
        {"a wide level", [](PaintingsSO& d) { d.listOfPainting[0].levelsStruct[0].numberOfColumns = 16; }, "numberOfColumns"},
        {"a huge level", [](PaintingsSO& d) { d.listOfPainting[0].levelsStruct[0].slots.resize(226, '0'); }, "226 cells"},
        {"five colours", [](PaintingsSO& d) { d.listOfPainting[0].levelsStruct[0].colors.resize(5); }, "5 colours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Damage goes into a copy, so one case cannot leave its value behind for the next.
        PaintingsSO damaged = database;
        c.damage(damaged);
        EXPECT_NE(damaged.rangeError().find(c.named), std::string::npos) << damaged.rangeError();
    }
}

// Without a matching record or without a profile, reads answer -1 or not finished and
// GetPaintingSaveData gives null, so callers have to check that pointer.
TEST_F(Gallery, ProgressComesFromTheProfileOfTheGroup) {
    build(C::STORY_PAINTING, 2, 1, 5, 5, 2);
    profile.paintingsData.resize(4);  // an older profile without the story record
    engine::LogCapture log;
    EXPECT_EQ(database.getLevelTime(0), -1);
    EXPECT_FALSE(database.hasFinishThisLevel(0));
    database.SetLevelFinished(1, 12);  // adds nothing without a built-in story database
    EXPECT_EQ(database.GetPaintingSaveData(), nullptr);

    PaintingsSO weekly;
    weekly.paintingGroup = static_cast<C::PAINTING_GROUP>(-1);
    // Reading the group is not a plain read: an unknown value is replaced by the weekly group,
    // which leads GetPaintingSaveData to record 3.
    EXPECT_EQ(weekly.getPaintingGroup(), C::BRIMSEL_PAINTING);
    EXPECT_EQ(weekly.GetPaintingSaveData(), &profile.paintingsData[3]);
    EXPECT_EQ(weekly.paintingGroup, C::BRIMSEL_PAINTING) << "rewritten in the database";

    recorded.context.profile = nullptr;
    EXPECT_EQ(database.getLevelTime(0), -1);
    EXPECT_EQ(database.GetPaintingSaveData(), nullptr);
}

// The painting with id 0 is appended last and must come first after sorting. Having no levels, it
// has none left to finish, so it counts as finished.
TEST_F(Gallery, TheListAndItsLevels) {
    build(C::BASIC_PAINTING, 3, 1, 5, 5, 4);
    database.AddPainting(0, {}, 1);
    EXPECT_TRUE(database.isPaintingExists(2));
    EXPECT_FALSE(database.isPaintingExists(9));
    database.sortById();
    EXPECT_EQ(database.listOfPainting.front().id, 0);
    EXPECT_TRUE(database.IsPaintingFinished(database.listOfPainting.front())) << "a painting without levels";
    EXPECT_EQ(database.getLevelIdsOfPainting(1), (std::vector<int>{1}));
    EXPECT_TRUE(database.getLevelIdsOfPainting(7).empty());

    PaintingStructClass painting;
    painting.levelsStruct = {levelOf(4, 5, 5), levelOf(6, 5, 5)};
    EXPECT_EQ(PaintingsSO::getLevel(6, painting)->id, 6);
    // Null comes back only for a painting without levels. A wrong id is not reported, so a caller
    // has to compare the returned id if it matters.
    EXPECT_EQ(PaintingsSO::getLevel(99, painting)->id, 4) << "an unknown id answers the first level";
    engine::LogCapture log;
    EXPECT_EQ(PaintingsSO::getLevel(1, PaintingStructClass{}), nullptr);
    database.Init();
    EXPECT_EQ(database.GetNumberOfPainting(), 0);
}
