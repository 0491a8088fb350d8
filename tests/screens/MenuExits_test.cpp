// The menu screens' entries and exits: which screen the back key leads to
// from each, the play menu's random classic puzzle and the way back to the
// wall from a level.
#include <gtest/gtest.h>

#include <functional>

#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "data/YearGalleries.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/RandomClassicHandler.h"
#include "screens/ScreensManager.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using namespace zarnikel::testing;

namespace {

// Every test here starts from the title and its menus, which a new player would not meet before
// the tutorial, so the tutorial state is saved ahead of the game under test.
void makeReturningPlayer(const std::filesystem::path& root) {
    TestGame first(root);
    first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
    first.game->saves->Save();
}

}  // namespace

TEST(MenuExits, TheBackKeyLeavesEachMenuScreenForTheOneThatOpenedIt) {
    using Open = std::function<void(ScreensManager&)>;
    using Screen = std::function<engine::GameObject*(TestGame&)>;
    // The screens are given as functions and not as pointers, because each case runs in its own
    // game and a pointer taken from one would not outlive it.
    struct Case {
        const char* name;
        Open open;
        Screen shown;
        Screen after;
    };
    auto title = [](TestGame& t) { return t.game->titleMenu(); };
    auto personal = [](TestGame& t) { return t.game->screens->personnalScreen.get(); };
    const std::vector<Case> cases = {
        {"options from the title", [](ScreensManager& s) { s.DisplayOptionMenu(); },
         [](TestGame& t) { return t.game->screens->optionsMenu.get(); }, title},
        {"options from the personal space",
         [](ScreensManager& s) {
             // The order matters: the personal space is opened first so that the options have it
             // as their opener, and the back key must then lead there and not to the title.
             s.DisplayPersonnalScreen();
             s.DisplayOptionMenu();
         },
         [](TestGame& t) { return t.game->screens->optionsMenu.get(); }, personal},
        {"statistics from the title", [](ScreensManager& s) { s.displayStatMenu(); },
         [](TestGame& t) { return t.game->screens->statScreen.get(); }, title},
        {"statistics from the personal space",
         [](ScreensManager& s) {
             s.DisplayPersonnalScreen();
             s.displayStatMenu();
         },
         [](TestGame& t) { return t.game->screens->statScreen.get(); }, personal},
        {"achievements", [](ScreensManager& s) { s.displayAchievements(); },
         [](TestGame& t) { return t.game->screens->achievScreen.get(); },
         [](TestGame& t) { return t.game->screens->statScreen.get(); }},
        {"personal space", [](ScreensManager& s) { s.DisplayPersonnalScreen(); }, personal, title},
        {"play menu", [](ScreensManager& s) { s.DisplayPlayMenu(); },
         [](TestGame& t) { return t.game->screens->playMenu.get(); }, title},
        {"madness menu", [](ScreensManager& s) { s.DisplayMadnessMenu(false); },
         [](TestGame& t) { return t.game->screens->madnessMenu.get(); },
         [](TestGame& t) { return t.game->screens->playMenu.get(); }},
        {"story", [](ScreensManager& s) { s.displayStoryMenu(false); },
         [](TestGame& t) { return t.game->screens->storyMenu.get(); }, title},
        {"shop", [](ScreensManager& s) { s.DisplayShopScreen(); },
         [](TestGame& t) { return t.game->screens->shopScreen.get(); }, title},
    };
    TempFolder folder;
    makeReturningPlayer(folder.path());
    for (const Case& c : cases) {
        // A new game for each case, so no screen opened by an earlier case can change where the
        // back key leads.
        TestGame t(folder.path());
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1);
        c.open(*t.game->screens);
        t.runFor(1);
        // The screen must be seen open before the back key is pressed; otherwise the check that it
        // is gone afterwards would pass for a screen that never opened.
        ASSERT_TRUE(t.shown(c.shown(t))) << c.name;
        t.back(1);
        EXPECT_FALSE(t.shown(c.shown(t))) << c.name;
        EXPECT_TRUE(t.shown(c.after(t))) << c.name;
    }
}

