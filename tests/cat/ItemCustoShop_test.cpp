// Item tiles: the grant rule of a reveal, the price rule, the shop's button
// choice, and a tile as it shows an item and reveals a won one.
#include <gtest/gtest.h>

#include <string>

#include "cat/ItemCustoShop.h"
#include "cat/ItemGrant.h"
#include "cat/ShopButtonChoice.h"
#include "CatTestScene.h"
#include "support/ScriptedRandom.h"

using ITEM_TYPE = Constants_quilmar::ITEM_TYPE;
using KIND = ItemGrant::KIND;
using zarnikel::testing::ScriptedRandom;

namespace {

// Price and id default to 0, so a case names just the values its rule depends on; the item's name
// is the same each time.
CustomisationSO::CommonItemClass item(ITEM_TYPE type, int quantity, int price = 0, int id = 0) {
    CustomisationSO::CommonItemClass i = catalogueItem("won_item", id, type);
    i.quantity = quantity;
    i.price = price;
    return i;
}

}  // namespace

TEST(ItemGrant, TableOfKindOwnedAndQuantity) {
    // The offset is added to the low end of the range, so a case can pick either end exactly.
    // Brushes, tickets and food start at half the quantity and coins at a third, both rounded
    // down: 5 brushes with offset 3 give 2 + 3 = 5, and 10 coins with offset 7 give 3 + 7 = 10.
    struct Case {
        const char* what;
        ITEM_TYPE type;
        bool owned;
        int quantity, price;
        int offset;  // the scripted draw above the range's low end
        ItemGrant expected;
    };
    // Ownership is decided before the kind of item, so even owned food turns into coins: 200 / 20
    // = 10. The division drops the remainder, which is why a price of 19 pays nothing. A single
    // brush would have a low end of 0 by halving, yet the rule gives exactly 1.
    const Case cases[] = {
        {"owned hat pays a twentieth", Constants_quilmar::Hats, true, 1, 1000, 0, {KIND::AlreadyOwned, 50}},
        {"owned item of price 19 pays nothing", Constants_quilmar::Boxes, true, 1, 19, 0, {KIND::AlreadyOwned, 0}},
        {"owned food pays too, never adds food", Constants_quilmar::Food, true, 5, 200, 0, {KIND::AlreadyOwned, 10}},
        {"new box unlocks", Constants_quilmar::Boxes, false, 1, 500, 0, {KIND::Unlock, 0}},
        {"new theme unlocks", Constants_quilmar::Themes, false, 1, 500, 0, {KIND::Unlock, 0}},
        {"brushes of 1 give exactly 1", Constants_quilmar::MagicBrushes, false, 1, 0, 0, {KIND::MagicBrushes, 1}},
        {"brushes of 5: low end 2", Constants_quilmar::MagicBrushes, false, 5, 0, 0, {KIND::MagicBrushes, 2}},
        {"brushes of 5: high end 5", Constants_quilmar::MagicBrushes, false, 5, 0, 3, {KIND::MagicBrushes, 5}},
        {"tickets of 3: low end 1", Constants_quilmar::Tickets, false, 3, 0, 0, {KIND::Tickets, 1}},
        {"tickets of 3: high end 3", Constants_quilmar::Tickets, false, 3, 0, 2, {KIND::Tickets, 3}},
        {"food of 4: 2 to 4", Constants_quilmar::Food, false, 4, 0, 1, {KIND::Food, 3}},
        {"coins of 10: low end 3", Constants_quilmar::Coins, false, 10, 0, 0, {KIND::Coins, 3}},
        {"coins of 10: high end 10", Constants_quilmar::Coins, false, 10, 0, 7, {KIND::Coins, 10}},
        {"coins of 2: low end 0", Constants_quilmar::Coins, false, 2, 0, 0, {KIND::Coins, 0}},
        {"coins of 2: high end 2", Constants_quilmar::Coins, false, 2, 0, 2, {KIND::Coins, 2}},
        {"animations give nothing", Constants_quilmar::Animations, false, 3, 0, 0, {KIND::Nothing, 0}},
        {"food of quantity 0 gives nothing", Constants_quilmar::Food, false, 0, 0, 0, {KIND::Nothing, 0}},
        {"coins of quantity -4 give nothing", Constants_quilmar::Coins, false, -4, 0, 0, {KIND::Nothing, 0}},
    };
    for (const Case& c : cases) {
        // A new source for each case keeps an offset that one case didn't use from being drawn by
        // the next.
        ScriptedRandom random;
        random.offset(static_cast<std::uint32_t>(c.offset));
        EXPECT_EQ(drawItemGrant(item(c.type, c.quantity, c.price), c.owned, random), c.expected) << c.what;
    }
}

