#include <gtest/gtest.h>

#include "board/Game.h"
#include "board/PaintThumbnail.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "platform/ui/GridLayoutGroup.h"
#include "screens/IncrementalText.h"
#include "screens/LevelSelection.h"
#include "screens/Painting.h"
#include "screens/PopupManager.h"
#include "screens/ScreensManager.h"
#include "screens/TopHeader.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

namespace {

Painting* paintingOnWall(TestGame& t, int id) {
    for (auto& widget : t.game->levelSelection->listOfPainting)
        if (widget && widget->paintingStruct.id == id) return widget.get();
    return nullptr;
}

engine::Button* tileOf(Painting* painting, int index) {
    if (!painting || !painting->thumbnailImage || !painting->thumbnailImage->gridLayoutGroup) return nullptr;
    const auto& tiles = painting->thumbnailImage->gridLayoutGroup->gameObject().children();
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return nullptr;
    return tiles[static_cast<std::size_t>(index)]->getComponent<engine::Button>();
}

// A player past the tutorial, saved, then the game started again on those files.
std::unique_ptr<TestGame> returningPlayer(const std::filesystem::path& root) {
    {
        TestGame first(root);
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
    }
    return std::make_unique<TestGame>(root);
}

}  // namespace

TEST(GameRoad, ReturningPlayerPlaysAPaintingFromTheTitleAndComesBackToItsWall) {
    TempFolder folder;
    auto game = returningPlayer(folder.path());
    TestGame& t = *game;
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.shown(t.game->titleMenu()));
    EXPECT_FALSE(t.levelShown());

    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    Painting* first = paintingOnWall(t, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(t.click(tileOf(first, 0)));
    t.runFor(0.5);
    ASSERT_TRUE(t.levelShown());
    EXPECT_EQ(t.game->screens->currentPaintingStruct.id, 1);

    const int sardinesBefore = t.profile().sardines;
    t.solveLevel();
    t.runFor(1.5);
    ASSERT_TRUE(t.popupShown()) << "the win popup";
    ASSERT_TRUE(t.click(t.game->widgets.popupOk));
    t.runFor(3);
    EXPECT_FALSE(t.levelShown());
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));
    Painting* back = paintingOnWall(t, 1);
    ASSERT_NE(back, nullptr);
    EXPECT_GT(t.game->levelSelection->listOfPainting.size(), 1u);
    EXPECT_GT(t.profile().sardines, sardinesBefore) << "the pending experience is added";
    EXPECT_EQ(t.game->header->xpText->valueToReach, t.profile().sardines);
    EXPECT_GE(t.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(0), 0);
}
