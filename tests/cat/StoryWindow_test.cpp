// The title's story button and the story screen's title as a player sees
// them in the window: the story cat and its mark drawn on the screen inside
// it, and the title in words.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "cat/QuilmarStoryHandler.h"
#include "cat/SimpleStory.h"
#include "cat/simpleStoryButton.h"
#include "data/BuiltInContent.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "data/SaveManager.h"
#include "data/StoryMode.h"
#include "platform/app/GameLoop.h"
#include "platform/assets/ContentArchive.h"
#include "platform/texture/Png.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/window/SdlBackend.h"
#include "screens/ScreensManager.h"
#include "screens/TitleScreen.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenSight.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "support/GameInAWindow.h"

namespace {

// Three shots are compared: the title before the story exists, the title once it is stored, and
// the open chat. Each comparison looks only inside the rectangle of the part it is about, so
// changes elsewhere in the window do not count.
TEST(StoryWindow, TheStoryButtonWearsTheStoryCatAndTheStoryTitleReadsInWords) {
    StoryMode::setHiddenForTests(false);
    // The destructor hides the stories again on every way out of the test, including the early
    // return of a failed ASSERT, so the setting does not leak into later tests.
    struct Hide {
        ~Hide() { StoryMode::setHiddenForTests(true); }
    } hideAgain;

    TempFolder folder;
    auto game = zarnikel::testing::returningPlayerOnTitle(folder.path());
    zarnikel::testing::TestGame& t = *game;
    zarnikel::testing::SceneInAWindow window;
    ASSERT_TRUE(window.open(t.scene));
    auto shot = [&](int frames) { return window.shotAfterFrames(frames); };
    const engine::Rect screen = zarnikel::testing::screenRect(t.scene);
    // This baseline has to be shot before the bundle is written, while the button has no story to
    // show.
    const std::optional<engine::Texture2D> before = shot(30);

    // The sample story kept as week 1's, loaded from the story folder.
    std::string error;
    const auto bundle = BuiltInContent::readFile(std::filesystem::path(ZARNIKEL_BUILT_IN_STORIES_DIR) / "story1");
    ASSERT_TRUE(bundle);
    // The bundle has to be in the game's storage, and both numbers have to name story 1, before
    // checkStoryUpdateStatus looks for a story.
    ASSERT_TRUE(t.game->saves->storage().writeAtomic("StoryDataFolder/story1", *bundle));
    t.settings().simpleStoryNumber = 1;
    t.settings().currentBrimselWeekDownloaded = 1;
    t.profile().checkStoryUpdateStatus();
    engine::GameObject& button = *t.game->title->StoryButtonGo;
    const std::optional<engine::Texture2D> after = shot(90);
    ASSERT_TRUE(before && after);
    // Naming a path in this environment variable keeps the title shot as a PNG to look at. It
    // comes after the assertion because it dereferences the shot.
    if (const char* keep = std::getenv("ZARNIKEL_KEEP_SHOT")) engine::writePngFile(*after, keep);
    ASSERT_TRUE(t.shown(&button));
    simpleStoryButton& dressed = *button.getComponent<simpleStoryButton>();
    ASSERT_TRUE(dressed.catAvatarButton);
    EXPECT_TRUE(t.shown(dressed.exclamationPoint.get()));
    EXPECT_GT(zarnikel::testing::pixelsChanged(*before, *after, button.transform().worldRect()), 300)
        << "the story cat is drawn on the button";
    zarnikel::testing::everyPartOnTheScreenInWords(button, screen);

    t.game->screens->displayStoryMenu(false);
    const std::optional<engine::Texture2D> chat = shot(60);
    ASSERT_TRUE(chat);
    engine::GameObject* heading = t.game->screens->storyMenu->find("StoryTitle");
    ASSERT_NE(heading, nullptr);
    const std::string title = heading->getComponent<engine::Label>()->text;
    EXPECT_EQ(title, t.context.text("Talk_") + " Mimosa Picnic");
    // If the lookup only echoed its key, both sides of the comparison above would hold the key and
    // still match. This line catches that.
    EXPECT_EQ(title.find("Talk_"), std::string::npos);
    // The baseline is now the title shot with the story button, the last one taken before the menu
    // opened.
    EXPECT_GT(zarnikel::testing::pixelsChanged(*after, *chat, heading->transform().worldRect()), 100) << "the title is drawn";
    zarnikel::testing::everyPartOnTheScreenInWords(*heading, screen);
    // The chat scrolls under the title, never through it.
    const engine::GameObject* chatView = t.game->screens->storyMenu->find("ChatScroll");
    ASSERT_NE(chatView, nullptr);
    EXPECT_FALSE(zarnikel::testing::rectsOverlap(heading->transform().worldRect(), chatView->transform().worldRect()));
}

}  // namespace
