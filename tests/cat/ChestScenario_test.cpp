// The chests as a player meets them, through the real scene: the quick
// options' chest page opens a chest whose loot survives a restart, and the
// chest-won popup of a finished painting leads to the page and opens the chest.
#include <gtest/gtest.h>

#include "cat/ChestScreen.h"
#include "cat/ItemCustoShop.h"
#include "cat/QuickCustoCat.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiRaycast.h"
#include "cat/ChestWon.h"
#include "data/ContentManager.h"
#include "data/CustomisationSO.h"
#include "data/LanguageManager.h"
#include "data/PaintingSaveData.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/Options.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "cat/CatAvatar.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

namespace {

ChestScreen& chestPage(TestGame& t) { return *t.game->screens->quickOptions->chestUI->getComponent<ChestScreen>(); }

// Hidden widgets and those without a chest record are skipped, so the list holds what the player
// sees, in row order. The record must come from the content's own table: getChestId compares
// addresses and gives -1 for a copy.
std::vector<int> shownTypes(TestGame& t) {
    std::vector<int> types;
    ChestScreen& page = chestPage(t);
    for (const auto& chest : page.chests)
        if (chest->gameObject().activeSelf() && chest->ChestClass())
            types.push_back(t.game->content->chestSO.getChestId(*chest->ChestClass()));
    return types;
}

// Holds copies of the item and its grant, because the game that made the tile is gone when the
// restarted one is checked against them.
struct Won {
    CustomisationSO::CommonItemClass item;
    ItemGrant grant;
};

}  // namespace

namespace {

// A theme tile's colour swatches and header strip lie inside the tile, at whatever size its grid gives it.
::testing::AssertionResult themePartsInside(const ItemCustoShop& tile) {
    // Tiles of other kinds pass without a check, so callers can hand over a mixed list. They have
    // to count the themes themselves to know that something was tested.
    if (tile.CommunItem().type != Constants_quilmar::Themes) return ::testing::AssertionSuccess();
    const engine::Rect box = tile.transform().worldRect();
    // A part must be active as well as inside, since a hidden one still has a rectangle and would
    // pass on that alone. Half a unit of slack absorbs rounding in the layout.
    for (const auto& part : tile.themeSprites)
        if (!part || !part->gameObject().activeInHierarchy())
            return ::testing::AssertionFailure() << tile.gameObject().name() << " does not show its theme's colours";
        else if (!zarnikel::testing::rectInside(part->transform().worldRect(), box, 0.5f))
            return ::testing::AssertionFailure() << part->gameObject().name() << " of " << tile.gameObject().name()
                                                 << " spills past its tile";
    return ::testing::AssertionSuccess();
}

}  // namespace

