/*
 * Checks how the first version's key-value store becomes a profile and settings. Most tests fill
 * single keys and call InitOldSave directly through imported(), then compare stars, weekly levels,
 * season texts and counters with the imported times, flags and fields. One test repeats the import
 * on a profile already in use to show what is kept. The last one goes through the disk and the
 * SaveManager: it saves the old store, starts the game over it, saves the new profile and starts
 * again, which must load the save and not import.
 */
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "support/SaveManagerHarness.h"

namespace {

// The import on its own: a fresh profile and settings of the harness's
// content, and the first version's keys in the key-value store.
struct FirstVersionImport : testing::Test, SaveManagerHarness {
    FirstVersionImport() {
        // Basic painting 5 (index 5) is a 10x10 level; the others 5x5.
        shapeBuiltIns = [this] {
            // Seven copies of the first painting, of which only index 5 is reshaped: 100 cells in
            // 10 columns make 10 lines. The star limits depend on this size.
            basic->listOfPainting.resize(7, basic->listOfPainting.front());
            basic->listOfPainting[5].levelsStruct[0].numberOfColumns = 10;
            basic->listOfPainting[5].levelsStruct[0].slots = std::string(100, '1');
        };
        buildBuiltIns();
        basicView.levelIds = {{1}, {2}, {3}, {4}, {5}, {6}, {7}};
        // Three paintings of nine levels cover weeks 1 to 3 of a year, with level indexes 0 to 26.
        yearsView.levelIds.assign(3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        constants.achievementRewards = {{Achievements::PERFECT, Constants_quilmar::Hats, "", 10}};
        catalogue.listOfHats.insert(catalogue.listOfHats.begin(),
                                    CustomisationSO::CommonItemClass{"top_hat", false, 0, 0, Constants_quilmar::COMMON, 0,
                                                                     "", Constants_quilmar::Hats, false, 9, false});
        // The starting items are looked up by name and stored by id. Another hat stands first in
        // the list, so picking the first hat would not give 4; the collar, whose name is not
        // found, does fall back to the first one, with id 6.
        catalogue.listOfHats.back().id = 4;  // "painter_classic"
        catalogue.listOfCollars.front().name = "collar_red";  // no "collar_black": the first collar
        catalogue.listOfCollars.front().id = 6;
    }

    // The profile is new at each call, but settings is shared, so a week written by one import is
    // still there at the next.
    PlayerInfo imported() {
        PlayerInfo profile;
        profile.InitOldSave(oldSave, settings);
        return profile;
    }

    LocalInfo settings;
};

}  // namespace

// The week is set to 30 beforehand to show that a missing key overwrites it with 0 instead of
// leaving it. The brushes start at 3, not 0.
TEST_F(FirstVersionImport, AnEmptyStoreGivesTheStartingProfile) {
    settings.currentBrimselWeek = 30;
    const PlayerInfo profile = imported();
    EXPECT_EQ(profile.sardines, 0);
    EXPECT_EQ(profile.magicPaintBrushNumber, 3);
    EXPECT_EQ(profile.tutoState, 1);
    ASSERT_EQ(profile.achievementsArray.size(), 20u);
    for (const Achievements& record : profile.achievementsArray) EXPECT_EQ(record.currentValue, 0);
    EXPECT_EQ(profile.achievementsArray[0].thresholdValue, 10);
    ASSERT_EQ(profile.paintingsData.size(), 5u);
    for (const PaintingSaveData& group : profile.paintingsData)
        for (int time : group.timePerLevel) EXPECT_EQ(time, -1);
    EXPECT_EQ(profile.hatCustoIndex, 4);
    EXPECT_EQ(profile.collarCustoIndex, 6);
    EXPECT_EQ(profile.catCustoIndex, 1);
    EXPECT_EQ(profile.versionNumber, "3.0.0");
    EXPECT_EQ(settings.currentBrimselWeek, 0);
    EXPECT_EQ(settings.currentBrimselWeekDownloaded, 0);
}

// The old store has stars but no times, so each count becomes a time that earns it again. On 5 by
// 5, three stars give 59, two give 119 and one gives 121, just past the 120 limit; on 10 by 10,
// three give 239 and two give 299. A count of 7 matches no limit: the time stays -1, yet the
// painting is marked done.
TEST_F(FirstVersionImport, BasicStarsBecomeTimesJustInsideTheirStarLimit) {
    struct Case {
        int painting;
        int stars;
        int time;
    };
    const Case cases[] = {{0, 3, 59}, {1, 2, 119}, {2, 1, 121}, {5, 3, 239}, {5, 2, 299}, {4, 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "painting " << c.painting << ", " << c.stars << " stars");
        // Without this, the stars of an earlier case would mark further paintings and break the
        // check that another one is not done.
        oldSave.deleteAll();
        oldSave.setInt("scoreLevels_" + std::to_string(c.painting), c.stars);
        oldSave.setInt("scoreLevels_600", 3);  // no such painting: skipped
        const PlayerInfo profile = imported();
        EXPECT_EQ(profile.paintingsData[0].GetLevelTime(c.painting), c.time);
        EXPECT_TRUE(profile.paintingsData[0].HasDonePaintingOnce(c.painting));
        EXPECT_FALSE(profile.paintingsData[0].HasDonePaintingOnce(c.painting == 0 ? 1 : 0));
    }
}

// Each finished level gets 359, one second under the 360 that still earns three stars on a 15 by
// 10 board. Keys count from 0, so key 8 is the ninth level and the one that completes the
// painting.
TEST_F(FirstVersionImport, TheWeeklyPaintingIsDoneOnlyWithAllNineLevels) {
    for (int m = 0; m < 8; ++m) oldSave.setInt("brimselLevelFinished_" + std::to_string(m), 1);
    PlayerInfo profile = imported();
    for (int m = 0; m < 8; ++m) EXPECT_EQ(profile.paintingsData[3].GetLevelTime(m), 359);
    EXPECT_EQ(profile.paintingsData[3].GetLevelTime(8), -1);
    EXPECT_FALSE(profile.paintingsData[3].HasDonePaintingOnce(0));

    oldSave.setInt("brimselLevelFinished_8", 1);
    EXPECT_TRUE(imported().paintingsData[3].HasDonePaintingOnce(0));
}

// Key 0 holds the first year, and week W fills the nine levels from index (W - 1) * 9. Week 2
// covers 9 to 17 and completes painting 1, while 3_1 fills only index 18 and leaves painting 2 not
// done. 60_1 and x_y are skipped.
TEST_F(FirstVersionImport, AWholeWeekOfTheFirstYearMarksItsYearPaintingDone) {
    oldSave.setString("brimselSeasonLevels_0", "2_1-2_2-2_3-2_4-2_5-2_6-2_7-2_8-2_9-3_1-60_1-x_y");
    const PlayerInfo profile = imported();
    const PaintingSaveData& years = profile.paintingsData[1];
    for (int level = 9; level <= 17; ++level) EXPECT_EQ(years.GetLevelTime(level), 359) << level;
    EXPECT_EQ(years.GetLevelTime(18), 359);  // week 3, level 1
    EXPECT_EQ(years.GetLevelTime(8), -1);
    EXPECT_TRUE(years.HasDonePaintingOnce(1));
    EXPECT_FALSE(years.HasDonePaintingOnce(0));
    EXPECT_FALSE(years.HasDonePaintingOnce(2));
}

TEST_F(FirstVersionImport, CountersAndTheFirstTenAchievementsComeFromTheirKeys) {
    oldSave.setInt("sardines", 5400);
    oldSave.setInt("magicPaintBrushNumber", 0);
    oldSave.setInt("tutoState", 6);
    oldSave.setInt("lastAdTimer", 70000);
    oldSave.setInt("playTime", 8000);
    oldSave.setInt("hasShownTutoHelp", 1);
    oldSave.setInt("hasShownTutoMagic", 2);
    oldSave.setInt("numberOfBrimselLevelCompleted", 14);
    oldSave.setInt("currentBrimselWeek", 40);
    oldSave.setInt("achievementsValue_9", 5400);
    oldSave.setInt("achievementsValue_12", 3);  // no such achievement in the first version

    const PlayerInfo profile = imported();
    EXPECT_EQ(profile.sardines, 5400);
    // A stored 0 is a real value and must not be taken for a missing key, which would give 3.
    EXPECT_EQ(profile.magicPaintBrushNumber, 0);
    EXPECT_EQ(profile.tutoState, 6);
    // The field has 16 bits, so 70000 wraps to 70000 - 65536 = 4464.
    EXPECT_EQ(profile.lastAdTimer, static_cast<std::int16_t>(70000));
    EXPECT_EQ(profile.playTime, 8000);
    EXPECT_TRUE(profile.hasShownTutoHelp);
    // The key holds 2, and only 1 reads as shown.
    EXPECT_FALSE(profile.hasShownTutoMagic);
    EXPECT_EQ(profile.numberOfBrimselLevelCompleted, 14);
    EXPECT_EQ(profile.achievementsArray[9].currentValue, 5400);
    EXPECT_EQ(profile.achievementsArray[12].currentValue, 0);
    EXPECT_EQ(settings.currentBrimselWeek, 40);
}

// The import replaces progress and does not merge it: groups without keys, such as record 2, are
// emptied as well. Coins, owned items and chests are left as they were.
TEST_F(FirstVersionImport, ReImportingKeepsCoinsAndItemsButReplacesProgressAndStatistics) {
    oldSave.setInt("scoreLevels_0", 3);
    PlayerInfo profile;
    profile.coins = 800;
    profile.hatCustoOwned[3] = true;
    profile.chestOwned[1] = 4;
    profile.paintingsData[2].SetLevelTime(0, 12);
    profile.achievementsArray[15].currentValue = 1;
    profile.eatenFish = 9;
    profile.currentfaction = 2;

    profile.InitOldSave(oldSave, settings);
    EXPECT_EQ(profile.coins, 800);
    EXPECT_TRUE(profile.hatCustoOwned[3]);
    EXPECT_EQ(profile.chestOwned[1], 4);
    EXPECT_EQ(profile.paintingsData[2].GetLevelTime(0), -1);
    EXPECT_EQ(profile.paintingsData[0].GetLevelTime(0), 59);
    EXPECT_EQ(profile.achievementsArray[15].currentValue, 0);
    EXPECT_EQ(profile.eatenFish, 0);
    EXPECT_EQ(profile.currentfaction, 0);
}

// The import as a player meets it: the first version's store on disk, the
// game started over it, then saved and started again.
TEST_F(FirstVersionImport, TheFirstStartImportsTheStoreOnceAndNeverOverANewerSave) {
    oldSave.setInt("scoreLevels_0", 3);
    oldSave.setInt("scoreLevels_1", 1);
    oldSave.setString("scoreLevels_2", "3");  // malformed: a text where a number belongs
    oldSave.setInt("scoreLevels_5", 2);
    for (int m = 0; m < 9; ++m) oldSave.setInt("brimselLevelFinished_" + std::to_string(m), 1);
    oldSave.setInt("currentBrimselWeek", 12);
    oldSave.setString("brimselSeasonLevels_0", "1_1-1_2-99_1-bad");
    oldSave.setInt("numberOfBrimselLevelCompleted", 9);
    oldSave.setInt("sardines", 1200);
    oldSave.setFloat("magicPaintBrushNumber", 7.5f);  // malformed: the default stays
    oldSave.setInt("tutoState", 4);
    oldSave.setInt("lastAdTimer", 33);
    oldSave.setInt("playTime", 5000);
    oldSave.setInt("hasShownTutoHelp", 1);
    // "hasShownTutoMagic" and most achievements missing
    oldSave.setInt("achievementsValue_2", 17);
    ASSERT_TRUE(oldSave.save());
    // Saving and reloading sends the values through the file, so the types of the malformed
    // entries must survive it too. The bytes are kept to show later that neither start changes the
    // store.
    oldSave.reload();
    const std::string storeBytes = raw(oldSave.fileName());

    SaveManager& first = start();
    // Within this test the name hides the fixture's imported() function; it refers to the live
    // profile of the manager, not to a copy.
    const PlayerInfo& imported = first.playerInfo;
    struct Expected {
        const char* what;
        long long value, wanted;
    };
    // All values are widened to long long so that numbers and flags fit one table, with true as 1.
    // A malformed key acts like a missing one: painting 2 gets neither a time nor a flag, and the
    // brushes keep 3.
    const Expected table[] = {
        {"basic 0 time", imported.paintingsData[0].GetLevelTime(0), 59},
        {"basic 1 time", imported.paintingsData[0].GetLevelTime(1), 121},
        {"basic 2 time (malformed)", imported.paintingsData[0].GetLevelTime(2), -1},
        {"basic 2 done (malformed)", imported.paintingsData[0].HasDonePaintingOnce(2), 0},
        {"basic 5 time (10x10)", imported.paintingsData[0].GetLevelTime(5), 299},
        {"weekly 8 time", imported.paintingsData[3].GetLevelTime(8), 359},
        {"weekly done", imported.paintingsData[3].HasDonePaintingOnce(0), 1},
        {"years level 0", imported.paintingsData[1].GetLevelTime(0), 359},
        {"years level 1", imported.paintingsData[1].GetLevelTime(1), 359},
        {"years level 2", imported.paintingsData[1].GetLevelTime(2), -1},
        {"week", first.localInfo.currentBrimselWeek, 12},
        {"weekly levels", imported.numberOfBrimselLevelCompleted, 9},
        {"experience", imported.sardines, 1200},
        {"brushes (malformed)", imported.magicPaintBrushNumber, 3},
        {"tutorial", imported.tutoState, 4},
        {"ad timer", imported.lastAdTimer, 33},
        {"play time", imported.playTime, 5000},
        {"help shown", imported.hasShownTutoHelp, 1},
        {"magic shown (missing)", imported.hasShownTutoMagic, 0},
        {"achievement 2", imported.achievementsArray[2].currentValue, 17},
        {"achievement 3 (missing)", imported.achievementsArray[3].currentValue, 0},
        {"old player", imported.oldPlayer, 1},
    };
    for (const Expected& e : table) EXPECT_EQ(e.value, e.wanted) << e.what;
    EXPECT_EQ(raw(oldSave.fileName()), storeBytes) << "the import only reads the old store";

    // The game saves; then the player keeps playing in the new version.
    first.playerInfo.sardines = 1500;
    // Changes the imported 121 to 40, as sardines goes from 1200 to 1500. A second import would
    // bring the old numbers back, so these two values tell a loaded save from a repeated import.
    first.playerInfo.paintingsData[0].SetLevelTime(1, 40);
    ASSERT_TRUE(first.Save());

    // The old store is still on disk and unchanged, so it is the new save that stops the import.
    // The 17 of achievement 2 now comes from that save.
    SaveManager& second = start();
    EXPECT_EQ(second.logs, "SaveInitiated") << "no import over a save";
    EXPECT_EQ(second.playerInfo.sardines, 1500);
    EXPECT_EQ(second.playerInfo.paintingsData[0].GetLevelTime(1), 40);
    EXPECT_EQ(second.playerInfo.achievementsArray[2].currentValue, 17);
    EXPECT_EQ(raw(oldSave.fileName()), storeBytes);
}
