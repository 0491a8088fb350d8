// The kit stands as a player uses them, through the real scene and a game
// server on loopback that serves the built-in kits and a configuration naming
// them: the DezOva page shows the first stand's kit, the try-on dresses the
// cat and recolours the screen, the purchase takes the rule price once and
// leaves the kit owned, stored, unlocked, worn and saved as a look; a restart
// without the server loads the owned kit from its file; offline, the stands
// show the built-in kits.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/CustoCounter.h"
#include "cat/DezOvaStand.h"
#include "cat/QuickCustoCat.h"
#include "cat/ShopScreen.h"
#include "data/ContentManager.h"
#include "data/LanguageManager.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "screens/MainCamera.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/TestGameServer.h"
#include "support/UiDriver.h"

using zarnikel::testing::runUntilWithin;
using zarnikel::testing::TestGame;

namespace {

constexpr int KIT_A = 3;  // the built-in "dezova_sakura", 5000 coins
constexpr int KIT_B = 4;  // the built-in "dezova_lagoon", without glasses

// The sample content folder with this build's kits at the server's kit path
// (over the sample's own copies) and a configuration naming them.
void serveKits(const std::filesystem::path& folder) {
    std::filesystem::copy(TestGameServer::sampleContent(), folder, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(folder / "quilmar/Text");  // the game's own texts, every key known
    const std::filesystem::path kits = folder / "quilmar/AssetBundle/Android";
    std::filesystem::create_directories(kits);
    for (int n : {KIT_A, KIT_B})
        std::filesystem::copy_file(std::filesystem::path(ZARNIKEL_BUILT_IN_KITS_DIR) / ("dezova" + std::to_string(n)),
                                   kits / ("dezova" + std::to_string(n)),
                                   std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / "quilmar/remote_config.json", std::ios::trunc)
        << R"({"basic_number_of_galleries": 1, "year_number_of_difficulties": 2, "year_number_of_galleries": 0,
               "fresco_number_of_paintings": 0, "story_number_of_paintings": 0, "season_name": "no_season",
               "game_version": "0.1.0", "Remote_ID_Event": 0, "TextNews": 0,
               "Dezova_number": )"
        << KIT_A << R"(, "Dezova_number_2": )" << KIT_B << "}";
}

void preparePlayer(const std::filesystem::path& root, int coins) {
    TestGame t(root);
    t.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    t.profile().coins = coins;
    ASSERT_TRUE(t.game->saves->Save());
}

ShopScreen& shop(TestGame& t) { return *t.game->screens->shop; }

// From the title: the shop, then its DezOva button; both stands open.
void openDezOvaPage(TestGame& t) {
    ASSERT_TRUE(t.click(t.game->widgets.shopButton));
    t.runFor(0.5);
    engine::GameObject* button = shop(t).titleShopScreen->find("DezOvaButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(t.click(button->getComponent<engine::Button>()));
    ASSERT_TRUE(shop(t).isDezOvaShown());
    ASSERT_TRUE(runUntilWithin(t.scene, [&] {
        return shop(t).dezOvaStand->isDezOvaAvailable && shop(t).dezOvaStand_2->isDezOvaAvailable;
    }));
    t.runFor(0.3);
}

std::string spriteName(const engine::Ref<engine::Image>& image) {
    return image && image->sprite ? image->sprite->name() : std::string();
}

}  // namespace

TEST(KitStandScenario, AKitFromTheServerIsTriedOnBoughtOnceWornAndLoadsAgainWithoutTheServer) {
    TempFolder content, folder;
    serveKits(content.path());
    preparePlayer(folder.path(), 6000);
    std::string kitName;
    {
        TestGameServer::Options options;
        options.content = content.path();
        TestGameServer server(options);
        engine::LogCapture log;
        TestGame t(folder.path(), {1080, 1920}, GameServer(server.url()));
        ASSERT_TRUE(t.launchToTitle());
        kitName = LanguageManager::getString("dezova_sakura");
        ASSERT_NE(kitName, "dezova_sakura");
        ASSERT_TRUE(runUntilWithin(t.scene, [&] { return t.game->remoteConfig->answered(); }));
        openDezOvaPage(t);
        EXPECT_FALSE(log.contains("the game's own copy"));  // the server's copies
        EXPECT_TRUE(t.storage.exists(ItemManager::shopFile(KIT_A)));

        DezOvaStand& stand = *shop(t).dezOvaStand;
        ASSERT_TRUE(stand.currentDezOva);
        EXPECT_EQ(stand.currentDezOva->number, KIT_A);
        EXPECT_EQ(stand.nameText->text, kitName);
        EXPECT_EQ(stand.descriptionText->text, LanguageManager::getString("dezova_sakura_description"));
        EXPECT_EQ(stand.datelimitText->text, LanguageManager::getString("dezova_sakura_datelimit"));
        EXPECT_EQ(stand.price, 5000);
        EXPECT_EQ(stand.priceText->text, "4500");
        EXPECT_TRUE(t.shown(stand.priceObject.get()));
        EXPECT_FALSE(t.shown(stand.checkmark.get()));
        ASSERT_TRUE(stand.kitkatShower);
        EXPECT_NE(stand.kitkatShower.get(), CatAvatar::Instance);
        EXPECT_EQ(spriteName(stand.kitkatShower->hat), "Kits/dezova3/hat");
        EXPECT_EQ(spriteName(stand.kitkatShower->cat), "Kits/dezova3/cat/cat");
        EXPECT_EQ(shop(t).dezOvaStand_2->nameText->text, LanguageManager::getString("dezova_lagoon"));

        // The try-on: the main cat wears the kit, the screen takes its theme, the page offers it.
        CatAvatar& cat = *CatAvatar::Instance;
        ASSERT_TRUE(click(t.scene, stand.tryOnToggle->gameObject()));
        t.runFor(0.2);
        EXPECT_TRUE(stand.isDezOvaSelected());
        EXPECT_EQ(spriteName(cat.hat), "Kits/dezova3/hat");
        EXPECT_EQ(spriteName(cat.box), "Kits/dezova3/box");
        EXPECT_EQ(t.game->screens->mainCamera->backgroundColor, stand.currentDezOva->themeStruct.lightColor);
        CustomisationShopScreen& page = *shop(t).custoShopScreen;
        EXPECT_EQ(page.shownButton(), SHOP_BUTTON::Buy);
        EXPECT_EQ(page.priceText->text, "4500");
        EXPECT_EQ(page.nameText->text, kitName);

        // Bought through the coin confirmation, which quotes the kit's price.
        ASSERT_TRUE(t.click(page.buyButton));
        ASSERT_TRUE(t.popupShown());
        EXPECT_NE(t.catWords().find("4500"), std::string::npos) << t.catWords();
        ASSERT_TRUE(t.click(t.game->widgets.popupOk));
        t.runFor(0.5);
        EXPECT_EQ(t.profile().coins, 1500);
        EXPECT_TRUE(t.profile().isDezOvaUnlocked(KIT_A));
        EXPECT_FALSE(t.profile().isDezOvaUnlocked(KIT_B));
        EXPECT_TRUE(t.storage.exists(ItemManager::ownedFile(KIT_A)));
        const CustomisationSO& catalogue = t.game->content->customisationSO;
        for (const char* piece : {"box_sakura", "cat_sakura", "collar_sakura", "hat_sakura", "theme_sakura", "glasses_sakura"}) {
            const CustomisationSO::CommonItemClass* item = catalogue.getItem(piece);
            ASSERT_NE(item, nullptr) << piece;
            EXPECT_TRUE(t.profile().IsTheItemUnlocked(item)) << piece;
            EXPECT_TRUE(t.profile().IsTheItemSelected(*item)) << piece;
        }
        EXPECT_EQ(t.profile().themeIndex, 33);
        EXPECT_TRUE(t.game->saves->personnalCats.contains(kitName));
        EXPECT_TRUE(t.shown(stand.checkmark.get()));
        EXPECT_EQ(page.shownButton(), SHOP_BUTTON::Select);

        // A stale confirmation charges nothing more.
        t.game->popups->shop->BuySelectedItem();
        EXPECT_EQ(t.profile().coins, 1500);
    }
    // Restarted without the server: the owned kit loads from its file and its pieces are the player's.
    engine::LogCapture log;
    TestGame again(folder.path());
    ASSERT_TRUE(again.launchToTitle());
    again.runFor(1.5);
    const CustomisationSO& catalogue = again.game->content->customisationSO;
    const CustomisationSO::CommonItemClass* hat = catalogue.getItem("hat_sakura");
    ASSERT_NE(hat, nullptr);
    EXPECT_FALSE(log.contains("kit 3: the owned"));
    EXPECT_EQ(again.profile().coins, 1500);
    EXPECT_TRUE(CustoCounter::isListed(*hat, &again.profile()));  // what the quick panel lists
    bool listed = false;
    for (const auto* item : QuickCustoCat::itemsOf(catalogue, Constants_quilmar::Hats)) listed |= item == hat;
    EXPECT_TRUE(listed);
    EXPECT_EQ(spriteName(CatAvatar::Instance->hat), "Kits/dezova3/hat");
}

TEST(KitStandScenario, OfflineBothStandsShowTheBuiltInKitsAndTooFewCoinsOfferMore) {
    TempFolder folder;
    preparePlayer(folder.path(), 100);
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    openDezOvaPage(t);
    DezOvaStand& first = *shop(t).dezOvaStand;
    DezOvaStand& second = *shop(t).dezOvaStand_2;
    EXPECT_EQ(first.currentDezOva->name, "dezova_sakura");
    EXPECT_EQ(second.currentDezOva->name, "dezova_lagoon");
    EXPECT_EQ(second.priceText->text, "5400");

    // The kit without glasses keeps the player's on the cat; too few coins: buy more instead.
    CatAvatar& cat = *CatAvatar::Instance;
    const std::string glasses = spriteName(cat.glasses);
    ASSERT_TRUE(click(t.scene, second.tryOnToggle->gameObject()));
    t.runFor(0.2);
    EXPECT_EQ(spriteName(cat.hat), "Kits/dezova4/hat");
    EXPECT_EQ(spriteName(cat.glasses), glasses);
    EXPECT_EQ(shop(t).custoShopScreen->shownButton(), SHOP_BUTTON::BuyMore);
    second.buyCurrentdezova();
    EXPECT_EQ(t.profile().coins, 100);
    EXPECT_FALSE(t.profile().isDezOvaUnlocked(KIT_B));

    // One kit tried on at a time; leaving the page puts the player's own look back.
    ASSERT_TRUE(click(t.scene, first.tryOnToggle->gameObject()));
    t.runFor(0.2);
    EXPECT_TRUE(first.isDezOvaSelected());
    EXPECT_FALSE(second.isDezOvaSelected());
    t.back();
    EXPECT_TRUE(shop(t).isTitleShown());
    EXPECT_FALSE(first.isDezOvaSelected());
    EXPECT_NE(spriteName(cat.hat), "Kits/dezova3/hat");
}
