// The chest page on its own scene: which chests the row shows, what a tap on
// each widget does, the opening as one saved step, the ad button's places,
// the chest-won panel and the widgets' event coins.
#include <gtest/gtest.h>

#include <climits>

#include "cat/ChestTestScene.h"
#include "cat/ChestWon.h"
#include "cat/InfoButton.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace {

struct ChestPageTest : testing::Test {
    ChestTestScene s;
    PlayerInfo& profile() { return *s.profile; }
    // Overwrites the counts of the first types and leaves the later ones as they were, so a test
    // that runs several cases must clear the list first. chestOwned must already hold at least as
    // many entries as are passed.
    void own(std::vector<int> counts) {
        for (std::size_t t = 0; t < counts.size(); ++t) profile().chestOwned[t] = counts[t];
    }
};

}  // namespace

TEST_F(ChestPageTest, TheRowShowsTheFirstThreeOwnedChestsInTypeOrderAndTheCatCountsThem) {
    struct Case {
        std::vector<int> counts;
        std::vector<int> shown;
        std::string words;
    };
    // The row fills by rising type and stops at three widgets, while the words count the chests
    // that do not fit too. With counts 1, 2, 0, 0, 2 it shows types 0, 1, 1, leaves the two of
    // type 4 out, and still says 5.
    const Case cases[] = {
        {{}, {}, "no_more_chest"},
        {{1}, {0}, "one_chest"},
        {{2, 0, 1}, {0, 0, 2}, "number_of_chests(3)"},
        {{1, 2, 0, 0, 2}, {0, 1, 1}, "number_of_chests(5)"},
    };
    for (const Case& c : cases) {
        profile().chestOwned.assign(9, 0);
        own(c.counts);
        s.page->Init(true);
        EXPECT_EQ(s.shownTypes(), c.shown) << c.words;
        EXPECT_EQ(s.bubbleText(), c.words);
        EXPECT_FALSE(s.page->itemsUI->activeSelf());
    }
    // Five chests: once the first is opened and closed, the row shows the next three of the four left.
    ASSERT_TRUE(s.page->openFirstChest());
    // This tap closes the chest, and the refill follows half a second later, hence the 0.6 s. The
    // counts are then 0, 2, 0, 0, 2, which gives 1, 1, 4.
    s.widget(0).Touch();
    s.runFor(0.6);
    EXPECT_EQ(s.shownTypes(), (std::vector<int>{1, 1, 4}));
    EXPECT_EQ(profile().chestOwned[0], 0);
}

TEST_F(ChestPageTest, OnlyTheFirstChestOpensAndAnyTapWhileItIsOpenClosesItThenTheRowRefills) {
    own({2, 0, 1});
    s.page->Init(false);
    // Another widget while the first is closed: it only shakes.
    s.widget(1).Touch();
    // A tap that may not open a chest shows as a tween on the widget's own transform; the counts
    // and the save stay untouched.
    EXPECT_TRUE(engine::tween::isTweening(s.widget(1).transform()));
    EXPECT_FALSE(s.widget(0).IsOpen());
    EXPECT_EQ(profile().chestOwned[0], 2);
    EXPECT_EQ(s.saves, 0);

    // Three quick taps on the first: it opens once, then closes; one chest used, one save.
    s.widget(0).Touch();
    EXPECT_TRUE(s.widget(0).IsOpen());
    s.widget(0).Touch();
    s.runFor(0.2);
    s.widget(0).Touch();
    EXPECT_EQ(s.cat->currentState, CatAvatar::STATES::happy);
    EXPECT_EQ(profile().chestOwned[0], 1);
    EXPECT_EQ(s.saves, 1);
    EXPECT_EQ(s.widget(0).animator->lastTrigger(), "Close");
    EXPECT_TRUE(s.widget(0).IsOpen()) << "closing until the refill";
    // This is 0.6 s after the tap that began the closing but 0.4 s after the last one. The chest
    // would be refilled by now if the later tap had not restarted the half second.
    s.runFor(0.4);
    EXPECT_TRUE(s.widget(0).IsOpen()) << "the last tap moved the refill back";
    s.runFor(0.2);
    EXPECT_FALSE(s.widget(0).IsOpen());
    // One chest of type 0 and one of type 2 are left, so the row has two widgets and the third
    // stays hidden.
    EXPECT_EQ(s.shownTypes(), (std::vector<int>{0, 2}));

    // A tap on another widget while the first is open closes the first too.
    s.widget(0).Touch();
    // The second widget holds the type 2 chest. The tap on it is spent on closing the first, so
    // its own count must still be 1 after the refill.
    s.widget(1).Touch();
    EXPECT_EQ(s.widget(0).animator->lastTrigger(), "Close");
    s.runFor(0.6);
    EXPECT_EQ(s.shownTypes(), (std::vector<int>{2}));
    EXPECT_EQ(profile().chestOwned[2], 1) << "an opening uses a chest of its own type only";
}

