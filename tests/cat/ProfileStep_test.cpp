// A purchase or a grant is one step with its save: a save that does not reach
// the disk leaves neither the charge nor the item, in memory or on disk.
#include <gtest/gtest.h>

#include "cat/ProfileStep.h"
#include "support/SaveManagerHarness.h"

namespace {

struct ProfileStepTest : testing::Test {
    SaveManagerHarness harness;
    CustomisationSO::CommonItemClass hat;
    ProfileStepTest() {
        hat.name = "hat_beret";
        hat.id = 4;
        hat.type = Constants_quilmar::Hats;
        hat.price = 400;
    }
    bool buyHat(SaveManager& saves) {
        return saveProfileStep(saves, [&](PlayerInfo& p) {
            if (!p.Buy(PlayerInfo::getPriceWIthRefund(hat.price))) return false;
            p.Unlock(hat);
            return true;
        });
    }
};

}  // namespace

TEST_F(ProfileStepTest, ASavedStepSurvivesARestart) {
    SaveManager& saves = harness.start();
    saves.playerInfo.coins = 1000;
    ASSERT_TRUE(saves.Save());
    EXPECT_TRUE(buyHat(saves));
    SaveManager& again = harness.start();
    EXPECT_EQ(again.playerInfo.coins, 640);
    EXPECT_TRUE(again.playerInfo.isHatUnlocked(hat));
}

TEST_F(ProfileStepTest, AFailedWriteUndoesTheStepInMemoryAndOnDisk) {
    SaveManager& saves = harness.start();
    saves.playerInfo.coins = 1000;
    ASSERT_TRUE(saves.Save());
    harness.storage.setHook([](engine::StorageStep step, const std::string&) {
        return step != engine::StorageStep::WriteTemp;
    });
    EXPECT_FALSE(buyHat(saves));
    EXPECT_EQ(saves.playerInfo.coins, 1000);
    EXPECT_FALSE(saves.playerInfo.isHatUnlocked(hat));
    harness.storage.setHook(nullptr);
    SaveManager& again = harness.start();
    EXPECT_EQ(again.playerInfo.coins, 1000);
    EXPECT_FALSE(again.playerInfo.isHatUnlocked(hat));
}

TEST_F(ProfileStepTest, AStepWithNothingToDoAsksNoSave) {
    SaveManager& saves = harness.start();
    saves.playerInfo.coins = 100;
    int writes = 0;
    harness.storage.setHook([&](engine::StorageStep step, const std::string&) {
        if (step == engine::StorageStep::WriteTemp) ++writes;
        return true;
    });
    EXPECT_FALSE(buyHat(saves));
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(saves.playerInfo.coins, 100);
}
