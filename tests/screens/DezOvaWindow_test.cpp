// The shop's DezOva page as a player sees it in the window, offline with the
// built-in kits: both stands drawn on the screen side by side with their
// kit's name, texts and price in words, the preview cats inside their
// frames, and with a kit tried on, the page's price and buy button clear of
// the stands and of the cat.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cat/CatAvatar.h"
#include "cat/CustomisationShopScreen.h"
#include "cat/DezOvaStand.h"
#include "cat/ShopScreen.h"
#include "data/PlayerInfo.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/window/SdlBackend.h"
#include "screens/LocalizedLabel.h"
#include "screens/ScreensManager.h"
#include "support/GameInAWindow.h"
#include "support/RealTimeSteps.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::GameInAWindow;
using zarnikel::testing::TestGame;

namespace {

// Looks at every second pixel in both directions, so one counted sample stands for about four
// pixels. A sample counts when its channel differences add up to more than 60.
int pixelsChanged(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Rect& r) {
    int changed = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y += 2)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2) {
            const engine::Color32 p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++changed;
        }
    return changed;
}

// Visits parents before their children and leaves out a whole branch as soon as its root is
// inactive, so only what can be shown is visited.
void eachObject(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    if (!root.activeInHierarchy()) return;
    visit(root);
    for (engine::GameObject* child : root.children()) eachObject(*child, visit);
}

engine::Rect rectOf(engine::GameObject& o) { return o.transform().worldRect(); }

}  // namespace

TEST(DezOvaWindow, BothStandsShowTheirKitsInWordsOnTheScreen) {
    GameInAWindow w;
    // 8000 coins are more than the 4500 the tried-on kit costs further down.
    ASSERT_TRUE(w.open([](PlayerInfo& p) {
        p.coins = 8000;
    }));
    TestGame& t = *w.game;
    engine::SdlBackend* window = w.window.get();
    engine::GameLoop& loop = *w.loop;
    // Draws the given number of frames before capturing, so that what was just opened has time to
    // settle. The result is empty if the capture failed.
    auto shot = [&](int frames) {
        for (int i = 0; i < frames; ++i) loop.frame();
        return window->captureScreen();
    };

    t.game->screens->DisplayShopScreen();
    // Taken before the kit page opens, as the picture the stands are compared with later.
    const std::optional<engine::Texture2D> title = shot(60);
    ShopScreen& shop = *t.game->screens->shop;
    shop.displayKitCatShop();
    // The kits are not there at once, so this waits for both stands. The condition itself draws a
    // frame each time it is checked, which keeps the window going during the wait.
    ASSERT_TRUE(zarnikel::testing::runUntilWithin(t.scene, [&] {
        loop.frame();
        return shop.dezOvaStand->isDezOvaAvailable && shop.dezOvaStand_2->isDezOvaAvailable;
    }));
    DezOvaStand& first = *shop.dezOvaStand;
    DezOvaStand& second = *shop.dezOvaStand_2;
    // Trying a kit on makes the cat speak and brings up the page's name, price and buy button, all
    // of which are checked below.
    ASSERT_TRUE(click(t.scene, first.tryOnToggle->gameObject()));
    const std::optional<engine::Texture2D> page = shot(60);
    ASSERT_TRUE(title && page);
    ASSERT_EQ(page->width(), 1080);
    // With this variable set to a path, the page is saved there as a PNG for a person to look at.
    // It has no effect on the result.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*page, keep);

    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    // Measured after the page has settled, and used for both the stands and the buying controls.
    const engine::Rect catRect = zarnikel::testing::catRect(*CatAvatar::Instance);
    EXPECT_FALSE(zarnikel::testing::rectsOverlap(rectOf(first.gameObject()), rectOf(second.gameObject())));
    // The cat names the kit tried on: its bubble leaves both stands whole.
    ASSERT_TRUE(CatAvatar::Instance->bubbleTxt && CatAvatar::Instance->bubbleTxt->isShown());
    const engine::Rect bubble = zarnikel::testing::bubbleRect(*CatAvatar::Instance);
    for (DezOvaStand* stand : {&first, &second}) {
        const engine::Rect r = rectOf(stand->gameObject());
        EXPECT_TRUE(zarnikel::testing::rectInside(r, screen)) << stand->gameObject().name();
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(r, catRect)) << stand->gameObject().name();
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(r, bubble)) << "the cat's words cover " << stand->gameObject().name();
        // More than 3000 changed samples is roughly 12000 pixels, so a stand that is active but
        // not drawn would fail here.
        EXPECT_GT(pixelsChanged(*title, *page, r), 3000) << stand->gameObject().name() << " is drawn";
        for (engine::Label* label : {stand->nameText.get(), stand->descriptionText.get(), stand->datelimitText.get(),
                                     stand->priceText.get()}) {
            EXPECT_FALSE(label->text.empty()) << label->gameObject().name();
            // A text key left in place of its words would contain this prefix.
            EXPECT_EQ(label->text.find("dezova_"), std::string::npos) << label->text;
            EXPECT_TRUE(zarnikel::testing::rectInside(rectOf(label->gameObject()), r)) << label->gameObject().name();
        }
        // An ASSERT, because the preview cat is dereferenced on the next line.
        ASSERT_TRUE(stand->kitkatShower);
        const engine::Rect preview = zarnikel::testing::catRect(*stand->kitkatShower);
        // The preview may reach past its frame by up to 12 before it counts as leaving it.
        EXPECT_TRUE(zarnikel::testing::rectInside(preview, rectOf(stand->kitkatFrame->gameObject()), 12))
            << stand->gameObject().name() << "'s preview cat leaves its frame";
        EXPECT_TRUE(zarnikel::testing::rectInside(rectOf(stand->tryOnToggle->gameObject()), r));
    }

    CustomisationShopScreen& custo = *shop.custoShopScreen;
    // These three belong to the page and not to a stand, so they have to be active and keep clear
    // of the cat and of both stands.
    for (engine::GameObject* part : {&custo.buyButton->gameObject(), &custo.nameText->gameObject(), &custo.priceText->gameObject()}) {
        ASSERT_TRUE(part->activeInHierarchy()) << part->name();
        EXPECT_TRUE(zarnikel::testing::rectInside(rectOf(*part), screen)) << part->name();
        EXPECT_FALSE(zarnikel::testing::rectsOverlap(rectOf(*part), catRect)) << part->name();
        for (DezOvaStand* stand : {&first, &second})
            EXPECT_FALSE(zarnikel::testing::rectsOverlap(rectOf(*part), rectOf(stand->gameObject()))) << part->name();
    }
    // The price of the kit tried on, which is the first stand's.
    EXPECT_EQ(custo.priceText->text, "4500");
    // Goes through everything active in the shop, not just the stands. A localized label whose
    // text equals its key found no words for it. Objects without both components are passed over.
    eachObject(*t.game->screens->shopScreen, [](engine::GameObject& o) {
        if (auto* localized = o.getComponent<LocalizedLabel>())
            if (auto* label = o.getComponent<engine::Label>())
                EXPECT_NE(label->text, localized->key) << o.name() << " shows its raw text key";
    });
}