// The quick options as a player sees them with the cat in their middle: the
// won items' equip buttons clear of the cat's hat and tappable, and every
// theme tile, on the theme tab or among the loot, keeps its colours inside it.
TEST(ChestScenario, TheLootsEquipButtonsStayClearOfTheCatAndThemeTilesKeepTheirColoursInside) {
    // Declared before the game so that it is destroyed after it; the game keeps its save in this
    // folder.
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) {
        p.chestOwned.assign(9, 0);
        p.chestOwned[0] = 3;
        // Theme 1 is owned from the start so that the tab has more than one theme to list. The
        // at() call throws if the list is too short instead of writing past its end.
        p.themeOwned.at(1) = true;
    });
    TestGame& t = *game;
    Options& options = *t.game->screens->quickOptions;
    t.game->screens->DisplayOption(false);
    t.runFor(1);
    ASSERT_TRUE(click(t.scene, options.themeToggle->gameObject()));
    t.runFor(1);
    // The rectangles are read straight away, so the layout has to be settled first; otherwise they
    // could still be those from before the tab changed.
    engine::Canvas::forceUpdateCanvases(t.scene);
    int themeTiles = 0;
    for (ItemCustoShop* tile : t.game->quickCustoPanel->listedTiles()) {
        themeTiles += tile->CommunItem().type == Constants_quilmar::Themes;
        EXPECT_TRUE(themePartsInside(*tile));
    }
    // Without this an empty list would pass, because the loop above would have had nothing to
    // check.
    EXPECT_GE(themeTiles, 2);

    t.game->screens->DisplayChests();
    t.runFor(1);
    ChestScreen& page = chestPage(t);
    int equipsSeen = 0;
    for (int opening = 0; opening < 3; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        ASSERT_FALSE(page.chests.empty());
        page.chests[0]->Touch();
        // Tiles grow in one after another, the second from 1.5 s, so the wait lets them reach full
        // size before their buttons are measured.
        t.runFor(3);
        engine::Canvas::forceUpdateCanvases(t.scene);
        const CatAvatar& cat = *t.game->cat;
        ASSERT_TRUE(cat.hat);
        const engine::Rect hat = cat.hat->transform().worldRect();
        for (const auto& tile : page.wonTiles()) {
            EXPECT_TRUE(themePartsInside(*tile));
            engine::GameObject& equip = tile->equipButton->gameObject();
            // Loot that cannot be worn shows no equip button. The tiles that do are counted, so
            // that the test fails if it never met one.
            if (!equip.activeInHierarchy()) continue;
            ++equipsSeen;
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(equip.transform().worldRect(), hat))
                << "the cat's hat covers the equip button of " << tile->nameText->text;
            // Overlapping rectangles tell only about the hat, so this asks what a tap at the
            // button's centre would really hit.
            engine::GameObject* top = engine::topMostUI(t.scene, screenCenter(equip));
            bool reached = false;
            // The hit may land on a child of the button, such as its label, so the walk goes up
            // the parents until it meets the button. With nothing hit the loop does not run and
            // the check fails.
            for (engine::GameObject* at = top; at; at = at->parent()) reached = reached || at == &equip;
            EXPECT_TRUE(reached) << (top ? top->name() : std::string("nothing")) << " covers the equip button";
        }
    }
    EXPECT_GT(equipsSeen, 0) << "some loot can be worn";
}