// Complements the scripted cases, which pick their own draws: here a seeded source chooses, and
// both ends of the range count as valid. The odd quantities 5 and 9 also cover the rounding of the
// low end.
TEST(ItemGrant, DrawsStayInTheirRangeOverManySeeds) {
    engine::SeededRandom random{3};
    for (int quantity : {2, 5, 9, 100}) {
        for (int i = 0; i < 200; ++i) {
            const ItemGrant brushes = drawItemGrant(item(Constants_quilmar::MagicBrushes, quantity), false, random);
            EXPECT_GE(brushes.amount, quantity / 2);
            EXPECT_LE(brushes.amount, quantity);
            const ItemGrant coins = drawItemGrant(item(Constants_quilmar::Coins, quantity), false, random);
            EXPECT_GE(coins.amount, quantity / 3);
            EXPECT_LE(coins.amount, quantity);
        }
    }
}

// The amounts come from the grant and not from the item: coins of quantity 10 with a grant of 7
// add 7. The payment for an owned hat goes to the same purse, hence 7 + 50 = 57.
TEST(ItemGrant, ApplyGivesEachKindToTheProfile) {
    RecordingDataContext data;
    PlayerInfo profile;
    data.context.profile = &profile;
    applyItemGrant(profile, item(Constants_quilmar::Coins, 10), {KIND::Coins, 7});
    applyItemGrant(profile, item(Constants_quilmar::Hats, 1, 1000), {KIND::AlreadyOwned, 50});
    applyItemGrant(profile, item(Constants_quilmar::Food, 4, 0, 1), {KIND::Food, 3});
    applyItemGrant(profile, item(Constants_quilmar::Tickets, 3), {KIND::Tickets, 2});
    applyItemGrant(profile, item(Constants_quilmar::MagicBrushes, 5), {KIND::MagicBrushes, 4});
    const auto box = item(Constants_quilmar::Boxes, 1, 500, 3);
    // An unlock carries the amount 0, because what is given is the item itself, found by its kind
    // and id.
    applyItemGrant(profile, box, {KIND::Unlock, 0});
    EXPECT_EQ(profile.coins, 57);
    EXPECT_EQ(profile.getFoodQty(1), 3);
    EXPECT_EQ(profile.quilmaniaTickets, 2);
    EXPECT_EQ(profile.magicPaintBrushNumber, 4);
    EXPECT_TRUE(profile.IsTheItemUnlocked(&box));
}

TEST(PriceRule, ATenthOffTruncated) {
    // It is the tenth that is rounded down, not the result: 55 loses 5 and shows 50, where nine
    // tenths of it rounded down would be 49. Below 10 the tenth is 0 and the price stays as it is.
    const std::pair<int, int> cases[] = {{1000, 900}, {55, 50}, {15, 14}, {9, 9}, {0, 0}, {5 * 20, 90}};
    for (auto [price, shown] : cases) EXPECT_EQ(PlayerInfo::getPriceWIthRefund(price), shown) << price;
}

