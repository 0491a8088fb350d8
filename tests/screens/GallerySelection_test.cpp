// The gallery list as a player walks it: the unlock chain, a gallery opened,
// a level solved there, and the list again with the gallery's progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/Game.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "screens/ButtonDisplayGallery.h"
#include "screens/GallerySelectionScreen.h"
#include "screens/LevelSelection.h"
#include "screens/LockedByLevel.h"
#include "screens/NewsWithSubText.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

// Past level 5: the level-locked entries are open.
std::unique_ptr<TestGame> returningPlayer(TempFolder& folder) {
    // The level follows from the sardines, so the save is given the least amount that reaches
    // level 6 before the game starts from it.
    auto game = zarnikel::testing::returningPlayerOnTitle(
        folder.path(), [](PlayerInfo& player) { player.sardines = player.getMinXpForLevel(6); });
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and cannot
    // be used in a function that returns one.
    EXPECT_GE(game->profile().level, 5);
    return game;
}

// Flattens the rows of the list into one sequence in display order. The pointers are borrowed from
// the rows, so collect them again whenever the list has been opened anew.
std::vector<ButtonGallery*> galleryButtons(TestGame& t) {
    std::vector<ButtonGallery*> buttons;
    for (auto& row : t.game->screens->galleryMenu->listOfObjectsToRemove)
        for (auto& button : row->getComponent<DifficultyGroupUI>()->listOfButtons) buttons.push_back(button.get());
    return buttons;
}

// Needs a Button on the same object as the gallery entry; the result is dereferenced unchecked.
engine::Button& buttonOf(ButtonGallery& gallery) { return *gallery.gameObject().getComponent<engine::Button>(); }

}  // namespace

TEST(GallerySelection, TheChainOpensTheNextGalleryOnceASolvedLevelStarsTheLastPaintingOfTheOneBefore) {
    TempFolder folder;
    auto game = returningPlayer(folder);
    TestGame& t = *game;
    // The basic paintings as two galleries of ten; the player has a star on nine of the first.
    PaintingsSO& basic = *t.settings().basicPaintingSo;
    // Set before the list is opened, since the entries are made from these numbers.
    basic.numberOfGalleries = 2;
    basic.numberOfPaintingPerGallery = 10;
    PaintingSaveData& progress = t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING];
    // Levels count from 0 here, so 0 to 8 get a time and only index 9, the tenth painting, is left
    // without a star.
    for (int level = 0; level < 9; ++level) progress.SetLevelTime(level, 30);

    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    ASSERT_TRUE(t.shown(&t.game->screens->galleryMenu->gameObject()));
    auto buttons = galleryButtons(t);
    ASSERT_EQ(buttons.size(), 2u);
    ButtonGallery& first = *buttons[0];
    EXPECT_TRUE(buttonOf(first).interactable);
    // Nine starred paintings out of ten fill 0.9 of the bar.
    EXPECT_FLOAT_EQ(first.filledImage->fillAmount, 0.9f);
    const int starsBefore = std::stoi(first.starsNumbers->text);
    // A lower bound only, as the exact number of stars depends on more than the count of solved
    // paintings. The value is kept to show the growth later.
    EXPECT_GE(starsBefore, 9);
    EXPECT_FALSE(buttonOf(*buttons[1]).interactable);
    EXPECT_EQ(buttons[1]->title->text, t.context.text("gallery_locked"));
    // A locked gallery hides its star count as well as its title.
    EXPECT_FALSE(buttons[1]->starsNumbers->gameObject().activeSelf());

    // Into the first gallery: the wall opens on its first painting without a star, the tenth.
    ASSERT_TRUE(t.click(&buttonOf(first)));
    t.runFor(1.5);
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    // Tiles are asked for by painting number, counted from 1, so this is the painting at index 9
    // above.
    ASSERT_TRUE(t.click(t.levelTile(10, 0)));
    t.runFor(1);
    ASSERT_TRUE(t.levelShown());
    t.solveLevel();
    t.runFor(2);
    ASSERT_TRUE(t.popupShown());
    // Leaves the result of the solved level and leads back to the wall, where the chest popup is
    // waiting.
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    t.runFor(2);
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    // Finishing the gallery's last painting wins a chest; the player takes it.
    ASSERT_TRUE(t.popupShown());
    EXPECT_TRUE(t.shown(t.game->popups->popupInfo->chestWonUI.get()));
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    t.runFor(0.5);
    t.back();  // the painting's tiles put away
    t.back();  // and back to the list
    ASSERT_TRUE(t.shown(&t.game->screens->galleryMenu->gameObject()));

    // The list was opened again, so the earlier pointers are not reused.
    buttons = galleryButtons(t);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_FLOAT_EQ(buttons[0]->filledImage->fillAmount, 1.0f);
    EXPECT_GT(std::stoi(buttons[0]->starsNumbers->text), starsBefore);
    EXPECT_TRUE(buttonOf(*buttons[1]).interactable) << "every painting of gallery 1 has a star now";
    // The number takes the place of the locked text once the chain has reached this gallery.
    EXPECT_EQ(buttons[1]->title->text, "2");
}

