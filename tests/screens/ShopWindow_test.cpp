// The shop's customisation page as a player sees it in the window: the week's
// tiles drawn in the grid, the selection's name, price and buy button on the
// screen, every label in words rather than its text key.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/ItemCustoShop.h"
#include "cat/ShopScreen.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/UiRaycast.h"
#include "platform/window/SdlBackend.h"
#include "screens/LocalizedLabel.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/GameInAWindow.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::GameInAWindow;
using zarnikel::testing::pixelsChanged;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// Goes depth first, parent before children. An inactive object ends the walk for its whole
// subtree, so the checks built on this see only what the player could see.
void eachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    if (!root.activeInHierarchy()) return;
    visit(root);
    for (engine::GameObject* child : root.children()) eachObject(*child, visit);
}

}  // namespace

TEST(ShopWindow, TheCustomisationPageShowsItsTilesAndTheSelectionInWords) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    // Declared after the display and so undone before the display goes away; it must be set before
    // the window is created, since that is when the display name is used.
    EnvironmentOverride environment;
    environment.useDisplay(display.name());

    TempFolder folder;
    {
        // This game exists only to write a save. It is gone at the end of the block, and the game
        // under test then loads the profile and settings from the same folder.
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.profile().coins = 1000;
        // A fixed list keeps the page's content the same from run to run; its first entry is the
        // beret that the name and price checks below rely on.
        first.settings().listOfItemOnlineShop = {"hat_beret", "hat_top", "glasses_round", "cat_black_night",
                                                 "collar_red", "night"};
        ASSERT_TRUE(first.game->saves->Save());
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    std::string whyNot;
    // The window and the loop refer to the scene, so they are declared after the game and are
    // destroyed before it.
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    engine::GameLoop loop(t.scene, *window);
    // Draws the given number of frames and returns the picture after the last one, which gives
    // page transitions time to finish. The result is empty if the capture fails, so callers check
    // it before use.
    auto shot = [&](int frames) {
        for (int i = 0; i < frames; ++i) loop.frame();
        return window->captureScreen();
    };

    t.game->screens->DisplayShopScreen();
    const std::optional<engine::Texture2D> title = shot(60);
    t.game->screens->shop->DisplayCustoShop();
    shot(60);
    CustomisationShopScreen& page = *t.game->screens->shop->custoShopScreen;
    // Stops here if the page is nearly empty, since the first tile is dereferenced on the next
    // line.
    ASSERT_GE(page.placedTiles(), 4);
    page.SelectItem(page.firstElement->CommunItem(), page.firstElement.get());
    const std::optional<engine::Texture2D> custo = shot(30);
    ASSERT_TRUE(title && custo);
    ASSERT_EQ(custo->width(), 1080);
    // Set the variable to a file path to keep the picture for inspection; when it is unset nothing
    // is written.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*custo, keep);

    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    // Nothing the page shows lies under another part of it or under the cat.
    const engine::Rect gridRect = page.firstElement->gameObject().parent()->transform().worldRect();
    const engine::Rect catRect = zarnikel::testing::catRect(*CatAvatar::Instance);
    // The grid's rectangle comes from the parent of the first tile. The buy button, name and price
    // must each stay clear of both that area and the cat.
    for (auto* part : {&page.buyButton->gameObject(), &page.nameText->gameObject(), &page.priceText->gameObject()}) {
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(part->transform().worldRect(), gridRect)) << part->name();
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(part->transform().worldRect(), catRect)) << part->name();
    }
    engine::GameObject* grid = page.firstElement->gameObject().parent();
    int tilesSeen = 0;
    for (engine::GameObject* child : grid->children()) {
        // Inactive children take no part in the layout check or the count, so the total can be
        // compared with the number of tiles the page says it placed.
        if (!child->activeInHierarchy()) continue;
        const engine::Rect r = child->transform().worldRect();
        EXPECT_TRUE(zarnikel::testing::rectInside(r, screen)) << child->name() << " leaves the screen: " << r.x << "," << r.y << " " << r.width << "x" << r.height << " screen " << screen.x << "," << screen.y << " " << screen.width << "x" << screen.height;
        ++tilesSeen;
    }
    EXPECT_EQ(tilesSeen, page.placedTiles());
    // Compares the shop's title page with this one inside the grid's area only, so changes
    // elsewhere on the screen can't satisfy it.
    EXPECT_GT(pixelsChanged(*title, *custo, grid->transform().worldRect()), 2000) << "the grid is drawn";

    for (auto* part : {&page.buyButton->gameObject(), &page.nameText->gameObject(), &page.priceText->gameObject()}) {
        // Being active is required first, because a hidden part would still have a rectangle that
        // could pass the position check.
        ASSERT_TRUE(part->activeInHierarchy()) << part->name();
        EXPECT_TRUE(zarnikel::testing::rectInside(part->transform().worldRect(), screen)) << part->name();
    }
    EXPECT_EQ(page.priceText->text, "360");
    EXPECT_NE(page.nameText->text, "hat_beret");
    // A label still equal to its key means the text was never looked up.
    eachObject(*t.game->screens->shopScreen, [](engine::GameObject& o) {
        if (auto* localized = o.getComponent<LocalizedLabel>())
            if (auto* label = o.getComponent<engine::Label>())
                EXPECT_NE(label->text, localized->key) << o.name() << " shows its raw text key";
    });
}