TEST(ChestScenario, AChestOpenedOnTheQuickOptionsPageIsGrantedAndSavedAtOnce) {
    // The folder, the list of wins and the coin total stand outside the inner block, because the
    // second game is compared with them after the first has ended.
    TempFolder folder;
    std::vector<Won> won;
    int coinsAfter = 0;
    {
        auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) {
            p.chestOwned.assign(9, 0);
            p.chestOwned[0] = 2;
            p.chestOwned[2] = 1;
        });
        TestGame& t = *game;
        ASSERT_TRUE(t.click(t.game->widgets.quickOptionsButton));
        t.runFor(0.5);
        ASSERT_TRUE(click(t.scene, t.game->screens->quickOptions->chestToggle->gameObject()));
        t.frames(2);
        // The expected words come from the game's own text table, so the test does not depend on
        // the language it runs in.
        EXPECT_EQ(t.catWords(), t.context.text("number_of_chests", "3"));
        ASSERT_EQ(shownTypes(t), (std::vector<int>{0, 0, 2}));
        ChestScreen& page = chestPage(t);

        ASSERT_TRUE(click(t.scene, page.chests[1]->gameObject()));
        EXPECT_FALSE(page.chests[0]->IsOpen()) << "the second only shakes";
        EXPECT_EQ(t.profile().chestOwned[0], 2);

        // Read just before the opening, so the difference afterwards comes from this chest alone.
        const int coinsBefore = t.profile().coins;
        ASSERT_TRUE(click(t.scene, page.chests[0]->gameObject()));
        ASSERT_TRUE(page.chests[0]->IsOpen());
        EXPECT_TRUE(t.shown(page.itemsUI.get()));
        int coinsShown = 0;
        for (const auto& tile : page.wonTiles()) {
            won.push_back({tile->CommunItem(), tile->lastGrant()});
            // The sum takes in coin items and the coins paid for items already owned. An unlocked
            // item has to count as 0 here for the total to match the profile.
            coinsShown += tile->lastGrant().coins();
        }
        ASSERT_FALSE(won.empty());
        EXPECT_EQ(t.profile().coins, coinsBefore + coinsShown);
        // The tiles grow in one after another.
        if (page.wonTiles().size() > 1) {
            // At 1.2 s the first tile is growing while the second waits until 1.5 s. A chest that
            // won a single item has no second tile to compare, hence the condition.
            t.runFor(1.2);
            EXPECT_GT(page.wonTiles()[0]->transform().localScale.y, 0.3f);
            EXPECT_FLOAT_EQ(page.wonTiles()[1]->transform().localScale.y, 0);
        }
        // The header's coins count up to the new total.
        IncrementalText& headerCoins = *t.game->screens->TopUI->coins;
        // The target is set at once while the number on show counts towards it, so the two are
        // checked at different times.
        EXPECT_EQ(headerCoins.valueToReach, t.profile().coins);
        t.runFor(3);
        EXPECT_EQ(headerCoins.currentValue, t.profile().coins);

        ASSERT_TRUE(click(t.scene, page.chests[0]->gameObject()));
        // The checks at 0.3 s and 0.6 s after the closing tap stand on both sides of the half
        // second wait. Only then does the row drop from 0, 0, 2 to 0, 2.
        t.runFor(0.3);
        EXPECT_EQ(shownTypes(t), (std::vector<int>{0, 0, 2})) << "the row waits half a second";
        t.runFor(0.3);
        EXPECT_EQ(shownTypes(t), (std::vector<int>{0, 2}));
        coinsAfter = t.profile().coins;
    }
    // Killed here: the next start has what the opening showed.
    TestGame again(folder.path());
    // Two chests of type 0 less the one opened; the type 2 chest was never touched.
    EXPECT_EQ(again.profile().chestOwned[0], 1);
    EXPECT_EQ(again.profile().chestOwned[2], 1);
    EXPECT_EQ(again.profile().coins, coinsAfter);
    // Unlocks are looked up one by one, while coin wins are already covered by the total above.
    // The pointer is to a copy made in the first game, so the answer has to rest on the item's own
    // data and not on its address.
    for (const Won& w : won)
        if (w.grant.kind == ItemGrant::KIND::Unlock) EXPECT_TRUE(again.profile().IsTheItemUnlocked(&w.item)) << w.item.name;
}

TEST(ChestScenario, TheChestWonPopupOfAFinishedPaintingOpensThePageAndItsFirstChest) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(
        folder.path(), [](PlayerInfo& player) { player.sardines = player.getMinXpForLevel(6); });
    TestGame& t = *game;
    PaintingsSO& basic = *t.settings().basicPaintingSo;
    basic.numberOfGalleries = 2;
    basic.numberOfPaintingPerGallery = 10;
    PaintingSaveData& progress = t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING];
    // Indexes 0 to 8 get a time, which leaves index 9, the tenth painting, as the one still to
    // solve in a gallery of ten.
    for (int level = 0; level < 9; ++level) progress.SetLevelTime(level, 30);
    // Emptied so that the chests counted after the win come from the win alone.
    t.profile().chestOwned.assign(9, 0);

    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    // Into the first gallery, on its tenth painting, the one without a star.
    auto& row = t.game->screens->galleryMenu->listOfObjectsToRemove.front();
    // The first button of the first row is the first gallery, where the nine finished paintings
    // are.
    ButtonGallery& first = *row->getComponent<DifficultyGroupUI>()->listOfButtons.front();
    ASSERT_TRUE(t.click(first.gameObject().getComponent<engine::Button>()));
    t.runFor(1.5);
    ASSERT_TRUE(t.click(t.levelTile(10, 0)));
    t.runFor(1);
    ASSERT_TRUE(t.levelShown());
    t.solveLevel();
    t.runFor(2);
    ASSERT_TRUE(t.popupShown());
    // The chest popup comes second: it appears after the first one is confirmed, so both have to
    // be waited for in this order.
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    t.runFor(2);
    ASSERT_TRUE(t.popupShown());
    ChestWon& won = *t.game->popups->chestWon;
    ASSERT_TRUE(t.shown(&won.gameObject()));
    // The painting's chest, and one more when the win also raised the player's level.
    const int owned = t.profile().chestOwned[0] + t.profile().chestOwned[1];
    // The chest may be of type 0 or 1, so both are summed here and again at the end.
    ASSERT_GE(owned, 1);
    t.runFor(0.6);  // the mask has opened
    ASSERT_TRUE(t.click(won.ChestButton));
    EXPECT_FALSE(t.popupShown());
    EXPECT_TRUE(t.game->screens->isQuickOptionsShown());
    EXPECT_TRUE(t.shown(t.game->screens->quickOptions->chestUI.get()));
    ChestScreen& page = chestPage(t);
    EXPECT_FALSE(page.chests[0]->IsOpen());
    // The page opens its first chest by itself shortly after the popup's tap. No further tap is
    // made here, and one would close the chest again.
    t.runFor(0.6);
    EXPECT_TRUE(page.chests[0]->IsOpen());
    EXPECT_EQ(t.profile().chestOwned[0] + t.profile().chestOwned[1], owned - 1);
}

