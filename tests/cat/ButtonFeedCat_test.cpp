// Feeding the cat on the quick options' feed tab, as a player does it: a fish
// dragged onto the cat is eaten, one dragged away makes it sulk, an empty
// stock sells more for coins; a meal or a purchase whose save fails is undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/ButtonFeedCat.h"
#include "cat/CatAvatar.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

TEST(ButtonFeedCat, ClosenessGrowsFromTheStartDistanceToOneAtTheCat) {
    struct Case {
        float toCat, startToMouth, expected;
    };
    const Case cases[] = {
        {300, 200, 0},    // farther than it started: nothing
        {200, 200, 0},    // as far as it started
        {100, 200, 0.5f},
        {50, 200, 0.75f},  // eaten above 0.7
        {0, 200, 1},
        {0, 0, 1},  // started at the mouth and reached the cat: no 0 / 0
        {10, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ButtonFeedCat::closeness(c.toCat, c.startToMouth), c.expected) << c.toCat << " " << c.startToMouth;
}

namespace {

std::vector<ButtonFeedCat*> feedWidgets(TestGame& t) {
    std::vector<ButtonFeedCat*> widgets;
    for (engine::GameObject* child : t.game->screens->quickOptions->feedCatUI->children())
        if (auto* widget = child->getComponent<ButtonFeedCat>()) widgets.push_back(widget);
    return widgets;
}

engine::Vec2 catPoint() { return CatAvatar::Instance->transform().position().xy(); }

// From the title: the quick options, then the feed tab.
void openFeedTab(TestGame& t) {
    t.game->screens->DisplayOption(false);
    t.runFor(0.6);
    engine::GameObject* tab = t.game->screens->quickOptions->gameObject().find("FeedTab");
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(click(t.scene, *tab));
    t.runFor(0.3);
    ASSERT_TRUE(t.shown(t.game->screens->quickOptions->feedCatUI.get()));
}

void dragFish(TestGame& t, ButtonFeedCat& widget, engine::Vec2 to) {
    dragFromTo(t.scene, screenCenter(widget.foodImage->gameObject()), to, 12);
    t.runFor(0.2);
}

}  // namespace

TEST(ButtonFeedCatScenario, FishDraggedToTheCatAreEatenAwayTheCatSulksEmptyStockSellsMore) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) {
        p.coins = 1000;
        p.foodOwned.at(0) = 2;
        p.foodOwned.at(1) = 1;
    });
    TestGame& t = *game;
    openFeedTab(t);
    EXPECT_EQ(t.game->screens->quickOptions->nameText->text, LanguageManager::getString("feed_the_cat"));
    const std::vector<ButtonFeedCat*> widgets = feedWidgets(t);
    ASSERT_EQ(widgets.size(), 4u);
    ButtonFeedCat& sardine = *widgets[0];
    ButtonFeedCat& salmon = *widgets[1];
    EXPECT_EQ(sardine.foodQuantityText->text, "x2");
    EXPECT_EQ(sardine.foodPriceText->text, "90") << "5 fish at 20, a tenth off";
    EXPECT_FALSE(t.shown(&sardine.buyMoreFish->gameObject()));
    PlayerInfo& p = t.profile();
    const int xp = p.sardines;

    // Away from the cat: nothing eaten, the cat sulks once.
    const engine::Vec2 start = screenCenter(sardine.foodImage->gameObject());
    dragFish(t, sardine, {start.x + 250, start.y + 150});
    EXPECT_EQ(p.getFoodQty(0), 2);
    EXPECT_EQ(CatAvatar::Instance->currentState, CatAvatar::STATES::badOnce);
    EXPECT_FALSE(t.shown(&sardine.foodFishPhysicsImage->gameObject()));
    EXPECT_EQ(sardine.foodImage->transform().localPosition, sardine.ImageLocalPosition) << "the fish went back";

    // Onto the cat: eaten, and the bones fly off the released hinge.
    CatAvatar::Instance->idle();
    dragFish(t, sardine, catPoint());
    EXPECT_EQ(p.getFoodQty(0), 1);
    EXPECT_EQ(p.sardines, xp + 10);
    EXPECT_NE(CatAvatar::Instance->currentState, CatAvatar::STATES::badOnce) << "a fish eaten is no reason to sulk";
    EXPECT_TRUE(t.shown(&sardine.foodFishPhysicsImage->gameObject()));
    EXPECT_EQ(sardine.foodFishPhysicsImage->sprite, sardine.fishEatenSprite);
    EXPECT_FALSE(sardine.hingeJoint2D->enabled());
    EXPECT_EQ(sardine.foodQuantityText->text, "x1");

    dragFish(t, sardine, catPoint());
    EXPECT_EQ(p.getFoodQty(0), 0);
    EXPECT_EQ(p.sardines, xp + 20);
    EXPECT_TRUE(t.shown(&sardine.buyMoreFish->gameObject())) << "the last fish eaten: the buy button";
    EXPECT_FALSE(t.shown(sardine.arrowDragHelper.get()));
    // An empty stock drags nothing.
    dragFish(t, sardine, catPoint());
    EXPECT_EQ(p.sardines, xp + 20);

    // The second kind: a hundred and the cat's love.
    const float love = CatAvatar::Instance->loveIntensity;
    dragFish(t, salmon, catPoint());
    EXPECT_EQ(p.getFoodQty(1), 0);
    EXPECT_EQ(p.sardines, xp + 120);
    EXPECT_GT(CatAvatar::Instance->loveIntensity, love);

    ASSERT_TRUE(click(t.scene, sardine.buyMoreFish->gameObject()));
    EXPECT_EQ(p.coins, 910);
    EXPECT_EQ(p.getFoodQty(0), 5);
    EXPECT_FALSE(t.shown(&sardine.buyMoreFish->gameObject()));
    game.reset();
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().coins, 910);
    EXPECT_EQ(again.profile().getFoodQty(0), 5);
    EXPECT_EQ(again.profile().getFoodQty(1), 0);
    EXPECT_EQ(again.profile().sardines, xp + 120) << "every meal reached the disk";
}

TEST(ButtonFeedCatScenario, AMealOrAPurchaseWhoseSaveFailsIsUndone) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) {
        p.coins = 1000;
        p.foodOwned.at(0) = 1;
    });
    TestGame& t = *game;
    openFeedTab(t);
    const std::vector<ButtonFeedCat*> widgets = feedWidgets(t);
    ASSERT_EQ(widgets.size(), 4u);
    PlayerInfo& p = t.profile();
    const int xp = p.sardines;
    t.storage.setHook([](engine::StorageStep step, const std::string&) { return step != engine::StorageStep::WriteTemp; });

    dragFish(t, *widgets[0], catPoint());
    EXPECT_EQ(p.getFoodQty(0), 1);
    EXPECT_EQ(p.sardines, xp);
    EXPECT_NE(t.catWords().find(LanguageManager::getString("save_failed")), std::string::npos) << t.catWords();
    t.frames(1);  // a failed save drops the others of its frame

    ButtonFeedCat& salmon = *widgets[1];
    ASSERT_TRUE(t.shown(&salmon.buyMoreFish->gameObject()));
    EXPECT_FALSE(salmon.buyFish());
    EXPECT_EQ(p.coins, 1000);
    EXPECT_EQ(p.getFoodQty(1), 0);
    EXPECT_TRUE(t.shown(&salmon.buyMoreFish->gameObject()));
    t.storage.setHook(nullptr);
    game.reset();
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().coins, 1000);
    EXPECT_EQ(again.profile().getFoodQty(0), 1);
    EXPECT_EQ(again.profile().getFoodQty(1), 0);
}