TEST(ShopButtons, OwnedEquippedAndCoins) {
    struct Case {
        bool owned, equipped;
        int coins, price;
        SHOP_BUTTON expected;
    };
    // Coins matter only while the item isn't owned. An owned item gives Select with an empty
    // purse, and a worn one gives no button however rich the player is.
    const Case cases[] = {
        {false, false, 1000, 360, SHOP_BUTTON::Buy},
        {false, false, 360, 360, SHOP_BUTTON::Buy},  // exactly the price
        {false, false, 359, 360, SHOP_BUTTON::BuyMore},
        {false, false, 0, 0, SHOP_BUTTON::Buy},
        {true, false, 0, 360, SHOP_BUTTON::Select},
        {true, true, 1000, 360, SHOP_BUTTON::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseShopButton(c.owned, c.equipped, c.coins, c.price), c.expected)
            << c.owned << c.equipped << " " << c.coins << "/" << c.price;
}

// A tile from the scene's template, under the cat's canvas, with the main cat to copy.
struct TileScene : CatTestScene {
    ScriptedRandom scripted;
    TileScene() {
        ThemesSO::ThemeStruct classic;
        classic.name = "classic_theme";
        classic.completionColor = engine::Color(0.2f, 0.8f, 0.3f, 1);
        // Copied from the classic theme, so both share the completion colour. Its id, 4, differs
        // from its position in the list, 1, which lets a test tell which of the two is stored.
        ThemesSO::ThemeStruct night = classic;
        night.name = "night_theme";
        night.id = 4;
        themes.listOfThemes = {classic, night};
    }
    // The tile belongs to the scene, so the reference is good while the scene lives. The random
    // source is set here, before any reveal, so that the offsets a test scripts reach the tile's
    // draws.
    ItemCustoShop& tile(bool withReveal = false) {
        engine::GameObject& o = scene.instantiate(ItemCustoShop::makePrefab(withReveal));
        o.setParent(canvasObject, false);
        auto* t = o.getComponent<ItemCustoShop>();
        t->random = &scripted;
        return *t;
    }
    // A missing object counts as hidden, and so does an active one under an inactive parent.
    bool shown(const engine::GameObject* o) const { return o && o->activeInHierarchy(); }
    bool shown(const engine::Ref<engine::GameObject>& o) const { return shown(o.get()); }
    template <class T>
    bool shown(const engine::Ref<T>& part) const {
        return part && part->gameObject().activeInHierarchy();
    }
};

TEST(ItemCustoShop, ShowsPriceMarkLockAndGlowByOwnershipAndRarity) {
    TileScene s;
    ItemCustoShop& tile = s.tile();
    // A copy, so the changes below leave the catalogue alone and reach the tile when it is handed
    // over through Init.
    auto hat = s.catalogue.listOfHats[2];  // top_hat
    hat.price = 1000;
    hat.levelUnlocked = 5;
    hat.rarity = Constants_quilmar::EPIC;
    s.profile->level = 3;
    // The price shown is 1000 less a tenth, 900. Level 3 is below the required 5, so the lock
    // shows, and the EPIC rarity brings the glow.
    tile.Init(hat);
    EXPECT_EQ(tile.priceText->text, "900");
    EXPECT_TRUE(s.shown(tile.priceGroup));
    EXPECT_FALSE(s.shown(tile.selectedSprite));
    EXPECT_TRUE(s.shown(tile.lockedSprite));
    EXPECT_TRUE(s.shown(tile.rarityGFX));
    ASSERT_TRUE(tile.catavatar);
    EXPECT_TRUE(s.shown(tile.catavatar->rectTransformParent));
    EXPECT_EQ(s.spriteName(tile.catavatar->hat), "top_hat.png");
    EXPECT_FALSE(tile.catavatar->isMainCatavar);
    // The preview is a second CatAvatar in the same scene. It must not take over Instance, or code
    // that uses it would dress the cat in the tile.
    EXPECT_EQ(CatAvatar::Instance, s.cat);

    s.profile->UnlockHat(hat);
    // Reaching the required level exactly is enough to remove the lock.
    s.profile->level = 5;
    hat.rarity = Constants_quilmar::RARE;
    tile.Init(hat);
    EXPECT_FALSE(s.shown(tile.priceGroup));
    EXPECT_TRUE(s.shown(tile.selectedSprite));
    EXPECT_FALSE(s.shown(tile.lockedSprite));
    EXPECT_FALSE(s.shown(tile.rarityGFX));
    EXPECT_EQ(tile.selectedSprite->color, engine::Color::white());  // owned, not worn
    s.profile->hatCustoIndex = hat.id;
    // Wearing changes the profile and not the item, so a refresh is enough; the mark goes from
    // white to the theme's completion colour.
    tile.UpdateDisplay();
    EXPECT_EQ(tile.selectedSprite->color, engine::Color(0.2f, 0.8f, 0.3f, 1));
}

TEST(ItemCustoShop, PreviewCatIsMadeOnceAndBoxesShowTheirPicture) {
    TileScene s;
    ItemCustoShop& tile = s.tile();
    tile.Init(s.catalogue.listOfHats[0]);
    // Kept as a plain pointer so the later checks compare identity: a preview that was destroyed
    // and made again would be caught.
    CatAvatar* preview = tile.catavatar.get();
    ASSERT_NE(preview, nullptr);
    tile.Init(s.catalogue.listOfBoxes[1]);
    EXPECT_EQ(tile.catavatar.get(), preview);
    // A box has no use for the cat, so the preview is hidden, not destroyed, and can come back for
    // the next wearable item.
    EXPECT_FALSE(s.shown(preview->rectTransformParent));
    EXPECT_TRUE(s.shown(tile.defaultSprite));
    EXPECT_EQ(s.spriteName(tile.defaultSprite), "wood_box.png");
    // Disabling the pooled tile keeps its preview.
    tile.gameObject().setActive(false);
    tile.gameObject().setActive(true);
    tile.Init(s.catalogue.listOfCats[1]);
    EXPECT_EQ(tile.catavatar.get(), preview);
    EXPECT_TRUE(s.shown(preview->rectTransformParent));
    EXPECT_EQ(s.spriteName(preview->cat), "tabby_head");
}

TEST(ItemCustoShop, RevealGrantsInMemoryAndShowsTheRightParts) {
    TileScene s;
    ItemCustoShop& tile = s.tile(true);
    s.texts["already_own"] = "Already yours";
    s.texts["new"] = "New!";

    auto box = s.catalogue.listOfBoxes[1];
    tile.Init(box);
    // The return value is the coins won, so an unlocked box gives 0 even though the player did
    // receive something.
    EXPECT_EQ(tile.DisplayDetailedInfo(true), 0);
    EXPECT_EQ(tile.isNewLabel->text, "New!");
    EXPECT_TRUE(s.shown(tile.equipButton));
    EXPECT_TRUE(s.profile->IsTheItemUnlocked(&box));

    // The same box again: already owned, a twentieth of its price instead.
    box.price = 1000;
    // The new price was set on the local copy, so the item is handed over again. The box is owned
    // by now, and the reveal pays 1000 / 20 = 50 and offers no equip button.
    tile.Init(box);
    const int before = s.profile->coins;
    EXPECT_EQ(tile.DisplayDetailedInfo(true), 50);
    EXPECT_EQ(tile.isNewLabel->text, "Already yours");
    EXPECT_FALSE(s.shown(tile.equipButton));
    EXPECT_EQ(s.profile->coins, before + 50);

    CustomisationSO::CommonItemClass fish = item(Constants_quilmar::Food, 5, 0, 1);
    tile.Init(fish);
    s.scripted.offset(1);  // 5 / 2 + 1
    EXPECT_EQ(tile.DisplayDetailedInfo(true), 0);
    EXPECT_FALSE(s.shown(tile.equipButton));
    EXPECT_TRUE(s.shown(tile.qtyText));
    EXPECT_EQ(tile.qtyText->text, "x3");
    EXPECT_EQ(s.profile->getFoodQty(1), 3);

    // Without the grant the coins are drawn and shown, nothing is given.
    tile.Init(item(Constants_quilmar::Coins, 10));
    s.scripted.offset(4);
    // 10 / 3 is 3, and the offset 4 makes it 7. With false the tile still draws, shows and returns
    // the amount, but the purse keeps the 50 from the second box and no more.
    EXPECT_EQ(tile.DisplayDetailedInfo(false), 7);
    EXPECT_EQ(s.profile->coins, before + 50);
}

TEST(ItemCustoShop, EquipWearsTheItemAndTouchesGoToTheListener) {
    // Declared before the scene, so it is destroyed after the tile that points to it.
    struct Listener : ItemTileListener {
        std::vector<std::string> touched;
        void tileTouched(ItemCustoShop& tile) override { touched.push_back(tile.CommunItem().name); }
    } listener;
    TileScene s;
    ItemCustoShop& tile = s.tile(true);
    tile.Init(s.catalogue.listOfHats[2]);
    tile.Equip();
    EXPECT_EQ(s.profile->hatCustoIndex, 2);
    EXPECT_EQ(s.spriteName(s.cat->hat), "top_hat.png");
    // Once the item is worn, the button can't be pressed again.
    EXPECT_FALSE(tile.equipButton->interactable);

    tile.Init(s.catalogue.listOfThemes[1]);
    tile.Equip();
    // The profile stores the theme's id, 4, and not its place in the list. The recorded call below
    // shows that the screens were told to change theme as well.
    EXPECT_EQ(s.profile->themeIndex, 4);
    ASSERT_FALSE(s.screens.themes.empty());
    EXPECT_EQ(s.screens.themes.back(), (std::pair<int, bool>{4, true}));

    tile.Action(true);  // listed by nobody: nothing
    tile.listener = &listener;
    // A touch passed as false goes no further even with a listener set, so the list ends with a
    // single entry, from the last call.
    tile.Action(false);
    tile.Action(true);
    EXPECT_EQ(listener.touched, std::vector<std::string>{"night_theme"});
}