TEST(ShopWindow, TheTitleAndCoinPagesShowTheirButtonsOnTheScreenInWords) {
    GameInAWindow w;
    // The seven brushes are what the trade buttons on the coin page need in order to be enabled at
    // the end of the test.
    ASSERT_TRUE(w.open([](PlayerInfo& p) {
        p.magicPaintBrushNumber = 7;
    }));
    TestGame& t = *w.game;
    engine::SdlBackend* window = w.window.get();
    engine::GameLoop& loop = *w.loop;
    auto shot = [&](int frames) {
        for (int i = 0; i < frames; ++i) loop.frame();
        return window->captureScreen();
    };
    // Taken before the shop opens, as the reference for proving that the title page was really
    // drawn.
    const std::optional<engine::Texture2D> before = shot(10);
    ShopScreen& shop = *t.game->screens->shop;
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    // Every label in words; every button on the screen, the top-most thing where it stands.
    auto checkPage = [&](engine::GameObject& page, const char* what) {
        eachObject(page, [&](engine::GameObject& o) {
            auto* localized = o.getComponent<LocalizedLabel>();
            auto* label = o.getComponent<engine::Label>();
            if (localized && label) {
                EXPECT_NE(label->text, localized->key) << what << ": " << o.name() << " shows its raw text key";
            }
            if (o.getComponent<engine::Button>()) {
                EXPECT_TRUE(zarnikel::testing::rectInside(o.transform().worldRect(), screen))
                    << what << ": " << o.name() << " leaves the screen";
                // Asks what a press at the button's centre would hit, which catches a button that
                // is on the screen but lies under something else.
                engine::GameObject* top = engine::topMostUI(t.scene, screenCenter(o));
                bool reached = false;
                // The object hit may be a child such as the button's own label, so the walk goes
                // up through the parents until it meets the button. With nothing hit the loop
                // doesn't run and the check fails.
                for (engine::GameObject* at = top; at; at = at->parent()) reached = reached || at == &o;
                EXPECT_TRUE(reached) << what << ": " << (top ? top->name() : "nothing") << " covers " << o.name();
            }
        });
    };

    ASSERT_TRUE(t.click(t.game->widgets.shopButton));
    const std::optional<engine::Texture2D> title = shot(60);
    // Confirms the click led to the title page before its contents are examined.
    ASSERT_TRUE(shop.isTitleShown());
    checkPage(*shop.titleShopScreen, "title page");
    ASSERT_TRUE(before && title);
    EXPECT_GT(pixelsChanged(*before, *title, shop.titleShopScreen->transform().worldRect()), 2000) << "the page is drawn";

    t.game->screens->DisplayShopCoin();
    const std::optional<engine::Texture2D> coins = shot(60);
    ASSERT_TRUE(shop.isDisplayingCoins);
    ASSERT_TRUE(coins);
    // The suffix keeps this picture apart from the one the other test writes under the same
    // variable: a value of shot gives shot_coins.png here.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*coins, std::string(keep) + "_coins.png");
    checkPage(*shop.coinPage, "coin page");
    EXPECT_TRUE(shop.tradeButton->interactable && shop.tradeAllButton->interactable) << "7 brushes to trade";
    // The reference is now the title page, so the coin page must have visibly replaced it within
    // its own area.
    EXPECT_GT(pixelsChanged(*title, *coins, shop.coinPage->transform().worldRect()), 2000) << "the page is drawn";
}
