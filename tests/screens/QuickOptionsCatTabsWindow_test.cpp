// The quick options' cat tabs as a player sees them in the window: the cat's
// and the theme tab list their tiles with the counter, the feed tab its four
// foods, the photo tab the saved looks; every part on the screen, clear of
// the cat, and every label in words rather than its text key.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cat/ButtonFeedCat.h"
#include "cat/CatAvatar.h"
#include "cat/QuickCustoCat.h"
#include "cat/SaveThisCatButton.h"
#include "platform/app/GameLoop.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRaycast.h"
#include "platform/window/SdlBackend.h"
#include "screens/LocalizedLabel.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "support/EnvironmentOverride.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"
#include "support/VirtualDisplay.h"

using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::TestGame;
using zarnikel::testing::VirtualDisplay;

namespace {

// Visits a parent before its children and stops at a hidden object, so nothing below a closed part
// is checked.
void eachShown(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
    if (!root.activeInHierarchy()) return;
    visit(root);
    for (engine::GameObject* child : root.children()) eachShown(*child, visit);
}

// The clipping view round an object, if any.
engine::GameObject* clipOf(engine::GameObject& o) {
    // Starts at the parent, so a mask on the object itself does not count, and returns the nearest
    // view if several are nested.
    for (engine::GameObject* up = o.parent(); up; up = up->parent())
        if (up->getComponent<engine::RectMask2D>() || up->getComponent<engine::Mask>()) return up;
    return nullptr;
}

// Every label of the page in words; every drawn part of it on the screen
// (what a view clips, as far as the view shows it).
void checkPage(TestGame& t, engine::GameObject& page, const char* tab) {
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    eachShown(page, [&](engine::GameObject& o) {
        auto* localized = o.getComponent<LocalizedLabel>();
        auto* label = o.getComponent<engine::Label>();
        // Only a label with a LocalizedLabel beside it is compared, since the key to compare with
        // is stored there.
        if (localized && label) {
            EXPECT_NE(label->text, localized->key) << tab << ": " << o.name() << " shows its raw text key";
        }
        if (!o.getComponent<engine::Graphic>()) return;
        engine::Rect r = o.transform().worldRect();
        if (engine::GameObject* clip = clipOf(o)) {
            // A part wholly outside its view is not drawn and is skipped. One that is partly
            // visible is judged by the view's rectangle: a tile from 80 to 130 in a view from 0 to
            // 100 passes if the view itself is on the screen.
            if (!zarnikel::testing::rectsOverlap(r, clip->transform().worldRect())) return;  // clipped away
            r = clip->transform().worldRect();
        }
        EXPECT_TRUE(zarnikel::testing::rectInside(r, screen)) << tab << ": " << o.name() << " leaves the screen";
    });
}

// The player can reach it: the top-most thing at its centre.
::testing::AssertionResult reachable(TestGame& t, engine::GameObject& o) {
    engine::GameObject* top = engine::topMostUI(t.scene, screenCenter(o));
    // Climbs from whatever was hit, because the top-most thing is often a child such as a button's
    // picture or label. Reaching the object on the way up means a tap lands within it.
    for (engine::GameObject* at = top; at; at = at->parent())
        if (at == &o) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (top ? top->name() : std::string("nothing")) << " covers " << o.name();
}

}  // namespace

TEST(QuickOptionsCatTabsWindow, EachCatTabShowsItsPartsOnTheScreenClearOfTheCat) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    // Has to come before the window is created, so that it opens on the test's own display and not
    // on the desktop of whoever runs the tests.
    environment.useDisplay(display.name());
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) {
        p.foodOwned.at(0) = 3;
        p.themeOwned.at(1) = true;
    });
    TestGame& t = *game;
    std::string whyNot;
    const std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::create(t.scene.screen(), whyNot);
    ASSERT_TRUE(window) << "no window on " << display.name() << ": " << whyNot;
    window->attach(t.scene);
    engine::GameLoop loop(t.scene, *window);
    // Runs the real loop for the given frames, then captures the window. An empty result means the
    // capture failed, so callers assert on it. With ZARNIKEL_KEEP_SHOT set, the value is a path
    // prefix: "out/run" saves the feed tab as "out/run_feed.png".
    auto shot = [&](int frames, const char* name) {
        for (int i = 0; i < frames; ++i) loop.frame();
        std::optional<engine::Texture2D> picture = window->captureScreen();
        if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT"); keep && picture)
            engine::writePngFile(*picture, std::string(keep) + "_" + name + ".png");
        return picture;
    };
    Options& options = *t.game->screens->quickOptions;
    t.game->screens->DisplayOption(false);
    ASSERT_TRUE(shot(60, "custo"));
    QuickCustoCat& panel = *options.customizationUI;
    // The panel must have finished listing its tiles within the 60 frames, or the checks below
    // would look at a half-filled page.
    EXPECT_FALSE(panel.routineIsWorking);
    EXPECT_GE(panel.listedTiles().size(), 2u);
    checkPage(t, *options.custoContent, "cat tab");
    // The first element must sit inside a clipping view, since the result is used without a null
    // check.
    const engine::Rect view = clipOf(panel.firstElement->gameObject())->transform().worldRect();
    for (ItemCustoShop* tile : panel.listedTiles())
        if (view.contains(screenCenter(tile->gameObject()))) {
            EXPECT_TRUE(reachable(t, tile->touchToggle->gameObject()));
        }

    ASSERT_TRUE(click(t.scene, options.themeToggle->gameObject()));
    ASSERT_TRUE(shot(60, "theme"));
    // The theme tab reuses the cat tab's panel and content with another item type, so this shows
    // that the list really switched.
    EXPECT_EQ(panel.itemType, Constants_quilmar::Themes);
    checkPage(t, *options.custoContent, "theme tab");

    ASSERT_TRUE(click(t.scene, *options.gameObject().find("FeedTab")));
    ASSERT_TRUE(shot(40, "feed"));
    checkPage(t, *options.feedCatUI, "feed tab");
    for (engine::GameObject* child : options.feedCatUI->children())
        if (auto* widget = child->getComponent<ButtonFeedCat>()) {
            // A food shows either its buy button or its picture to tap. The test picks the one
            // that is up, since the other may rightly be hidden or covered.
            engine::GameObject& reach = widget->buyMoreFish->gameObject().activeInHierarchy()
                                            ? widget->buyMoreFish->gameObject()
                                            : widget->foodImage->gameObject();
            EXPECT_TRUE(reachable(t, reach));
        }

    ASSERT_TRUE(click(t.scene, options.pictureToggle->gameObject()));
    ASSERT_TRUE(shot(40, "photo"));
    checkPage(t, *options.pictureContent, "photo tab");
    // Both controls are tested at their centre, so a cat standing over either one would fail here
    // even though the page itself fits the screen.
    EXPECT_TRUE(reachable(t, *options.saveCatScript->editCatObject));
    EXPECT_TRUE(reachable(t, *options.pictureContent->find("RemoveLook")));
}
