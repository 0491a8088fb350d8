// The dialogs of level play as a player sees them, on the three screen
// shapes: the panel in the middle, the cat speaking its words above it.
#include <gtest/gtest.h>

#include "board/BtHypothese.h"
#include "board/Game.h"
#include "cat/CatAvatar.h"
#include "data/PlayerInfo.h"
#include "platform/ui/Toggle.h"
#include "screens/PopupManager.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

const engine::ScreenInfo kShapes[] = {{1080, 1920}, {1080, 1620}, {1000, 1600}};

std::string shapeName(const engine::ScreenInfo& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A returning player's first painting, level 1, on a screen of that shape.
struct InALevel {
    TempFolder folder;
    std::unique_ptr<TestGame> game;
    explicit InALevel(engine::ScreenInfo screen) {
        {
            TestGame first(folder.path(), screen);
            first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
            first.game->saves->Save();
        }
        game = std::make_unique<TestGame>(folder.path(), screen);
        TestGame& t = *game;
        EXPECT_TRUE(t.launchToTitle());
        t.runFor(1);
        EXPECT_TRUE(t.click(t.game->widgets.basicGallery));
        t.runFor(1);
        EXPECT_TRUE(t.click(t.levelTile(1, 0)));
        t.runFor(1);
        EXPECT_TRUE(t.levelShown());
    }
    ::testing::AssertionResult speaks() {
        TestGame& t = *game;
        return popupSpeaks(t.scene, *t.game->popups->popupInfo, *t.game->cat);
    }
};

}  // namespace

TEST(PopupLook, PauseHypothesisAndWinSpeakTheirWordsAboveTheCentredPanel) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        InALevel level(shape);
        TestGame& t = *level.game;

        ASSERT_TRUE(t.click(t.game->widgets.pauseButton));
        t.runFor(0.5);
        EXPECT_TRUE(level.speaks()) << "pause";
        ASSERT_TRUE(t.click(t.game->widgets.popupCancel));
        t.runFor(0.5);
        ASSERT_FALSE(t.popupShown());

        engine::GameObject& toggle = t.game->game->hypotheseButton->gameObject();
        ASSERT_TRUE(::click(t.scene, toggle));
        t.runFor(0.3);
        ASSERT_TRUE(t.game->game->isInHypotheseMode());
        ASSERT_TRUE(t.selectColor(1));
        t.stroke(4, 0, 4, 1);
        ASSERT_TRUE(::click(t.scene, toggle));
        t.runFor(0.5);
        EXPECT_TRUE(level.speaks()) << "leaving hypothesis mode";
        ASSERT_TRUE(t.click(t.game->widgets.popupNo));
        t.runFor(0.5);

        t.solveLevel();
        t.runFor(1.5);
        EXPECT_TRUE(level.speaks()) << "win";
    }
}
