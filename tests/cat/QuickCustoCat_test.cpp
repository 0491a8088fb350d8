// The quick customisation panel: what it counts and lists, one new tile a
// frame, and a touched tile worn at once and saved when the options close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/CatAvatar.h"
#include "cat/CustoCounter.h"
#include "cat/QuickCustoCat.h"
#include "data/LanguageManager.h"
#include "data/PlayerInfo.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "support/RecordingDataContext.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;
using Item = CustomisationSO::CommonItemClass;

namespace {

// The hidden ones are the last of the list: with 12 hats and 2 hidden, those at indexes 10 and 11.
// Ids start at 1, so the hat at index 0 has id 1.
std::vector<Item> hats(int count, int hidden) {
    std::vector<Item> items(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        items[static_cast<std::size_t>(i)].name = "hat" + std::to_string(i);
        items[static_cast<std::size_t>(i)].id = i + 1;
        items[static_cast<std::size_t>(i)].type = Constants_quilmar::Hats;
        items[static_cast<std::size_t>(i)].hidden = i >= count - hidden;
    }
    return items;
}

// The result points into `items`, so that vector must outlive it and must not grow meanwhile.
std::vector<const Item*> pointers(const std::vector<Item>& items) {
    std::vector<const Item*> out;
    for (const Item& i : items) out.push_back(&i);
    return out;
}

}  // namespace

// The first number counts owned items the player can see, the second the items that can be had. A
// hidden item enters the second only when owned: 12 with 2 hidden gives 10, or 11 once the hat at
// index 11 is owned. An owned item above the player's level leaves the first number only, so 3
// owned of 10 gives 2 and 10.
TEST(CustoCounter, CountsListedAndAllButTheUnreachableHidden) {
    RecordingDataContext data;
    struct Case {
        const char* what;
        int count, hidden;
        std::vector<int> owned;  // indexes
        int levelUnlockedOfFirst;
        CustoCounter::Count expected;
    };
    const Case cases[] = {
        {"3 of 12 owned", 12, 0, {0, 1, 2}, 0, {3, 12}},
        {"4 owned, 2 hidden not owned", 12, 2, {0, 1, 2, 3}, 0, {4, 10}},
        {"a hidden one owned counts in both", 12, 2, {0, 1, 2, 3, 11}, 0, {5, 11}},
        {"above the player's level: not listed", 10, 0, {0, 1, 2}, 9, {2, 10}},
    };
    for (const Case& c : cases) {
        PlayerInfo profile;
        profile.level = 3;
        std::vector<Item> items = hats(c.count, c.hidden);
        // Only the first hat gets a level. The player is at level 3, so 9 puts it out of reach and
        // 0 leaves it listed.
        items[0].levelUnlocked = c.levelUnlockedOfFirst;
        for (int i : c.owned) profile.UnlockHat(items[static_cast<std::size_t>(i)]);
        EXPECT_EQ(CustoCounter::count(pointers(items), &profile), c.expected) << c.what;
    }
    // Without a profile nothing counts as owned, but the total is still given. The temporary hats
    // live until the end of this statement, long enough for the pointers into them.
    EXPECT_EQ(CustoCounter::count(pointers(hats(4, 0)), nullptr), (CustoCounter::Count{0, 4}));
}

