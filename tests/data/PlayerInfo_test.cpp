/*
 * Checks how a new profile takes its shape from the game's content, and how experience turns into
 * levels, chests, backups and scores. Experience is compared with per-level caps from the
 * context's constants; a rise in level through addSardines then gives chests and may trigger a
 * backup, while NewUpdateLevel alone raises the level without chests. Construction reads the
 * context, so content has to be in place before a profile is made, whereas the caps are read when
 * a level is worked out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "data/PlayerInfo.h"
#include "platform/services/GameServices.h"
#include "support/FakePaintingDatabase.h"
#include "support/RecordingDataContext.h"
#include "support/ScriptedRandom.h"

namespace {

struct PlayerInfoLevels : testing::Test {
    RecordingDataContext recorded;
    PlayerInfo profile;

    // Each value is the highest experience that still belongs to its level. The profile member
    // already exists when this body runs, which works because the caps are looked up on use.
    PlayerInfoLevels() {
        recorded.constants.xpLevel1 = 100;
        recorded.constants.xpLevel2 = 300;
        recorded.constants.xpLevel3 = 700;
        recorded.constants.xpLevel4 = 1200;
        recorded.constants.xpLevel5 = 2000;
    }
};

}  // namespace

TEST(PlayerInfoRecord, NewProfileTakesThresholdsAndProgressFromTheContent) {
    RecordingDataContext recorded;
    // Only BANKER has a reward entry, so it alone gets a threshold of 5000; the other nineteen
    // fall back to 1.
    recorded.constants.achievementRewards = {{Achievements::BANKER, Constants_quilmar::Hats, "", 5000}};
    FakePaintingDatabase basic, years, fresco, weekly, story;
    basic.levelIds = {{1}, {2}, {3}};
    years.levelIds = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    FakePaintingDatabase* databases[] = {&basic, &years, &fresco, &weekly, &story};
    recorded.context.builtInPaintingDatabase = [&](Constants_quilmar::PAINTING_GROUP group) {
        // The group's enumerator is used as the index, so the array above must list the databases
        // in enumerator order.
        return databases[group];
    };
    recorded.context.appVersion = "1.4.2";

    // Must come after the context is filled: the constructor reads the rewards, the databases and
    // the version.
    PlayerInfo profile;

    // Fatal on a mismatch because the loop indexes the array. An achievement's id is also its
    // position in it.
    ASSERT_EQ(profile.achievementsArray.size(), 20u);
    for (int id = 0; id < 20; ++id) {
        EXPECT_EQ(profile.achievementsArray[id].id, id);
        EXPECT_EQ(profile.achievementsArray[id].thresholdValue, id == Achievements::BANKER ? 5000 : 1);
    }
    ASSERT_EQ(profile.paintingsData.size(), 5u);
    // One slot for each level over all galleries, with -1 as the starting time: three galleries of
    // one level give 3 slots, and one gallery of nine gives 9.
    EXPECT_EQ(profile.paintingsData[0].timePerLevel, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(profile.paintingsData[0].hasDonePainting.size(), 3u);
    EXPECT_EQ(profile.paintingsData[1].timePerLevel.size(), 9u);
    EXPECT_EQ(profile.level, 1);
    EXPECT_EQ(profile.tutoState, 1);
    EXPECT_EQ(profile.catCustoIndex, 1);
    EXPECT_EQ(profile.glassesCustoOwned.size(), 999u);
    EXPECT_EQ(profile.foodOwned, std::vector<int>(9, 0));
    EXPECT_EQ(profile.versionNumber, "1.4.2");
}

// Caps are inclusive: 300 is still level 2, and 301 is the first value of level 3. A level's
// minimum is the previous level's cap, so 300 is both the maximum of level 2 and the minimum of
// level 3.
TEST_F(PlayerInfoLevels, ExperienceEqualToACapStaysInThatLevel) {
    profile.sardines = 300;
    EXPECT_TRUE(profile.NewUpdateLevel());
    EXPECT_EQ(profile.level, 2);
    profile.sardines = 301;
    EXPECT_TRUE(profile.NewUpdateLevel());
    EXPECT_EQ(profile.level, 3);
    EXPECT_EQ(profile.getMinXpForLevel(1), 0);
    EXPECT_EQ(profile.getMinXpForLevel(3), 300);
    EXPECT_EQ(profile.getMaxXpForLevel(3), 700);
    // The old level is what IMPRESSIVE learns, lightly.
    EXPECT_EQ(recorded.feedsOf(Achievements::IMPRESSIVE).back(), (RecordingDataContext::Feed{16, 2, true}));
}

TEST_F(PlayerInfoLevels, TheLevelNeverFallsAndStopsAtTheLastLevel) {
    profile.sardines = 5000;
    profile.NewUpdateLevel();
    const int reached = profile.level;
    profile.sardines = 0;
    // False means no rise. Losing experience keeps the level already reached.
    EXPECT_FALSE(profile.NewUpdateLevel());
    EXPECT_EQ(profile.level, reached);

    profile.sardines = std::numeric_limits<int>::max();
    profile.NewUpdateLevel();
    EXPECT_EQ(profile.level, 17555);
    // Experience is at the largest int already, so a plain addition would overflow.
    profile.addSardines(1000);  // stays at the top instead of wrapping
    EXPECT_EQ(profile.sardines, std::numeric_limits<int>::max());
    EXPECT_EQ(profile.level, 17555);
}

// The second argument is the level cap search's starting point, and the result is only returned,
// never stored. With the caps above, 2001 is one past the cap of level 5 and gives 6. The
// experience is 64 bits wide, and even its largest value ends at the last level.
TEST_F(PlayerInfoLevels, LevelForAnotherExperienceChangesNothing) {
    profile.level = 4;
    EXPECT_EQ(profile.getLevelForXp(0, 0), 4);  // within cap(start): the profile's own level
    EXPECT_EQ(profile.getLevelForXp(701, 0), 4);
    EXPECT_EQ(profile.getLevelForXp(2001, 0), 6);
    EXPECT_EQ(profile.getLevelForXp(std::numeric_limits<std::int64_t>::max(), 0), 17555);
    EXPECT_EQ(profile.level, 4);
}

// One jump from level 1 and everything it should cause. A rise over several levels gives a chest
// for each but shows one popup: 1 to 3 adds two chests and displays one.
struct LevelUpCase {
    int sardines;
    std::vector<RecordingDataContext::Chest> shown;
    std::vector<int> chestOwned;  // first three types
    int backUps;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PlayerInfoLevelUps : public PlayerInfoLevels, public testing::WithParamInterface<LevelUpCase> {};

TEST_P(PlayerInfoLevelUps, GiveChestsAndTheBackup) {
    const LevelUpCase& c = GetParam();
    profile.addSardines(c.sardines);
    EXPECT_EQ(recorded.chestsShown, c.shown);
    // The profile holds more chest types than a case lists, so only the first three are compared.
    EXPECT_EQ(std::vector<int>(profile.chestOwned.begin(), profile.chestOwned.begin() + 3), c.chestOwned);
    EXPECT_EQ(recorded.backUps, c.backUps);
}

// With the test's seed the one-in-a-hundred draw never gives the rare chest.
INSTANTIATE_TEST_SUITE_P(
    Rises, PlayerInfoLevelUps,
    testing::Values(LevelUpCase{0, {}, {0, 0, 0}, 0},
                    LevelUpCase{150, {{1, "first_new_level(2)", 1}}, {0, 1, 0}, 0},         // 1 -> 2
                    LevelUpCase{500, {{0, "new_level(3)", 1}}, {2, 0, 0}, 0},      // 1 -> 3: one more without popup
                    LevelUpCase{1000, {{0, "new_level(4)", 1}}, {3, 0, 0}, 0},     // 1 -> 4
                    LevelUpCase{35000, {{0, "new_level(15)", 1}}, {14, 0, 0}, 0},  // 1 -> 15: no backup
                    LevelUpCase{40000, {{0, "new_level(16)", 1}}, {15, 0, 0}, 1}));  // 1 -> 16: backup

// Above level 2 a rise draws 0..99: 0 gives the rare chest (type 1), any other the common one.
TEST_F(PlayerInfoLevels, ARiseGivesTheRareChestOnTheOneDrawInAHundred) {
    for (const auto& [draw, type] : {std::pair{0u, 1}, std::pair{1u, 0}, std::pair{99u, 0}}) {
        SCOPED_TRACE(draw);
        // A new profile for each draw, since levels never fall and chest counts would add up. The
        // recording is shared and has to be cleared instead.
        PlayerInfo fresh;
        recorded.chestsShown.clear();
        zarnikel::testing::ScriptedRandom random;
        random.offset(draw);
        recorded.context.random = &random;
        fresh.sardines = 300;
        // Reaches level 2 without giving a chest or using up the scripted draw, so the next rise
        // is the only one measured.
        fresh.NewUpdateLevel();  // level 2, quietly
        fresh.addSardines(200);  // 2 -> 3
        // The generator is local to this pass, so the context must let go of it before it is
        // destroyed.
        recorded.context.random = nullptr;
        ASSERT_EQ(recorded.chestsShown.size(), 1u);
        EXPECT_EQ(recorded.chestsShown[0].type, type);
        EXPECT_EQ(fresh.chestOwned[static_cast<std::size_t>(type)], 1);
        // Shows that the rise really took the scripted number, and did not reach the chest type
        // another way.
        EXPECT_TRUE(random.scriptUsedUp());
    }
}

TEST_F(PlayerInfoLevels, AddingExperienceReportsItEvenWithoutARise) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "player_info_services";
    // Removes scores kept by an earlier run, which could otherwise satisfy the leaderboard check.
    std::filesystem::remove_all(folder);
    engine::GameServices services(folder);
    ASSERT_TRUE(services.signIn("tester"));
    recorded.context.gameServices = &services;
    profile.sardines = 50;

    // Adding zero still reports, and what goes to the achievement and the leaderboard is the total
    // of 50, not the amount added.
    profile.addSardines(0);

    EXPECT_EQ(profile.level, 1);
    EXPECT_TRUE(recorded.chestsShown.empty());
    EXPECT_EQ(recorded.feedsOf(Achievements::SARDINOVORE), (std::vector<RecordingDataContext::Feed>{{9, 50, true}}));
    EXPECT_EQ(services.leaderboardScore("experience"), 50);
}
