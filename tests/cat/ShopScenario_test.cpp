// The shop as a player uses it, through the real scene: the customisation
// page sells a hat once, for the rule price, and the purchase survives a
// restart; the coin page trades brushes. A save that fails undoes the step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/ItemCustoShop.h"
#include "cat/ShopScreen.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

// Two hats and a cat the page can sell, mixed with a food and a name that is not in the catalogue.
// The expected listing keeps this order with those two left out.
const std::vector<std::string> WEEK_LIST{"hat_beret", "food_sardine", "hat_top", "no_such_item", "cat_black_night"};

// A player with 1,000 coins and 7 brushes, the week's shop list in the settings, on disk.
void preparePlayer(const std::filesystem::path& root) {
    // This game ends with the function, so the prepared state reaches the test's own game through
    // the disk alone. Call it before that game is created.
    TestGame t(root);
    ASSERT_TRUE(t.launchToTitle());
    t.profile().coins = 1000;
    t.profile().magicPaintBrushNumber = 7;
    t.settings().listOfItemOnlineShop = WEEK_LIST;
    ASSERT_TRUE(t.game->saves->Save());
}

CustomisationShopScreen& custoPage(TestGame& t) { return *t.game->screens->shop->custoShopScreen; }

// Collects the tiles a player could see now, in the order of the grid. Children that are inactive
// or carry no ItemCustoShop are passed over.
std::vector<ItemCustoShop*> tiles(TestGame& t) {
    std::vector<ItemCustoShop*> found;
    // The grid is found as the parent of the page's first element, so that element has to stay
    // directly inside it.
    engine::GameObject* grid = custoPage(t).firstElement->gameObject().parent();
    for (engine::GameObject* child : grid->children())
        if (auto* tile = child->getComponent<ItemCustoShop>(); tile && child->activeInHierarchy())
            found.push_back(tile);
    return found;
}

// Gives null when no visible tile has that name, so a caller must check before using the result.
ItemCustoShop* tileOf(TestGame& t, const std::string& name) {
    for (ItemCustoShop* tile : tiles(t))
        if (tile->CommunItem().name == name) return tile;
    return nullptr;
}

// From the title: the shop's button, then its customisation button; the tiles placed.
void openCustoPage(TestGame& t) {
    // A failed ASSERT in here returns from this helper only, and the calling test goes on with the
    // page not open. The pauses let each screen open before the next click.
    ASSERT_TRUE(t.click(t.game->widgets.shopButton));
    t.runFor(0.5);
    ASSERT_TRUE(t.game->screens->shop->isTitleShown());
    ASSERT_TRUE(click(t.scene, *t.game->screens->shop->buttonCusto));
    t.runFor(0.5);
    ASSERT_TRUE(t.game->screens->shop->isCustoShown());
}

// Selecting only tries the hat on: the tile shows the rule price of 360, and no coins are taken
// until the purchase is confirmed.
void selectBeret(TestGame& t) {
    ItemCustoShop* beret = tileOf(t, "hat_beret");
    ASSERT_NE(beret, nullptr);
    EXPECT_EQ(beret->priceText->text, "360");
    ASSERT_TRUE(click(t.scene, beret->touchToggle->gameObject()));
    t.runFor(0.2);
}

}  // namespace

TEST(ShopScenario, AHatIsBoughtOnceAtTheRulePriceAndSurvivesARestart) {
    TempFolder folder;
    preparePlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        openCustoPage(t);
        // Food is not sold on this page and an unknown name is skipped.
        std::vector<std::string> listed;
        for (ItemCustoShop* tile : tiles(t)) listed.push_back(tile->CommunItem().name);
        EXPECT_EQ(listed, (std::vector<std::string>{"hat_beret", "hat_top", "cat_black_night"}));

        selectBeret(t);
        CustomisationShopScreen& page = custoPage(t);
        EXPECT_EQ(t.catWords(), LanguageManager::getString("hat_beret"));
        ASSERT_NE(CatAvatar::Instance, nullptr);
        ASSERT_TRUE(CatAvatar::Instance->hat->sprite);
        // The cat already wears the beret as a preview, while the page still offers to sell it.
        EXPECT_EQ(CatAvatar::Instance->hat->sprite->name(), "Items/Hats/hat_beret");
        EXPECT_EQ(page.shownButton(), SHOP_BUTTON::Buy);
        EXPECT_EQ(page.priceText->text, "360");

        // The Buy button only opens a confirmation that names the price. The charge comes with Ok:
        // 1,000 - 360 = 640, and the hat is then owned and worn, with no shop button left for it.
        ASSERT_TRUE(t.click(page.buyButton));
        ASSERT_TRUE(t.popupShown());
        EXPECT_NE(t.catWords().find("360"), std::string::npos) << t.catWords();
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        t.runFor(0.5);
        EXPECT_FALSE(t.popupShown());
        EXPECT_EQ(t.profile().coins, 640);
        EXPECT_EQ(t.profile().hatCustoIndex, 4);
        EXPECT_EQ(page.shownButton(), SHOP_BUTTON::None);

        // A second tap where Ok was, and a stale confirmation's purchase, charge nothing.
        click(t.scene, t.game->widgets.popupOk->gameObject());
        t.game->popups->shop->BuySelectedItem();
        EXPECT_EQ(t.profile().coins, 640);
    }
    // A new game on the same folder sees just what was saved: the charge, the hat owned and the
    // hat worn.
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().coins, 640);
    EXPECT_EQ(again.profile().hatCustoIndex, 4);
    EXPECT_TRUE(again.profile().hatCustoOwned.at(4));
}