// A first game writes a profile with chosen items to the folder, and a second one loads it, so the
// panel works on saved data. The test then follows the panel from the cats tab to the hats and
// checks that a third game finds the hat worn.
TEST(QuickCustoCatScenario, TheCatsTabListsOwnedCatsOneTileAFrameAndATapEquipsTheHat) {
    TempFolder folder;
    {
        TestGame first(folder.path());
        ASSERT_TRUE(first.launchToTitle());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.profile().catCustoOwned.at(2) = true;    // cat_black_night
        first.profile().hatCustoOwned.at(2) = true;    // hat_top
        first.profile().hatCustoOwned.at(4) = true;    // hat_beret
        ASSERT_TRUE(first.game->saves->Save());
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    QuickCustoCat& panel = *t.game->quickCustoPanel;
    t.game->screens->DisplayOption(false);
    t.runFor(0.1);
    t.game->screens->quickOptions->DisplayCustoContent(true);
    // One new tile per frame: the owned cats come one by one.
    ASSERT_TRUE(panel.routineIsWorking);
    // The tile count is sampled before each frame while the listing runs. Counts such as 0, 1, 2,
    // 3 pass the check below; a jump from 0 to 2 would fail it.
    std::vector<std::size_t> seen;
    for (int i = 0; i < 6 && panel.routineIsWorking; ++i) {
        seen.push_back(panel.listedTiles().size());
        t.frames(1);
    }
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1] + 1);
    t.runFor(0.5);
    EXPECT_FALSE(panel.routineIsWorking);
    std::vector<std::string> cats;
    for (ItemCustoShop* tile : panel.listedTiles()) cats.push_back(tile->CommunItem().name);
    // The built-in catalogue: 7 cats; the free pirate counts as owned; the
    // hidden dummy cat is neither listed nor counted.
    EXPECT_EQ(cats, (std::vector<std::string>{"zarnikel_classic", "cat_black_night", "cat_Pirate_captain"}));
    // Three owned cats out of 7 less the hidden one, which makes 6.
    EXPECT_EQ(panel.custoCounter->custoCounterText->text, "3/6");

    // Touching the cat's hat lists the hats; a tap on one wears it.
    ASSERT_TRUE(t.game->cat->hat);
    t.game->cat->TouchHat();
    t.runFor(1);
    std::vector<std::string> listed;
    for (ItemCustoShop* tile : panel.listedTiles()) listed.push_back(tile->CommunItem().name);
    EXPECT_EQ(listed, (std::vector<std::string>{"painter_classic", "hat_top", "hat_beret"}));
    // The comparison above fixed the order, so the last tile is the beret.
    ItemCustoShop* beret = panel.listedTiles().back();
    ASSERT_TRUE(click(t.scene, beret->touchToggle->gameObject()));
    // The index worn is the one set as owned in the first game. It changes on the tap, before the
    // options are closed.
    EXPECT_EQ(t.profile().hatCustoIndex, 4);
    EXPECT_EQ(t.game->cat->hat->sprite->name(), "Items/Hats/hat_beret");

    // Closing the options is what saves the choice; the game opened next reads it from the same
    // folder.
    t.game->screens->CloseOption();
    t.runFor(1);
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().hatCustoIndex, 4);
}

// The same listing for themes, with theme 1 owned beforehand. The tap must both store the index
// and change the header's picture without a restart.
TEST(QuickCustoCatScenario, TheThemeTabListsOwnedThemesAndATapRecoloursAtOnce) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path(), [](PlayerInfo& p) { p.themeOwned.at(1) = true; });
    TestGame& t = *game;
    Options& options = *t.game->screens->quickOptions;
    t.game->screens->DisplayOption(false);
    t.runFor(1);
    ASSERT_TRUE(click(t.scene, options.themeToggle->gameObject()));
    // Checked straight after the click, while tiles are still being added one a frame. Both
    // toggles must be usable again once the listing ends.
    EXPECT_FALSE(options.custoToggle->interactable) << "no other listing while this one runs";
    t.runFor(1);
    QuickCustoCat& panel = *t.game->quickCustoPanel;
    std::vector<std::string> themes;
    for (ItemCustoShop* tile : panel.listedTiles()) themes.push_back(tile->CommunItem().name);
    EXPECT_EQ(themes, (std::vector<std::string>{"default", "theme_night"}));
    // The default theme and the night theme are owned, out of 4.
    EXPECT_EQ(panel.custoCounter->custoCounterText->text, "2/4");
    EXPECT_TRUE(options.custoToggle->interactable && options.themeToggle->interactable);
    EXPECT_EQ(options.nameText->text, LanguageManager::getString("choose_theme"));

    ASSERT_TRUE(click(t.scene, panel.listedTiles().back()->touchToggle->gameObject()));
    EXPECT_EQ(t.profile().themeIndex, 1);
    ASSERT_TRUE(t.game->screens->TopUI->background->sprite);
    EXPECT_EQ(t.game->screens->TopUI->background->sprite->name(), "Themes/theme_night/header") << "recoloured at once";
    t.game->screens->CloseOption();
    t.runFor(1);
    // Ends the first game before the folder is read again. `t`, `options` and `panel` refer into
    // it and must not be used below this line.
    game.reset();
    TestGame again(folder.path());
    EXPECT_EQ(again.profile().themeIndex, 1);
}
