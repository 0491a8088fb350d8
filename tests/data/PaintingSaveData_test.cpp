/*
 * Checks how painting progress is stored, rewarded, restarted and cleared at a week change.
 * PaintingSaveData is first tested alone, as a list of level times and a list of done flags.
 * PaintingDone then connects a profile, settings and a fake database to the recording context, so
 * that a SetDonePainting call is judged by the feeds, chests and saves it leaves behind.
 * WeekSwitch adds a weekly database and event callbacks, and drives setCurrentWeek from one shared
 * starting state. The last test reads season texts without a fixture.
 */
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PaintingSaveData.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "support/FakePaintingDatabase.h"
#include "support/RecordingDataContext.h"

using Feed = RecordingDataContext::Feed;
using Chest = RecordingDataContext::Chest;

// Reinit(5, 2) after Init(7, 3) leaves the sizes at 7 and 3, while Reinit(9, 4) keeps the 40 and
// the done flag and fills the new places with -1 and false. Clearing resets values but keeps the
// sizes.
TEST(PaintingSaveData, ListsOnlyGrow) {
    PaintingSaveData record;
    record.Init(7, 3);
    record.SetLevelTime(2, 40);
    record.SetDonePainting(1, true, true);
    record.Reinit(5, 2);
    EXPECT_EQ(record.timePerLevel.size(), 7u);
    EXPECT_EQ(record.hasDonePainting.size(), 3u);
    record.Reinit(9, 4);
    EXPECT_EQ(record.timePerLevel, (std::vector<int>{-1, -1, 40, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(record.hasDonePainting, (std::vector<bool>{false, true, false, false}));

    record.ClearEverything();  // times only
    EXPECT_EQ(record.GetLevelTime(2), -1);
    EXPECT_TRUE(record.HasDonePaintingOnce(1));
    record.Clear();
    EXPECT_FALSE(record.HasDonePaintingOnce(1));
    EXPECT_EQ(record.timePerLevel.size(), 9u);
}

TEST(PaintingSaveData, IndexesOutsideTheListsReadAsNotDoneAndWriteNothing) {
    engine::LogCapture log;
    PaintingSaveData record;
    record.Init(3, 1);
    record.SetLevelTime(3, 12);
    record.SetLevelTime(-1, 12);
    record.SetDonePainting(1, true, false);
    EXPECT_EQ(record.GetLevelTime(3), -1);
    EXPECT_EQ(record.GetLevelTime(-1), -1);
    EXPECT_FALSE(record.HasDonePaintingOnce(1));
    EXPECT_EQ(record.timePerLevel, (std::vector<int>{-1, -1, -1}));
    // One warning for each of the three refused writes; the reads outside the lists add none.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 3);

    record.SetLevelTime(0, 50);
    record.SetLevelTime(0, 80);  // the last completion wins
    EXPECT_EQ(record.GetLevelTime(0), 80);
}

namespace {

// The context points at these members, so they have to live as long as it is used. The record
// stands alone, apart from the profile's paintingsData, and its 20 by 20 size makes the painting
// indexes used below valid.
struct PaintingDone : testing::Test {
    RecordingDataContext recorded;
    LocalInfo settings;
    PlayerInfo profile;
    FakePaintingDatabase shown;
    PaintingSaveData record;

    PaintingDone() {
        recorded.context.localInfo = &settings;
        recorded.context.profile = &profile;
        recorded.context.currentPaintingDatabase = [this] { return &shown; };
        record.Init(20, 20);
    }
};

}  // namespace

// Both completion flags are set, yet one chest is shown: a finished difficulty takes the place of
// the gallery chest. The feeds are compared in order, so 3, 4 and 2 must keep this sequence. The
// gallery count of 4 only equals the value already held, so YOUNG_TALENT gets no feed.
TEST_F(PaintingDone, LastPaintingOfABasicDifficultyGivesItsChestOnly) {
    shown.levelsDone = 20;
    shown.stars = 41;
    shown.difficulty = 1;
    shown.finishedInDifficulty = 20;
    shown.finishedInGallery = 4;
    shown.difficultyComplete = true;
    shown.galleryComplete = true;
    profile.achievementsArray[Achievements::YOUNG_TALENT].currentValue = 4;  // not above: not fed

    record.SetDonePainting(5, true, false);

    EXPECT_EQ(recorded.feeds, (std::vector<Feed>{{3, 20, true}, {4, 41, true}, {2, 20, true}}));
    EXPECT_EQ(recorded.chestsShown, (std::vector<Chest>{{1, "difficulty_finished", 1}}));
    EXPECT_EQ(profile.chestOwned[1], 1);
    EXPECT_EQ(recorded.saves, 0);
}

TEST_F(PaintingDone, AGalleryChestWhenOnlyTheGalleryIsComplete) {
    shown.galleryComplete = true;
    shown.finishedInGallery = 5;
    record.SetDonePainting(4, true, false);
    EXPECT_EQ(recorded.feedsOf(Achievements::YOUNG_TALENT), (std::vector<Feed>{{1, 5, true}}));
    EXPECT_EQ(recorded.chestsShown, (std::vector<Chest>{{0, "gallery_finished", 1}}));
}

// Each call marks a new index, since a painting already done gives nothing. A fresco gives a chest
// and a feed, a weekly painting a chest alone, a year painting a chest once galleryComplete is
// set, and a story painting neither.
TEST_F(PaintingDone, RewardsByDatabase) {
    shown.group = Constants_quilmar::FRESCO_PAINTING;
    record.SetDonePainting(0, true, false);
    EXPECT_EQ(recorded.feeds, (std::vector<Feed>{{12, 1, true}}));

    shown.group = Constants_quilmar::BRIMSEL_PAINTING;
    record.SetDonePainting(1, true, false);

    shown.group = Constants_quilmar::YEARS_PAINTING;
    record.SetDonePainting(2, true, false);  // the year is not complete
    shown.galleryComplete = true;
    record.SetDonePainting(3, true, false);

    shown.group = Constants_quilmar::STORY_PAINTING;
    record.SetDonePainting(4, true, false);

    EXPECT_EQ(recorded.chestsShown,
              (std::vector<Chest>{{0, "fresco_finished", 1}, {0, "brimsel_over", 1}, {1, "year_finished", 1}}));
    EXPECT_EQ(recorded.feeds.size(), 1u);
}

// A reward needs a change from not done to done with the third argument false. Each call misses
// one part: the first passes true there, the second finds the flag set, the third passes false as
// the new value.
TEST_F(PaintingDone, NoRewardAgainNorDuringTheImport) {
    shown.group = Constants_quilmar::FRESCO_PAINTING;
    record.SetDonePainting(2, true, true);  // the first-version import marks without rewards
    record.SetDonePainting(2, true, false);  // already done
    record.SetDonePainting(3, false, false);
    EXPECT_TRUE(record.HasDonePaintingOnce(2));
    EXPECT_TRUE(recorded.chestsShown.empty());
    EXPECT_TRUE(recorded.feeds.empty());
}

// The group of the database picks paintingsData[1], and painting index 1 holds level ids 4 to 6. A
// level's time sits at its id minus one, so entries 3 to 5 return to -1. The kept flag also means
// that finishing the painting again gives no second reward.
TEST_F(PaintingDone, RestartClearsThePaintingsLevelsAndKeepsItsFlag) {
    shown.group = Constants_quilmar::YEARS_PAINTING;
    shown.levelIds = {{1, 2, 3}, {4, 5, 6}};
    profile.paintingsData.assign(5, PaintingSaveData{});
    PaintingSaveData& years = profile.paintingsData[1];
    years.Init(6, 2);
    years.timePerLevel = {10, 11, 12, 13, 14, 15};
    years.hasDonePainting[1] = true;

    profile.RestartPainting(shown, 1);

    EXPECT_EQ(years.timePerLevel, (std::vector<int>{10, 11, 12, -1, -1, -1}));
    EXPECT_TRUE(years.hasDonePainting[1]);
}

// The story record has index 4, so a profile with four records lacks it. The first call appends it
// with one -1 per built-in level; the second finds it present and adds nothing.
TEST_F(PaintingDone, StoryProgressIsAddedToOldProfilesOnce) {
    FakePaintingDatabase story;
    story.group = Constants_quilmar::STORY_PAINTING;
    story.levelIds = {{1}, {2}};
    recorded.context.builtInPaintingDatabase = [&](Constants_quilmar::PAINTING_GROUP) { return &story; };
    profile.paintingsData.assign(4, PaintingSaveData{});

    profile.UpdatePaintingDataIfStoryIsMissing();
    profile.UpdatePaintingDataIfStoryIsMissing();

    ASSERT_EQ(profile.paintingsData.size(), 5u);
    EXPECT_EQ(profile.paintingsData[4].timePerLevel, (std::vector<int>{-1, -1}));
}

namespace {

// Each test starts in week 12 with 11 as the previous week, a weekly level timed at 30, the weekly
// painting done and a weekly level to continue. What a switch clears or keeps shows as a change
// from these values.
struct WeekSwitch : PaintingDone {
    FakePaintingDatabase weekly;
    bool deprecated = false;
    std::vector<int> imports;
    int heatMapRenewals = 0;

    WeekSwitch() {
        weekly.group = Constants_quilmar::BRIMSEL_PAINTING;
        weekly.levelIds = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
        recorded.context.paintingDatabaseInUse = [this](Constants_quilmar::PAINTING_GROUP group) {
            return group == Constants_quilmar::BRIMSEL_PAINTING ? &weekly : nullptr;
        };
        ProfileEvents& events = recorded.context.events;
        events.brimselLevelIsDeprecated = [this] { return deprecated; };
        events.clearBrimselLevelDeprecated = [this] { deprecated = false; };
        events.importBrimselLevels = [this](int week) { imports.push_back(week); };
        events.renewHeatMapFolder = [this] { ++heatMapRenewals; };

        settings.currentBrimselWeek = 12;
        settings.currentBrimselWeekDownloaded = 12;
        profile.previousWeek = 11;
        profile.paintingsData.assign(5, PaintingSaveData{});
        profile.paintingsData[3].Init(9, 1);
        profile.paintingsData[3].timePerLevel[0] = 30;
        profile.paintingsData[3].hasDonePainting[0] = true;
        profile.setContinueLevel(2, 1, "0099", 8, Constants_quilmar::BRIMSEL_PAINTING, 0);
    }

    bool weeklyProgressCleared() const {
        return profile.paintingsData[3].GetLevelTime(0) == -1 && !profile.paintingsData[3].hasDonePainting[0];
    }
};

}  // namespace

TEST_F(WeekSwitch, TheSameWeekOnlyChecksTheStoryAndSaves) {
    profile.setCurrentWeek(12);
    EXPECT_TRUE(imports.empty());
    EXPECT_EQ(profile.previousWeek, 11);
    EXPECT_FALSE(weeklyProgressCleared());
    EXPECT_TRUE(profile.continueLevelSaveData.HasAContinueLevel());
    EXPECT_EQ(recorded.saves, 1);
}

// The old week, 12, has to reach previousWeek before 13 replaces it. The level in progress goes
// too, as it belongs to the weekly group whose levels are replaced.
TEST_F(WeekSwitch, ANewWeekImportsClearsAndDropsTheWeeklyLevelInProgress) {
    profile.setCurrentWeek(13);
    EXPECT_EQ(imports, std::vector<int>{13});
    EXPECT_EQ(heatMapRenewals, 1);
    EXPECT_EQ(profile.previousWeek, 12);
    EXPECT_EQ(settings.currentBrimselWeek, 13);
    EXPECT_TRUE(weeklyProgressCleared());
    EXPECT_FALSE(profile.continueLevelSaveData.HasAContinueLevel());
    EXPECT_EQ(recorded.saves, 1);
}

// The deprecated mark forces an import though the week number is unchanged. previousWeek must stay
// 11: copying the current week into it would make both 12.
TEST_F(WeekSwitch, ADeprecatedRestoreReimportsTheSameWeekAndKeepsThePreviousWeek) {
    deprecated = true;
    profile.setCurrentWeek(12);
    EXPECT_EQ(imports, std::vector<int>{12});
    EXPECT_EQ(profile.previousWeek, 11);
    EXPECT_TRUE(weeklyProgressCleared());
    EXPECT_FALSE(deprecated);
}

// Week 0 still counts as a change, so progress is cleared as for a new week, but the import
// callback is not called.
TEST_F(WeekSwitch, WeekZeroMovesTheOldWeekAwayWithoutImporting) {
    profile.setCurrentWeek(0);
    EXPECT_TRUE(imports.empty());
    EXPECT_EQ(profile.previousWeek, 12);
    EXPECT_EQ(settings.currentBrimselWeek, 0);
    EXPECT_TRUE(weeklyProgressCleared());
    EXPECT_FALSE(profile.continueLevelSaveData.HasAContinueLevel());
}

// Year n reads entry n - 1 of the list, and W_L sets flag (W - 1) * 9 + (L - 1): 1_1 gives 0, 1_2
// gives 1 and 3_8 gives 2 * 9 + 7 = 25.
TEST(PlayerInfoSeasons, OldWeeklyLevelsReadFromTheirSeasonText) {
    const std::vector<std::string> seasons = {"", "1_1-1_2-3_8", "x_1-53_1-2_0-4-_-2_9"};
    const auto second = PlayerInfo::getSeasonLevelsForYear(2, seasons);
    std::vector<int> set;
    for (std::size_t i = 0; i < second.size(); ++i)
        if (second[i]) set.push_back(static_cast<int>(i));
    EXPECT_EQ(set, (std::vector<int>{0, 1, 25}));

    // x_1 has no week number, 53_1 lies past week 52, 2_0 has a level below 1, 4 has no separator
    // and _ has neither part. Each is skipped without losing the rest, and 2_9 lands at 1 * 9 + 8
    // = 17.
    const auto third = PlayerInfo::getSeasonLevelsForYear(3, seasons);  // only 2_9 is well formed
    EXPECT_EQ(std::count(third.begin(), third.end(), true), 1);
    EXPECT_TRUE(third[17]);

    engine::LogCapture log;
    const auto missing = PlayerInfo::getSeasonLevelsForYear(4, seasons);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), true), 0);
    EXPECT_TRUE(log.contains("season 4"));
}