TEST(ShopScenario, AFailedSaveUndoesThePurchaseAndTheCatSaysSo) {
    TempFolder folder;
    preparePlayer(folder.path());
    {
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        openCustoPage(t);
        selectBeret(t);
        // Set after the launch and the selection, so that the save of the purchase is the one that
        // meets the failing write.
        t.storage.setHook([](engine::StorageStep step, const std::string&) {
            return step != engine::StorageStep::WriteTemp;
        });
        ASSERT_TRUE(t.click(custoPage(t).buyButton));
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        t.runFor(0.3);
        EXPECT_NE(t.catWords().find(LanguageManager::getString("save_failed")), std::string::npos) << t.catWords();
        // The cat's message carries this colour code inside its text, so the failure is also
        // marked by colour.
        EXPECT_NE(t.catWords().find("#FF5656"), std::string::npos);
        EXPECT_EQ(t.profile().coins, 1000);
        EXPECT_FALSE(t.profile().hatCustoOwned.at(4));
        // The hat is not owned after the undo, so the page offers it for sale again.
        EXPECT_EQ(custoPage(t).shownButton(), SHOP_BUTTON::Buy);
        t.storage.setHook(nullptr);
    }
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().coins, 1000);
    EXPECT_FALSE(again.profile().hatCustoOwned.at(4));
}

// A brush is worth 5 coins. One trade turns 1,000 coins and 7 brushes into 1,005 and 6; trading
// the rest adds 6 x 5 = 30, which makes 1,035 and none left.
TEST(ShopScenario, BrushesTradeForCoinsOneOrAllAndAFailedSaveKeepsBoth) {
    TempFolder folder;
    preparePlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.game->screens->DisplayShopCoin();
    t.runFor(0.5);
    ShopScreen& shop = *t.game->screens->shop;
    ASSERT_TRUE(shop.isDisplayingCoins);

    // The first trade meets a failing write. Brushes and coins change in one step, so both must
    // return to their old values, not just one of them.
    t.storage.setHook([](engine::StorageStep step, const std::string&) { return step != engine::StorageStep::WriteTemp; });
    ASSERT_TRUE(t.click(shop.tradeButton));
    EXPECT_EQ(t.profile().magicPaintBrushNumber, 7);
    EXPECT_EQ(t.profile().coins, 1000);
    EXPECT_NE(t.catWords().find(LanguageManager::getString("save_failed")), std::string::npos);
    t.storage.setHook(nullptr);
    t.frames(1);  // a failed save drops the others of its frame

    ASSERT_TRUE(t.click(shop.tradeButton));
    EXPECT_EQ(t.profile().magicPaintBrushNumber, 6);
    EXPECT_EQ(t.profile().coins, 1005);
    ASSERT_TRUE(t.click(shop.tradeAllButton));
    EXPECT_EQ(t.profile().magicPaintBrushNumber, 0);
    EXPECT_EQ(t.profile().coins, 1035);
    // With no brush left there is nothing to trade, so both buttons are switched off.
    EXPECT_FALSE(shop.tradeButton->interactable);
    EXPECT_FALSE(shop.tradeAllButton->interactable);

    // Back goes up one level at a time: from the coin page to the shop's title page, then out of
    // the shop.
    t.back();
    EXPECT_TRUE(shop.isTitleShown());
    t.back();
    EXPECT_FALSE(t.shown(t.game->screens->shopScreen.get()));
    // The shop's own game is still alive here; the second one loads the profile from disk, so it
    // proves that the trades were saved when they were made.
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().coins, 1035);
    EXPECT_EQ(again.profile().magicPaintBrushNumber, 0);
}