// The test gives no stars at all: under the chain of the basic galleries the second entry would
// stay locked, while here both must be usable.
TEST(GallerySelection, EveryYearGalleryIsOpenWhateverItsStars) {
    TempFolder folder;
    auto game = returningPlayer(folder);
    TestGame& t = *game;
    PaintingsSO& years = *t.settings().yearsPaintingSo;
    years.numberOfGalleries = 2;
    // One painting each, the smallest gallery there can be, still has to show its title and star
    // count.
    years.numberOfPaintingPerGallery = 1;
    ASSERT_TRUE(t.click(t.game->widgets.yearsGallery));
    t.runFor(1);
    const auto buttons = galleryButtons(t);
    ASSERT_EQ(buttons.size(), 2u);
    for (ButtonGallery* gallery : buttons) {
        EXPECT_TRUE(buttonOf(*gallery).interactable);
        EXPECT_NE(gallery->title->text, t.context.text("gallery_locked"));
        EXPECT_TRUE(gallery->starsNumbers->gameObject().activeSelf());
    }
}

TEST(LockedByLevel, UsableFromLevelFiveWithItsOwnTitleElseSaysLocked) {
    TempFolder folder;
    auto game = returningPlayer(folder);
    TestGame& t = *game;
    engine::GameObject& object = t.scene.createObject("Locked");
    // Kept inactive while the button, the title and the lock are put together, so the component
    // first wakes up with its title already set.
    object.setActive(false);
    auto& button = object.addComponent<engine::Button>();
    auto& title = t.scene.createObject("Title", &object).addComponent<engine::Label>();
    // Holds a text key, not a finished text; the component has to remember it, because the label
    // is overwritten when locked.
    title.text = "menu_years";
    auto& locked = object.addComponent<LockedByLevel>();
    locked.title = &title;
    // 4 and 5 are the two sides of the limit. Closed and open take turns, so each open case must
    // bring back a title that the case before replaced with the locked text.
    for (const auto& [level, open] : {std::pair{4, false}, {5, true}, {1, false}, {30, true}}) {
        SCOPED_TRACE(level);
        t.profile().level = level;
        // The level is read when the object becomes active, so it is switched off and on for the
        // new level to count.
        object.setActive(false);
        object.setActive(true);
        EXPECT_EQ(button.interactable, open);
        EXPECT_EQ(title.text, t.context.text(open ? "menu_years" : "button_locked"));
    }
}

TEST(NewsWithSubText, ClosesItsPanelAndOpensOnlyAWebAddress) {
    engine::Scene scene;
    engine::GameObject& panel = scene.createObject("Panel");
    auto& news = scene.createObject("News").addComponent<NewsWithSubText>();
    // The panel is a separate object from the one carrying the component, and Close() must hide
    // that panel.
    news.Popup = &panel;
    news.Close();
    EXPECT_FALSE(panel.activeSelf());
    // Starts capturing just before the call, so the message found can only come from OpenUrl().
    engine::LogCapture log;
    news.newsPageAddress = "file:///etc/passwd";
    // A file address is refused with a false result and a log line.
    EXPECT_FALSE(news.OpenUrl());
    EXPECT_TRUE(log.contains("no web address"));
}
