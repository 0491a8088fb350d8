// A kit stand's purchase and ownership, through the real scene offline (the
// stands show the built-in kits 3 and 4): the kit is the player's only by its
// own owned flag, the purchase is of the kit shown whatever the remote number
// says meanwhile, a failed save undoes all of it, and wearing a kit skips the
// pieces the catalogue lacks.
#include <gtest/gtest.h>

#include <string>

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/DezOvaStand.h"
#include "cat/ShopScreen.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;

namespace {

struct Stands : testing::Test {
    TempFolder folder;
    std::unique_ptr<TestGame> t;

    void start(int coins) {
        {
            TestGame first(folder.path());
            first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
            first.profile().coins = coins;
            ASSERT_TRUE(first.game->saves->Save());
        }
        t = std::make_unique<TestGame>(folder.path());
        ASSERT_TRUE(t->launchToTitle());
        t->game->screens->DisplayShopScreen();
        t->game->screens->shop->displayKitCatShop();
        ASSERT_TRUE(runUntilWithin(t->scene, [&] { return stand(0).isDezOvaAvailable && stand(2).isDezOvaAvailable; }));
        t->runFor(1);  // the cat has come to its corner
    }
    DezOvaStand& stand(int which) {
        ShopScreen& shop = *t->game->screens->shop;
        return which == 0 ? *shop.dezOvaStand : *shop.dezOvaStand_2;
    }
    PlayerInfo& profile() { return t->profile(); }
    CustomisationShopScreen& page() { return *t->game->screens->shop->custoShopScreen; }
};

}  // namespace

TEST_F(Stands, APieceWonElsewhereDoesNotMakeTheKitTheirs) {
    start(0);
    // The kit's theme already owned (as a chest could have given it): the kit stays for sale.
    profile().themeOwned.at(33) = true;
    DezOvaStand& sakura = stand(0);
    sakura.openShop();
    EXPECT_FALSE(sakura.isThisDezOvaAlreadyOwned());
    EXPECT_TRUE(t->shown(sakura.priceObject.get()));
    EXPECT_FALSE(t->shown(sakura.checkmark.get()));
    sakura.tryKit(true);
    EXPECT_EQ(page().shownButton(), SHOP_BUTTON::BuyMore);

    // Wearing a kit that is not the player's changes nothing.
    const std::int32_t hat = profile().hatCustoIndex, theme = profile().themeIndex;
    sakura.equipKit();
    EXPECT_EQ(profile().hatCustoIndex, hat);
    EXPECT_EQ(profile().themeIndex, theme);
}

TEST_F(Stands, ThePurchaseIsOfTheKitShownWhateverTheRemoteNumberSaysNow) {
    start(10000);
    DezOvaStand& lagoon = stand(2);
    // Remote configuration moves stand 2 on to another kit; the stand still shows kit 4.
    t->game->items->assetVersionNumber_2 = 9;
    lagoon.tryKit(true);
    EXPECT_EQ(page().getCurrentItemPrice(), 5400);
    lagoon.buyCurrentdezova();
    t->runFor(0.3);
    EXPECT_EQ(profile().coins, 10000 - 5400);
    EXPECT_TRUE(profile().isDezOvaUnlocked(4));
    EXPECT_FALSE(profile().isDezOvaUnlocked(9));
    EXPECT_TRUE(t->storage.exists(ItemManager::ownedFile(4)));
    EXPECT_FALSE(t->storage.exists(ItemManager::ownedFile(9)));
    // Box, collar, cat, hat, glasses (none: its empty entry's 0), theme.
    EXPECT_EQ(lagoon.changeDezOvaIntoString(), "34;34;34;34;0;34");
    EXPECT_EQ(page().shownButton(), SHOP_BUTTON::Select);
    // Bought once: a second purchase charges nothing.
    lagoon.buyCurrentdezova();
    EXPECT_EQ(profile().coins, 10000 - 5400);
}

TEST_F(Stands, AFailedSaveUndoesThePurchaseAndTheCatSaysSo) {
    start(5000);
    DezOvaStand& sakura = stand(0);
    sakura.tryKit(true);
    t->storage.setHook([](engine::StorageStep step, const std::string&) { return step != engine::StorageStep::WriteTemp; });
    sakura.buyCurrentdezova();
    t->storage.setHook(nullptr);
    t->runFor(0.3);
    EXPECT_EQ(profile().coins, 5000);
    EXPECT_FALSE(profile().isDezOvaUnlocked(3));
    EXPECT_FALSE(profile().themeOwned.at(33));
    EXPECT_FALSE(t->storage.exists(ItemManager::ownedFile(3)));
    EXPECT_TRUE(t->game->saves->personnalCats.empty());
    EXPECT_NE(t->catWords().find(LanguageManager::getString("save_failed")), std::string::npos) << t->catWords();
    EXPECT_EQ(page().shownButton(), SHOP_BUTTON::Buy);
}

TEST_F(Stands, WearingAnOwnedKitSkipsThePiecesTheCatalogueLacks) {
    start(0);
    // Owned, but its pieces never joined the catalogue (its file did not load this run).
    profile().UnlockDezOva(3);
    engine::LogCapture log;
    const std::int32_t hat = profile().hatCustoIndex;
    stand(0).equipKit();
    EXPECT_EQ(profile().hatCustoIndex, hat);
    EXPECT_TRUE(log.contains("its piece hat_sakura is not in the catalogue"));
}