TEST(MenuExits, TheWeeklyGroupOpensItsWallDirectlyAndGoesBackToTheTitle) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ScreensManager& screens = *t.game->screens;
    PaintingsSO* weekly = t.settings().brimselPaintingSo.get();
    ASSERT_TRUE(weekly);
    // With a single gallery there is nothing to choose from, which is why the wall is expected in
    // place of the gallery menu. More galleries would void the checks below, so the count is
    // asserted first.
    ASSERT_EQ(weekly->numberOfGalleries, 1);
    screens.DisplayGallerySelection(weekly, false);
    t.runFor(1);
    EXPECT_TRUE(t.shown(&screens.levelSelectionMenu->gameObject()));
    EXPECT_FALSE(t.shown(&screens.galleryMenu->gameObject()));
    t.back(1);
    EXPECT_TRUE(t.shown(t.game->titleMenu()));
}

TEST(MenuExits, ThePlayMenuOffersARandomClassicPuzzleOnlyOnceEveryBasicLevelIsDone) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ScreensManager& screens = *t.game->screens;
    PaintingsSO& basic = *t.settings().basicPaintingSo;
    auto* handler = screens.playMenu->getComponent<RandomClassicHandler>();
    // The order false, true matters: finished levels are not undone between turns, so the
    // unfinished case has to come first.
    for (bool allDone : {false, true}) {
        // The first turn leaves out just the last level of the last painting. If that painting has
        // 4 levels, k = 0 to 2 are finished and k = 3 is not, since 3 + 1 < 4 fails. One missing
        // level must be enough to hide the button.
        for (const PaintingStructClass& painting : basic.listOfPainting)
            for (std::size_t k = 0; k < painting.levelsStruct.size(); ++k)
                if (allDone || &painting != &basic.listOfPainting.back() || k + 1 < painting.levelsStruct.size())
                    basic.SetLevelFinished(painting.levelsStruct[k].id, 30);
        // The menu is opened after the levels are marked, on both turns, so it has to work out the
        // button's state each time it is shown.
        screens.DisplayPlayMenu();
        t.runFor(1);
        EXPECT_EQ(t.shown(handler->randomClassicButton.get()), allDone);
        // The classic picture sits at 0 while it is alone and moves to -75 when the random button
        // appears.
        EXPECT_EQ(handler->ClassicPaintingsImage->transform().anchoredPosition().x, allDone ? -75 : 0);
        // The menu is left after the first turn so that the second is a real reopening. After the
        // second it stays open for the click that follows.
        if (!allDone) t.back(1);
    }
    ASSERT_TRUE(t.click(handler->randomClassicButton->getComponent<engine::Button>()));
    t.runFor(1.5);
    EXPECT_TRUE(t.levelShown());
    EXPECT_EQ(screens.currentPaintingSO, &basic);
}