// Every item a chest can hold names itself inside its won tile, in every
// language: a long name takes a smaller font, never a third line.
TEST(ChestScenario, EveryItemsNameFitsItsWonTileInEveryLanguage) {
    TestGame t;
    ChestScreen& page = chestPage(t);
    // One tile made from the page's own prefab is reused for the whole catalogue. It goes under
    // the page's item panel, switched on here because no opening has shown it, so that the layout
    // gives it the size a won tile has.
    engine::GameObject& tileObject = t.scene.instantiate(page.tilePrefab);
    tileObject.setParent(page.itemsUI.get(), false);
    page.itemsUI->setActive(true);
    ItemCustoShop& tile = *tileObject.getComponent<ItemCustoShop>();
    const CustomisationSO& catalogue = *t.context.catalogue;
    std::vector<const CustomisationSO::CommonItemClass*> items;
    for (const auto* kind : {&catalogue.listOfHats, &catalogue.listOfCollars, &catalogue.listOfCoins,
                             &catalogue.listOfMagicBrushes, &catalogue.listOfFood, &catalogue.listOfThemes,
                             &catalogue.listOfBoxes, &catalogue.listOfGlasses, &catalogue.listOfTickets})
        for (const auto& item : *kind) items.push_back(&item);
    for (const auto& cat : catalogue.listOfCats) items.push_back(&cat);
    // Guards against a catalogue that loaded nearly empty, with which the loops below would pass
    // without testing much.
    ASSERT_GT(items.size(), 20u);
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Rect box = tile.nameText->transform().rect();
    // The language lives in an object shared by the whole process, so it is kept here and put back
    // at the end. Later tests would otherwise run in the last language of the list.
    const LanguageManager::LOCAL kept = LanguageManager::Instance().local;
    for (LanguageManager::LOCAL language : {LanguageManager::FR, LanguageManager::EN, LanguageManager::SP,
                                            LanguageManager::GE, LanguageManager::DU, LanguageManager::NO}) {
        LanguageManager::Instance().local = language;
        for (const CustomisationSO::CommonItemClass* item : items) {
            // Init runs again for each language, because the name has to be written anew after the
            // language changes.
            tile.Init(*item);
            tile.DisplayDetailedInfo(false);
            // Given the box's width, the text wraps and its height shows the number of lines. The
            // width is checked as well, since a single long word cannot wrap and may stick out at
            // the side.
            const engine::Vec2 needs = engine::preferredTextSize(*tile.nameText, box.width);
            EXPECT_TRUE(needs.x <= box.width + 0.5f && needs.y <= box.height + 0.5f)
                << tile.nameText->text << " (language " << language << ") needs " << needs.x << "x" << needs.y;
        }
    }
    LanguageManager::Instance().local = kept;
}
