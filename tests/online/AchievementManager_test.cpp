/*
 * Follows an achievement's progress from a value handed to the manager, through the current
 * profile's record, to a GameServices kept in a temporary folder. The fixture joins manager,
 * profile, catalogue and services through one recording context, so the tests can count saves and
 * chests instead of needing the real screens. Progress is capped at the record's threshold, and
 * only completion is reported. Gifts take a second path: a complete record gives its named item
 * through a callback, or a chest when no item is named, and is marked as opened only once that has
 * worked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/PlayerInfo.h"
#include "online/AchievementManager.h"
#include "platform/core/Log.h"
#include "platform/services/GameServices.h"
#include "support/RecordingDataContext.h"
#include "support/TempFolder.h"

// The achievement manager belongs to the online services (src/online): it
// reports progress to the platform and opens gifts, so its tests run in the
// online suite. The profile's own records it changes, and the profile's calls
// into it, are tested with the profile in the data suite.

namespace {

struct AchievementManagerTest : testing::Test {
    RecordingDataContext recorded;
    // Its own folder: the shards of this suite (and other checkouts) run at once.
    TempFolder temp;
    // Initialised from temp, so it has to be declared after it.
    std::filesystem::path folder = temp.path() / "achievement_services";
    std::unique_ptr<engine::GameServices> services;
    CustomisationSO catalogue;
    AchievementManager manager;
    std::unique_ptr<PlayerInfo> profile;
    std::vector<std::string> analysed;

    AchievementManagerTest() {
        std::filesystem::remove_all(folder);
        services = std::make_unique<engine::GameServices>(folder);
        services->signIn("tester");
        recorded.context.gameServices = services.get();
        recorded.context.catalogue = &catalogue;
        // The last number is the threshold. An empty name means the achievement has no item, so
        // its gift is a chest. Achievements left out of this list are used below as the "no entry"
        // case.
        recorded.constants.achievementRewards = {
            {AchievementManager::BANKER, Constants_quilmar::Hats, "gold_crown", 1000},
            {AchievementManager::YUMMY, Constants_quilmar::Hats, "", 50},
            {AchievementManager::MAD, Constants_quilmar::Hats, "", 1},
        };
        CustomisationSO::CommonItemClass crown;
        crown.name = "gold_crown";
        crown.id = 30;
        catalogue.listOfHats.push_back(crown);
        // Collects each announcement as "id:name", so a test can check both how many there were
        // and for which achievement.
        manager.analyseNewAchievement = [this](const std::string& id, const std::string& name) {
            analysed.push_back(id + ":" + name);
        };
        manager.connect(recorded.context);
        // Created after the rewards are in place, because the records' thresholds follow them:
        // BANKER's is 1000. It becomes the current profile only with the next line; the manager
        // reads the profile from the context at each call.
        profile = std::make_unique<PlayerInfo>();
        recorded.context.profile = profile.get();
    }

    const Achievements& record(int id) const { return profile->achievementsArray[static_cast<std::size_t>(id)]; }
    // Empty when nothing was ever reported for this achievement, which is not the same as a
    // reported 0.
    std::optional<double> reported(int id) const {
        return services->achievementProgress(manager.achievements_googleplaygames_id[static_cast<std::size_t>(id)]);
    }
};

}  // namespace

TEST_F(AchievementManagerTest, ProgressNeverFallsAndStopsAtTheThreshold) {
    ASSERT_EQ(record(AchievementManager::BANKER).thresholdValue, 1000);
    // The last argument tells the manager to leave the saving to its caller. The three calls that
    // pass true leave the save count at 0; the one that passes false brings it to 1.
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 400, true);
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 300, true);
    EXPECT_EQ(record(AchievementManager::BANKER).currentValue, 400);
    EXPECT_FALSE(reported(AchievementManager::BANKER));  // only complete achievements are reported

    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 1500, true);
    EXPECT_EQ(record(AchievementManager::BANKER).currentValue, 1000);
    // 1500 of 1000 is 150 %, taken from the value passed in, while the record itself stops at
    // 1000.
    EXPECT_EQ(reported(AchievementManager::BANKER), 150.0);  // the uncapped percentage
    EXPECT_EQ(analysed, std::vector<std::string>{"14:BANKER"});
    EXPECT_EQ(recorded.saves, 0);

    // The 0 cannot lower the record, which is still complete, so the achievement is announced a
    // second time.
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 0, false);  // complete: told again
    EXPECT_EQ(analysed.size(), 2u);
    EXPECT_EQ(recorded.saves, 1);
}

TEST_F(AchievementManagerTest, TheProfileFeedsItsOwnRecordsThroughTheService) {
    // 1200 coins pass the threshold and the record stops at 1000. Coins and achievement are stored
    // by one save, not one each.
    profile->AddCoins(1200, false);  // BANKER, saving
    EXPECT_EQ(record(AchievementManager::BANKER).currentValue, 1000);
    EXPECT_EQ(recorded.saves, 1);

    PlayerInfo other;  // not the current profile
    // Three units of food taken away count as 3 for YUMMY, in the record of the profile they were
    // taken from. The current profile's record must stay at 0.
    other.AddFood(0, -3);
    EXPECT_EQ(other.achievementsArray[AchievementManager::YUMMY].currentValue, 3);
    EXPECT_EQ(record(AchievementManager::YUMMY).currentValue, 0);
}

TEST_F(AchievementManagerTest, OnlyPlatformAchievementsAreReportedAndOnlyWhenSignedIn) {
    manager.checkAndReplaceAchievement(AchievementManager::MAD, 1, true);
    EXPECT_TRUE(record(AchievementManager::MAD).isAchieved());
    // MAD is complete in the profile, yet nothing reaches the platform even though the player is
    // signed in.
    EXPECT_FALSE(services->achievementProgress("achievement_mad"));

    ASSERT_TRUE(services->signOut());
    manager.checkAndReplaceAchievement(AchievementManager::CHAPARDEUR, 1, true);  // no entry: threshold 1
    EXPECT_TRUE(record(AchievementManager::CHAPARDEUR).isAchieved());
    EXPECT_FALSE(reported(AchievementManager::CHAPARDEUR));

    services->signIn("tester");
    // The completion made while signed out was kept in the record, so it can be reported later
    // from there: 1 of 1 is 100 %.
    manager.ReportAchievement(AchievementManager::CHAPARDEUR);
    EXPECT_EQ(reported(AchievementManager::CHAPARDEUR), 100.0);
}

TEST_F(AchievementManagerTest, WithoutAProfileOrARecordNothingHappens) {
    engine::LogCapture log;
    recorded.context.profile = nullptr;
    // Passing false would save if the value were accepted, so a save count of 0 shows that the
    // call stopped early.
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 5000, false);
    EXPECT_EQ(recorded.saves, 0);
    EXPECT_EQ(manager.getAchievement(AchievementManager::BANKER), nullptr);

    recorded.context.profile = profile.get();
    // BANKER's id is 14, past the end of a list of three. It and the id -1 must be turned away
    // before the list is read.
    profile->achievementsArray.resize(3);  // a damaged save
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 5000, false);
    manager.checkAndReplaceAchievement(-1, 5, true);
    // One error for each of the two bad ids; having no profile at all is not logged as an error.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_EQ(recorded.saves, 0);
}

TEST_F(AchievementManagerTest, AZeroThresholdFromADamagedSaveCountsAsReached) {
    profile->achievementsArray[AchievementManager::GOLD_MINER].thresholdValue = 0;
    manager.checkAndReplaceAchievement(AchievementManager::GOLD_MINER, 0, true);
    // A percentage of a zero threshold would be 0 / 0, so this case has to be answered with 100
    // before dividing.
    EXPECT_EQ(reported(AchievementManager::GOLD_MINER), 100.0);
}

TEST_F(AchievementManagerTest, GiftsGiveTheRewardItemOrAChest) {
    std::vector<std::string> given;
    bool granted = false;
    // Stands in for the shop. It reads granted by reference, so the test can turn a failed grant
    // into a successful one between two openings.
    manager.giveRewardItem = [&](const CustomisationSO::CommonItemClass& item, const std::string& title) {
        given.push_back(item.name + "/" + title);
        return granted;
    };
    EXPECT_EQ(manager.GetRewardItem(AchievementManager::BANKER)->name, "gold_crown");
    EXPECT_EQ(manager.GetRewardItem(AchievementManager::YUMMY), nullptr);  // empty reward name
    EXPECT_EQ(manager.GetRewardItem(AchievementManager::PERFECT), nullptr);  // no entry

    engine::LogCapture log;
    EXPECT_FALSE(manager.openGift(AchievementManager::BANKER));  // not complete yet
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 1000, true);
    manager.checkAndReplaceAchievement(AchievementManager::YUMMY, 50, true);

    // A grant whose save failed leaves the gift to open again.
    EXPECT_FALSE(manager.openGift(AchievementManager::BANKER));
    EXPECT_FALSE(record(AchievementManager::BANKER).giftWasOpened);
    granted = true;
    EXPECT_TRUE(manager.openGift(AchievementManager::BANKER));
    // Exactly two calls: the failed grant and the one that worked. The opening tried before
    // completion never got this far. The title's number is the id plus one, 14 giving 15.
    EXPECT_EQ(given, (std::vector<std::string>{"gold_crown/Achievements_title_15", "gold_crown/Achievements_title_15"}));
    EXPECT_TRUE(manager.openGift(AchievementManager::YUMMY));
    EXPECT_EQ(recorded.chestsShown, (std::vector<RecordingDataContext::Chest>{{0, "Achievements_title_14", 1}}));
    EXPECT_EQ(profile->chestOwned[0], 1);
    EXPECT_TRUE(record(AchievementManager::YUMMY).giftWasOpened);
    // One save for each gift really opened. The failed grant adds none, nor do the two progress
    // calls, which passed true.
    EXPECT_EQ(recorded.saves, 2);
    EXPECT_FALSE(manager.openGift(AchievementManager::YUMMY));  // once only
}

TEST_F(AchievementManagerTest, AnItemGiftWaitsForTheShopToGiveIt) {
    engine::LogCapture log;
    manager.checkAndReplaceAchievement(AchievementManager::BANKER, 1000, true);
    // giveRewardItem is not set in this test. The gift must stay closed, so the player can still
    // open it once something is there to hand over the item.
    EXPECT_FALSE(manager.openGift(AchievementManager::BANKER));
    EXPECT_FALSE(record(AchievementManager::BANKER).giftWasOpened);
    EXPECT_TRUE(log.contains("stays closed"));
}