// Back from a level the wall shows the paintings it showed before; a level
// reached another way (Continue) comes back to its own gallery.
TEST(MenuExits, BackFromALevelTheWallKeepsItsGalleryOrFindsThePaintingsOwn) {
    TempFolder folder;
    makeReturningPlayer(folder.path());
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ScreensManager& screens = *t.game->screens;
    PaintingsSO& basic = *t.settings().basicPaintingSo;
    const int per = basic.numberOfPaintingPerGallery;
    // With 0 paintings per gallery the filling loop below would add nothing and there would be no
    // second gallery to return to.
    ASSERT_GT(per, 0);
    // A second gallery, made of copies of the first's paintings.
    for (int k = static_cast<int>(basic.listOfPainting.size()); k < 2 * per; ++k) {
        // Copied into a local before it is appended, as push_back may move the list's storage. Ids
        // stay one above the index: with 12 per gallery, k = 12 copies index 0 and gets id 13.
        PaintingStructClass copy = basic.listOfPainting[static_cast<std::size_t>(k - per)];
        copy.id = k + 1;
        basic.listOfPainting.push_back(copy);
    }
    // Comes after the list has grown and before the wall is opened on it, so the padding takes the
    // added paintings into account.
    basic.padSavedProgress();
    LevelSelection& wall = *screens.levelSelectionMenu;
    auto paintingsShown = [&wall] {
        int shown = 0;
        // Counts each child's own active flag, so the number does not depend on whether the wall
        // around them is shown.
        for (engine::GameObject* child : wall.content->children()) shown += child->activeSelf() ? 1 : 0;
        return shown;
    };
    // The wall is left (as for a level) before the way back shows it again.
    auto leaveWall = [&] {
        screens.CloseAllScreen();
        t.runFor(1);
    };

    // Opened on gallery 2, back from its first painting: still gallery 2.
    screens.DisplayLevelSelection(&basic, per + 1, false, -1, false);
    t.runFor(1);
    leaveWall();
    // Index per in the list, counted from 0, is the painting that the wall counts from 1 as per +
    // 1, so both calls speak of the same one.
    screens.DisplayLevelSelection(&basic, basic.listOfPainting[static_cast<std::size_t>(per)], -1);
    t.runFor(1);
    EXPECT_EQ(wall.currentFirstPaintingIndex, per + 1);
    EXPECT_EQ(paintingsShown(), per);

    // The wall last showed gallery 1; a continued level of gallery 2's first painting returns to gallery 2.
    screens.DisplayLevelSelection(&basic, 1, false, -1, false);
    t.runFor(1);
    leaveWall();
    // The wall was left on gallery 1, so the expected per + 1 cannot be what it remembered; it has
    // to be found from the painting handed in.
    screens.DisplayLevelSelection(&basic, basic.listOfPainting[static_cast<std::size_t>(per)], -1);
    t.runFor(1);
    EXPECT_EQ(wall.currentFirstPaintingIndex, per + 1);

    // A years wall of 53 weeks keeps its 53 paintings on the way back.
    PaintingsSO* years = t.settings().yearsPaintingSo.get();
    ASSERT_TRUE(years);
    int longYear = YearGalleries::FIRST_53_WEEK_CANDIDATE;
    while (!YearGalleries::is53WeekYear(longYear)) ++longYear;
    // Years up to that one, made of copies of the content's year paintings.
    ASSERT_FALSE(years->listOfPainting.empty());
    // Asking for the paintings before the year after longYear gives the number up to the end of
    // longYear, so the long year is filled to its last week.
    const auto needed = static_cast<std::size_t>(YearGalleries::paintingsBeforeYear(longYear + 1));
    // Taken before the list grows, so k % own picks from the original paintings throughout: with
    // 10 of them, k = 23 copies index 3 and gets id 24.
    const std::size_t own = years->listOfPainting.size();
    for (std::size_t k = own; k < needed; ++k) {
        PaintingStructClass copy = years->listOfPainting[k % own];
        copy.id = static_cast<int>(k) + 1;
        years->listOfPainting.push_back(copy);
    }
    years->padSavedProgress();
    // Counted from 1: if 104 paintings come before the year, its first is number 105. The list
    // lookup further down takes 1 off again.
    const int first = static_cast<int>(YearGalleries::paintingsBeforeYear(longYear)) + 1;
    leaveWall();
    screens.DisplayLevelSelection(years, first, false, -1, true);
    t.runFor(1);
    // Kept from the first opening, so the way back is held to the same count; a wall that fell
    // back to another gallery size would differ.
    const int shownBefore = paintingsShown();
    EXPECT_EQ(shownBefore, YearGalleries::paintingsOfYear(longYear));
    leaveWall();
    screens.DisplayLevelSelection(years, years->listOfPainting[static_cast<std::size_t>(first - 1)], -1);
    t.runFor(1);
    EXPECT_EQ(wall.currentFirstPaintingIndex, first);
    EXPECT_EQ(paintingsShown(), shownBefore);
}
