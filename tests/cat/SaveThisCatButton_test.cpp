// The photo tab's saved looks as a player uses them: save the look the cat
// wears, step through the saved ones (wrapping round), remove one; a name the
// look store refuses keeps the editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cat/SaveThisCatButton.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "screens/Options.h"
#include "screens/ScreensManager.h"
#include "support/ReturningPlayer.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using zarnikel::testing::TestGame;

TEST(SaveThisCatButton, SaveStepWrapAndRemoveLooks) {
    TestGame t;
    ASSERT_TRUE(t.launchToTitle());
    SaveThisCatButton& looks = *t.game->savedLooks;
    PlayerInfo& p = t.profile();
    auto saveLook = [&](const std::string& name, int hat) {
        p.hatCustoIndex = hat;
        looks.ResetPictureContent();
        EXPECT_TRUE(looks.editCatObject->activeSelf()) << name << ": a new look opens the editor";
        looks.UpdateCatName(name);
        EXPECT_TRUE(looks.SaveThisCat()) << name;
        EXPECT_EQ(looks.catName, name) << "the look just saved is shown";
        EXPECT_FALSE(looks.editCatObject->activeSelf());
    };
    saveLook("Alpha", 1);
    EXPECT_FALSE(looks.nextCatButton->activeSelf()) << "one look: no next button";
    saveLook("Bravo", 2);
    EXPECT_TRUE(looks.nextCatButton->activeSelf());
    saveLook("Charlie", 3);

    // Opening the tab on a saved look shows its name, not the editor.
    p.hatCustoIndex = 2;
    looks.ResetPictureContent();
    EXPECT_EQ(looks.catName, "Bravo");
    EXPECT_FALSE(looks.editCatObject->activeSelf());
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        looks.equipNextCatOnTheList();
        shown.push_back(looks.catName);
    }
    looks.equipPreviousCatOnTheList();
    shown.push_back(looks.catName);
    EXPECT_EQ(shown, (std::vector<std::string>{"Charlie", "Alpha", "Charlie"}));

    // A name the store refuses keeps the editor, and the cat says why.
    p.hatCustoIndex = 4;
    looks.ResetPictureContent();
    looks.UpdateCatName("Del_ta");
    EXPECT_FALSE(looks.SaveThisCat());
    EXPECT_TRUE(looks.editCatObject->activeSelf());
    EXPECT_EQ(t.game->saves->personnalCats.size(), 3u);

    looks.equipNextCatOnTheList();  // from the editor's position 0: Bravo
    ASSERT_EQ(looks.catName, "Bravo");
    looks.removeActualcat();
    EXPECT_EQ(t.game->saves->personnalCats.size(), 2u);
    EXPECT_EQ(t.game->saves->personnalCats.count("Bravo"), 0u);
    EXPECT_EQ(looks.catName, "Charlie") << "the next look takes the removed one's place";
    looks.removeActualcat();
    looks.removeActualcat();
    EXPECT_TRUE(t.game->saves->personnalCats.empty());
    EXPECT_TRUE(looks.editCatObject->activeSelf()) << "no look left: the editor again";
    EXPECT_EQ(looks.catIndex, 0);
}

namespace {

engine::GameObject& part(TestGame& t, const char* name) {
    engine::GameObject* found = t.game->screens->quickOptions->pictureContent->find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Away to the feed tab and back: the photo tab opens on the look now worn.
void reopenPhotoTab(TestGame& t) {
    Options& options = *t.game->screens->quickOptions;
    ASSERT_TRUE(click(t.scene, *options.gameObject().find("FeedTab")));
    ASSERT_TRUE(click(t.scene, options.pictureToggle->gameObject()));
    t.runFor(0.3);
}

}  // namespace

TEST(SaveThisCatButtonScenario, ThePhotoTabSavesStepsAndRemovesLooksByTaps) {
    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    TestGame& t = *game;
    t.game->screens->DisplayOption(false);
    t.runFor(0.6);
    SaveThisCatButton& looks = *t.game->savedLooks;
    for (auto [name, hat] : {std::pair{"Alpha", 1}, std::pair{"Bravo", 2}, std::pair{"Charlie", 3}}) {
        t.profile().hatCustoIndex = hat;
        reopenPhotoTab(t);
        ASSERT_TRUE(t.shown(looks.editCatObject.get())) << name << ": a look not saved yet opens the editor";
        EXPECT_FALSE(looks.validCatNameButton->interactable) << name << ": an empty name, nothing to save yet";
        ASSERT_TRUE(click(t.scene, part(t, "Name")));
        typeText(t.scene, name);
        ASSERT_TRUE(click(t.scene, part(t, "SaveLook")));
        EXPECT_EQ(looks.catName_text->text, name);
    }
    EXPECT_EQ(t.game->saves->personnalCats.size(), 3u);
    // Next from the last saved wraps round to the first.
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(click(t.scene, part(t, "NextLook")));
        shown.push_back(looks.catName_text->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Alpha", "Bravo", "Charlie", "Alpha"}));
    ASSERT_TRUE(click(t.scene, part(t, "RemoveLook")));
    EXPECT_EQ(t.game->saves->personnalCats.count("Alpha"), 0u);
    EXPECT_EQ(looks.catName_text->text, "Bravo");
    game.reset();
    TestGame again(folder.path());
    ASSERT_TRUE(again.launchToTitle());
    EXPECT_EQ(again.game->saves->personnalCats.size(), 2u) << "the looks are kept on disk";
}
