// A purchase or a grant is one step with its save: a save that does not reach
// the disk leaves neither the charge nor the item, in memory or on disk.
#include <gtest/gtest.h>

#include <vector>

#include "cat/ItemCustoShop.h"
#include "cat/ProfileStep.h"
#include "support/SaveManagerHarness.h"
#include "support/ScriptedRandom.h"

namespace {

// The hat's list price is 400, but the price rule charges 360, so a player with 1,000 coins keeps
// 640. Each harness.start() gives a manager that loads its profile from the disk, which is how the
// tests look at what was really written.
struct ProfileStepTest : testing::Test {
    SaveManagerHarness harness;
    CustomisationSO::CommonItemClass hat;
    ProfileStepTest() {
        hat.name = "hat_beret";
        hat.id = 4;
        hat.type = Constants_quilmar::Hats;
        hat.price = 400;
    }
    // Returning false from the step means that nothing changed and no save is wanted. Buy() comes
    // first, so a refused charge never reaches Unlock().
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
    // This save puts the 1,000 coins on disk as the starting point, so the restart below can tell
    // the purchase from the state before it.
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
    // Returning false from the hook makes that storage step fail. It is set after the first save,
    // so the disk still holds the 1,000 coins that both checks expect back.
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

// 100 coins do not cover the price of 360, so the step refuses. The hook lets writes pass and only
// counts them, which proves that no save was even attempted.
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

namespace {

// Two won items revealed together, as a chest shows them: a box and a bag of coins.
struct ChestReveal {
    // The scene owns the tiles, but they point at `random` below, so this object must live until
    // the reveal is over.
    std::vector<ItemCustoShop*> tiles;
    zarnikel::testing::ScriptedRandom random;
    ChestReveal(engine::Scene& scene) {
        CustomisationSO::CommonItemClass box;
        box.name = "wood_box";
        box.id = 2;
        box.type = Constants_quilmar::Boxes;
        CustomisationSO::CommonItemClass coins = box;
        coins.name = "coin_bag";
        coins.type = Constants_quilmar::Coins;
        coins.quantity = 10;
        for (const auto& item : {box, coins}) {
            auto* tile = scene.instantiate(ItemCustoShop::makePrefab(true)).getComponent<ItemCustoShop>();
            tile->random = &random;
            tile->Init(item);
            tiles.push_back(tile);
        }
        // Integer division gives 3, so the bag is worth 3 + 4 = 7 coins, the sum the reveal
        // returns when its save succeeds.
        random.offset(4);  // coins: 10 / 3 + 4
    }
};

}  // namespace

TEST_F(ProfileStepTest, AChestsRevealsAreSavedOnceAndAFailedSaveUndoesThemAll) {
    SaveManager& saves = harness.start();
    saves.playerInfo.coins = 100;
    ASSERT_TRUE(saves.Save());
    int writes = 0;
    // The hook reads this flag by reference, so one hook serves both halves: first it refuses the
    // write, later it lets it through and goes on counting.
    bool fail = true;
    harness.storage.setHook([&](engine::StorageStep step, const std::string&) {
        if (step == engine::StorageStep::WriteTemp) ++writes;
        return !(fail && step == engine::StorageStep::WriteTemp);
    });
    {
        ChestReveal chest(*harness.scene);
        // With the save refused, the reveal reports 0 coins, and both the bag's coins and the box
        // are taken back.
        EXPECT_EQ(revealAndSave(saves, chest.tiles), 0);
        EXPECT_EQ(saves.playerInfo.coins, 100);
        EXPECT_FALSE(saves.playerInfo.boxCustoOwned.at(2));
    }
    harness.scene->step(1.0f / 60);  // a failed save drops the others of its frame
    fail = false;
    writes = 0;
    ASSERT_TRUE(saves.Save());
    // The cost of a single save is measured, not assumed to be one write, so the comparison below
    // holds even if a save writes several files.
    const int writesOfOneSave = writes;
    writes = 0;
    {
        ChestReveal chest(*harness.scene);
        EXPECT_EQ(revealAndSave(saves, chest.tiles), 7);
        // The coins feed an achievement, which saves of its own: not in the middle of the reveal.
        EXPECT_EQ(writes, writesOfOneSave) << "one save for all the chest's grants";
    }
    SaveManager& again = harness.start();
    // 100 coins plus the 7 from the bag; the failed first reveal added nothing.
    EXPECT_EQ(again.playerInfo.coins, 107);
    EXPECT_TRUE(again.playerInfo.boxCustoOwned.at(2));
}
