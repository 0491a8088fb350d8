/*
 * Checks where a touch on the cat ends up, given which screens and panels are open. `show` sets
 * the switches on the fixture's fakes, a part is touched, and the calls recorded by the screens
 * and customisation fakes are compared as strings. The first tests call the touch methods
 * directly; the last two send clicks through the UI, so hit testing is covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatTestScene.h"
#include "support/UiDriver.h"

using Strings = std::vector<std::string>;

namespace {

// Everything is off by default, so a case names only the switches it turns on.
struct Screen {
    bool launch = false, popup = false, madnessCounter = false, quickOptions = false, quickPanel = false,
         listing = false, shopPage = false;
};

// Writes every switch, including those left false, so a second call within a test fully replaces
// the first.
void show(CatTestScene& t, const Screen& s) {
    t.screens.launch = s.launch;
    t.screens.popup = s.popup;
    t.level.madnessCounter = s.madnessCounter;
    t.screens.quickOptions = s.quickOptions;
    t.customisation.quickPanel = s.quickPanel;
    t.customisation.listing = s.listing;
    t.customisation.shopPage = s.shopPage;
}

}  // namespace

TEST(CatAvatarTouch, ATouchGoesWhereTheScreensSay) {
    struct Case {
        const char* name;
        Screen screen;
        Strings screenCalls;
        Strings customisationCalls;
    };
    // The launch screen wins even under a popup, while a popup alone swallows the touch. Each fake
    // keeps its own list, so the order of calls between the two fakes is not checked.
    const std::vector<Case> cases{
        {"launch screen", {.launch = true}, {"DisplayTitleMenu"}, {}},
        {"launch screen under a popup", {.launch = true, .popup = true}, {"DisplayTitleMenu"}, {}},
        {"shared popup", {.popup = true}, {}, {}},
        {"madness counter", {.madnessCounter = true}, {}, {}},
        {"quick panel shown", {.quickOptions = true, .quickPanel = true}, {}, {"list:Hats"}},
        {"quick panel still listing", {.quickOptions = true, .quickPanel = true, .listing = true}, {}, {}},
        {"shop customisation page", {.shopPage = true}, {"ToggleOption"}, {"hideShopPage"}},
        {"nothing open", {}, {"tabsInteractable", "ToggleOption"}, {"clearListing"}},
        {"quick options on another tab", {.quickOptions = true}, {}, {}},
    };
    for (const Case& c : cases) {
        CatTestScene t;
        show(t, c.screen);
        t.cat->TouchHat();
        EXPECT_EQ(t.screens.calls, c.screenCalls) << c.name;
        EXPECT_EQ(t.customisation.calls, c.customisationCalls) << c.name;
    }
}

TEST(CatAvatarTouch, EachPartListsItsKind) {
    // The fake only records a listing and leaves `listing` false, so five touches in a row all go
    // through. With a listing running, they would be ignored.
    CatTestScene t;
    show(t, {.quickOptions = true, .quickPanel = true});
    t.cat->TouchCat();
    t.cat->TouchHat();
    t.cat->TouchGlasses();
    t.cat->TouchCollar();
    t.cat->TouchBox();
    EXPECT_EQ(t.customisation.calls, (Strings{"list:Cats", "list:Hats", "list:Glasses", "list:Collars", "list:Boxes"}));
}

TEST(CatAvatarTouch, NothingHappensWhileTheCatIsNotClickableOrAlone) {
    CatTestScene t;
    t.cat->isClickable = false;
    // With the launch screen up, a clickable cat would call `DisplayTitleMenu`, so the empty list
    // is due to `isClickable` alone.
    show(t, {.launch = true});
    t.cat->TouchCat();
    EXPECT_TRUE(t.screens.calls.empty());

    t.cat->isClickable = true;
    // A touch must check this pointer and stop there, without going on to the customisation panel.
    t.cat->neighbours.screens = nullptr;  // no screen switcher yet
    t.cat->TouchCat();
    EXPECT_TRUE(t.customisation.calls.empty());
}

TEST(CatAvatarTouch, APlayersTapOnTheHatOpensTheOptions) {
    CatTestScene t;
    t.showCat();
    EXPECT_TRUE(click(t.scene, t.cat->hat->gameObject()));
    EXPECT_EQ(t.screens.calls, (Strings{"tabsInteractable", "ToggleOption"}));

    show(t, {.quickOptions = true, .quickPanel = true});
    EXPECT_TRUE(click(t.scene, t.cat->collar->gameObject()));
    EXPECT_TRUE(click(t.scene, t.cat->box->gameObject()));
    // The list builds up over the whole test: `clearListing` comes from the first tap, made with
    // nothing open.
    EXPECT_EQ(t.customisation.calls, (Strings{"clearListing", "list:Collars", "list:Boxes"}));
}

TEST(CatAvatarTouch, ACopyTakesNoTouches) {
    CatTestScene t;
    // With this panel open a touch on the main cat would list items, so an empty list means the
    // copy ignored the clicks.
    show(t, {.quickOptions = true, .quickPanel = true});
    SpawnableBehaviour& owner = t.scene.createObject("Tile", t.canvasObject).addComponent<SpawnableBehaviour>();
    CatAvatar* copy = t.cat->SpawnCopy(owner);
    ASSERT_NE(copy, nullptr);
    copy->rectTransformParent->setParent(t.canvasObject, false);
    copy->SetDefaultPlayerCat(false);
    copy->AppearAndStopDirect(false);
    // The main cat leaves so that it cannot receive the clicks meant for the copy.
    t.cat->Disappear();
    t.runFor(0.1);
    click(t.scene, copy->hat->gameObject());
    click(t.scene, copy->cat->gameObject());
    EXPECT_TRUE(t.customisation.calls.empty());
}