TEST_F(ChestPageTest, AnOpeningGrantsItsItemsSavesOnceAndTheTilesGrowInOneAfterAnother) {
    own({1});
    // An item the player already has pays coins instead: the price of 400 turns into the 20 coins
    // checked below.
    profile().Unlock(s.catalogue.listOfHats[0]);  // the beret, price 400, already owned
    s.catalogue.listOfHats[2].lootable = false;    // so COMMON is only the beret
    s.catalogue.listOfCollars[1].lootable = false;
    // A single weight makes the draw certain: whatever r from 1 to 5 comes up, the first running
    // total of 5 reaches it.
    s.table.listOfDrops[0] = dropOf("drop_a", {{Constants_quilmar::COMMON, 5}});
    const int coinsBefore = profile().coins;
    s.page->Init(false);
    s.widget(0).Touch();
    // An assertion rather than an expectation, because the next lines index the second tile.
    ASSERT_EQ(s.wonNames(), (std::vector<std::string>{"beret", "coins_bag"})) << "by rarity: COMMON before COINS";
    // The amount paid is random within its range, so the totals below are worked out from this
    // grant and not from a fixed number.
    const ItemGrant paid = s.page->wonTiles()[1]->lastGrant();
    EXPECT_EQ(paid.kind, ItemGrant::KIND::Coins);
    EXPECT_GE(paid.amount, 30);
    EXPECT_LE(paid.amount, 90);
    EXPECT_EQ(s.page->wonTiles()[0]->lastGrant(), (ItemGrant{ItemGrant::KIND::AlreadyOwned, 20}));
    EXPECT_EQ(profile().coins, coinsBefore + 20 + paid.amount);
    EXPECT_EQ(s.saves, 1);
    EXPECT_EQ(profile().chestOwned[0], 0);

    // Coins leave the chest once its animator is in the open state, one particle a coin.
    EXPECT_EQ(s.widget(0).coinParticle->maxParticles, 20 + paid.amount);
    s.runFor(0.1);
    EXPECT_EQ(s.widget(0).animator->currentState(), "Open");
    EXPECT_TRUE(s.widget(0).openChestImage->gameObject().activeSelf());
    EXPECT_EQ(s.widget(0).coinParticle->particleCount(), 20 + paid.amount);

    auto scaleY = [&](std::size_t k) { return s.page->wonTiles()[k]->transform().localScale.y; };
    EXPECT_FLOAT_EQ(scaleY(0), 0);
    s.runFor(1.1);  // 1.2 s in: the first grows, the second waits for 1.5 s
    EXPECT_GT(scaleY(0), 0.3f);
    EXPECT_FLOAT_EQ(scaleY(1), 0);
    // Now 2.0 s in, the second tile has had the half second since 1.5 s to reach its full size.
    s.runFor(0.8);
    EXPECT_NEAR(scaleY(0), 1, 1e-4);
    EXPECT_NEAR(scaleY(1), 1, 1e-4);
}

TEST_F(ChestPageTest, AFailedSaveGivesTheChestBackGrantsNothingAndTheCatSaysSo) {
    own({1});
    // A copy taken before the tap, since profile() returns the live object that the opening
    // changes.
    const PlayerInfo before = profile();
    s.saveWorks = false;
    s.page->Init(false);
    engine::LogCapture log;
    s.widget(0).Touch();
    // The chest, the coins and the hats must all read as before the tap, so a failed save undoes
    // the whole opening and not just the count.
    EXPECT_EQ(profile().chestOwned[0], 1);
    EXPECT_EQ(profile().coins, before.coins);
    EXPECT_EQ(profile().hatCustoOwned, before.hatCustoOwned);
    EXPECT_NE(s.bubbleText().find("save failed"), std::string::npos) << s.bubbleText();
    // The widget has to stay closed here, or the retry below would count as a closing tap and open
    // nothing.
    EXPECT_FALSE(s.widget(0).IsOpen());
    EXPECT_FALSE(s.page->itemsUI->activeSelf());
    // The next tap tries again.
    s.saveWorks = true;
    s.widget(0).Touch();
    EXPECT_EQ(profile().chestOwned[0], 0);

    // A chest whose draws find no lootable item: nothing won, the chest used all the same.
    profile().chestOwned[4] = 1;
    // Init rebuilds the row with the type 4 chest in front and closed. Without it the first widget
    // would still be open from the last tap, and the next one would just close it.
    s.page->Init(false);
    s.widget(0).Touch();
    EXPECT_TRUE(s.wonNames().empty());
    EXPECT_EQ(profile().chestOwned[4], 0);
}

TEST_F(ChestPageTest, CountsFromADamagedSaveAreReadSafelyAndKept) {
    engine::LogCapture log;
    // The negative count is read as no chest, and the huge one fills the three widgets without a
    // loop over its whole value. The words show INT_MAX, so the -4 does not lower the total and
    // the two of type 7 do not wrap it round.
    profile().chestOwned = {-4, INT_MAX, 0, 0, 0, 0, 0, 2, 0};  // type 7 is not in the table
    s.page->Init(true);
    EXPECT_EQ(s.shownTypes(), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(s.bubbleText(), "number_of_chests(" + std::to_string(INT_MAX) + ")");
    EXPECT_TRUE(log.contains("type 7"));
    EXPECT_EQ(s.page->getListOfChestType(3), (std::vector<int>{1, 1, 1}));
    s.widget(0).Touch();
    EXPECT_EQ(profile().chestOwned[1], INT_MAX - 1);
    // The odd entries stay as they were loaded: an opening changes the count of the type it used
    // and repairs nothing else.
    EXPECT_EQ(profile().chestOwned[0], -4);
    EXPECT_EQ(profile().chestOwned[7], 2);
}

TEST_F(ChestPageTest, TheAdChestButtonStandsBesideTheChestsOnlyWhileAnAdCanBeShown) {
    struct Case {
        int owned;
        int adAvailable;  // -1: no ad layer
        bool shownAfter;
        engine::Vec3 position;
    };
    // With no chest owned the button shows even without an ad layer, in its own place. Beside
    // chests it needs a callback that answers true; a missing callback and one that answers false
    // both hide it.
    const Case cases[] = {
        {0, -1, true, ChestScreen::AD_POSITION_NO_CHEST},  {2, -1, false, {}},
        {2, 0, false, {}}, {2, 1, true, ChestScreen::AD_POSITION_BESIDE_CHESTS},
    };
    for (const Case& c : cases) {
        profile().chestOwned.assign(9, 0);
        profile().chestOwned[0] = c.owned;
        // One page serves the four cases, so the callback of the case before has to be cleared for
        // -1 to mean that there is none.
        s.page->isChestAdAvailable = nullptr;
        if (c.adAvailable >= 0) s.page->isChestAdAvailable = [&c] { return c.adAvailable == 1; };
        // Switched on before Init, so a hidden button was hidden by Init and not left over from
        // the case before.
        s.page->videoChest->gameObject().setActive(true);
        s.page->Init(false);
        EXPECT_EQ(s.page->videoChest->gameObject().activeSelf(), c.shownAfter) << c.owned << "/" << c.adAvailable;
        if (c.shownAfter) EXPECT_EQ(s.page->videoChest->transform().localPosition, c.position);
    }
    EXPECT_FALSE(s.page->buyChest->gameObject().activeSelf());
}

TEST_F(ChestPageTest, TheFirstChestShakesEveryThreeSecondsUntilThePageHides) {
    own({1});
    s.page->Init(false);
    // The timed shake moves the closed picture inside the widget, whereas a refused tap shakes the
    // widget itself, so the test has to watch this transform.
    engine::Transform& closed = s.widget(0).closeChestImage->transform();
    // The checks at 2.9 s and 3.1 s stand on both sides of the three second mark.
    s.runFor(2.9);
    EXPECT_FALSE(engine::tween::isTweening(closed));
    s.runFor(0.2);
    EXPECT_TRUE(engine::tween::isTweening(closed));
    s.page->Close();
    // Longer than one period, so a timer that survived Close would have fired again and still be
    // waiting under this name.
    s.runFor(3.5);
    EXPECT_FALSE(s.page->isInvoking("ShakeFirstChest"));
}

TEST_F(ChestPageTest, TheInfoButtonSpeaksTheDropRatesOfItsChest) {
    own({1});
    s.page->Init(false);
    InfoButton* info = s.widget(0).gameObject().getComponentInChildren<InfoButton>(true);
    ASSERT_NE(info, nullptr);
    info->table = &s.table;
    info->displayInfoAboutFirstChest();
    EXPECT_EQ(s.bubbleText(), "70% of COMMON\n30% of RARE\nand \n100% of COINS\n");
}

TEST_F(ChestPageTest, BuyingGivesThreeChestsOfTheFirstTwoTypesInOneSave) {
    s.page->BuyChest();
    // Which of the two types comes up is not fixed, so the sum is checked and not the single
    // counts.
    EXPECT_EQ(profile().chestOwned[0] + profile().chestOwned[1], 3);
    EXPECT_EQ(s.saves, 1);
    // The page was not initialised in this test, so the row can only be filled by BuyChest itself.
    EXPECT_EQ(s.shownTypes().size(), 3u);
}

TEST_F(ChestPageTest, TheRowBuiltInCodeTakesThreePooledWidgetsAndLaysThemOutHalfASecondLater) {
    std::vector<engine::Ref<Chest>> built = s.page->chests;
    s.page->InitChests();
    ASSERT_EQ(s.page->chests.size(), 3u);
    for (const auto& chest : s.page->chests) {
        // The widget needs this link back to the page, since its taps are answered there.
        EXPECT_EQ(chest->parentChestScreen.get(), s.page);
        EXPECT_EQ(chest->gameObject().parent(), s.page->chestGroup.get());
    }
    auto* layout = s.page->chestGroup->getComponent<engine::HorizontalLayoutGroup>();
    // The layout group starts switched off and comes on after the delay, so positions read before
    // that are not the final ones.
    EXPECT_FALSE(layout->enabled());
    s.runFor(0.6);
    EXPECT_TRUE(layout->enabled());
}

TEST(ChestPage, TheWidgetsTakeTheRunningEventsCoinPictures) {
    struct Case {
        int event;
        std::vector<std::string> sheet;
    };
    // Events 0 and 2 both give the plain coin, while 11 gives two pictures whose order counts in
    // the comparison.
    const Case cases[] = {{0, {"board/bonus/coin"}},
                          {2, {"board/bonus/coin"}},
                          {11, {"board/bonus/ingot", "board/bonus/coin_chinese"}},
                          {15, {"board/bonus/coin_pirate"}}};
    for (const Case& c : cases) {
        ChestTestScene fresh;  // the pictures are chosen when a widget is made
        // Has to be set before InitChests, which makes the widgets and so fixes their pictures.
        fresh.page->runningEvent = [&c] { return c.event; };
        fresh.page->InitChests();
        fresh.scene.step(1.0f / 60);
        std::vector<std::string> names;
        for (const auto& picture : fresh.page->chests[0]->coinParticle->textureSheetAnimation.sprites)
            names.push_back(picture ? picture->name() : "<none>");
        EXPECT_EQ(names, c.sheet) << c.event;
    }
}

TEST_F(ChestPageTest, TheChestWonPanelShowsTheChestWithItsCountOrARevealedItem) {
    UiBuild ui(s.scene);
    engine::GameObject& panel = ui.rect(*s.canvasObject, "Panel", kCenter, {0, 0}, {520, 380});
    ChestWon& won = buildChestWon(ui, panel, &s.table, [this](const std::string& n) { return s.sprite(n); });
    // The panel borrows the page's step, so what it grants goes through the same recorded save and
    // obeys saveWorks.
    won.profileStep = s.page->profileStep;
    won.Init(2, 3);
    EXPECT_EQ(won.QtyText->text, "x3");
    EXPECT_TRUE(won.QtyText->gameObject().activeSelf());
    EXPECT_EQ(won.chestImage->sprite->name(), "gold_closed");
    EXPECT_TRUE(won.ChestButton->interactable);
    // A count of 1 hides the label, as the picture alone already says one chest.
    won.Init(0, 1);
    EXPECT_FALSE(won.QtyText->gameObject().activeSelf());
    {
        engine::LogCapture log;
        won.Init(8, 1);  // no picture of that type
        // The picture is switched off for an unknown type, so the one from the call before does
        // not stay on show.
        EXPECT_FALSE(won.chestImage->enabled());
        EXPECT_TRUE(log.contains("type 8"));
    }
    s.runFor(0.6);
    EXPECT_NEAR(won.maskImage->transform().sizeDelta.x, ChestWon::CHEST_MASK_SIZE, 1);

    // A revealed item is granted and saved; a failed save takes it back and hides the tile.
    EXPECT_TRUE(won.Init(s.catalogue.listOfHats[2]));
    EXPECT_TRUE(profile().IsTheItemUnlocked(&s.catalogue.listOfHats[2]));
    EXPECT_FALSE(won.isChestImageShown());
    EXPECT_FALSE(won.ChestButton->interactable);
    s.saveWorks = false;
    EXPECT_FALSE(won.Init(s.catalogue.listOfCollars[1]));
    EXPECT_FALSE(profile().IsTheItemUnlocked(&s.catalogue.listOfCollars[1]));
    EXPECT_FALSE(won.reward->gameObject().activeSelf());
    EXPECT_EQ(s.saves, 2);
}
