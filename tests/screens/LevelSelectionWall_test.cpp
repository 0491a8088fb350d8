// The level-selection wall as a player sees it on the three screen shapes:
// its paintings in the free part of the screen, each finished painting's
// plate carrying its stars, the chosen painting with its plate above it,
// every part of a painting answering a tap with its own level tile.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/PaintThumbnail.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "data/PlayerInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRaycast.h"
#include "screens/LevelSelection.h"
#include "screens/Painting.h"
#include "screens/TopHeader.h"
#include "support/ScreenSight.h"
#include "support/TestGame.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

const engine::ScreenInfo kShapes[] = {{1080, 1920}, {1080, 1620}, {1000, 1600}};

std::string shapeName(const engine::ScreenInfo& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

std::string describe(const engine::Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) +
           " x " + std::to_string(int(r.height)) + ")";
}

// The basic paintings of a returning player who finished these (the 5 x 5
// paintings 1 to 3 and the 15 x 10 painting 19), on the wall.
constexpr int kFinished[] = {1, 2, 3, 19};

std::unique_ptr<TestGame> onTheWall(TempFolder& folder, engine::ScreenInfo shape, bool finishSome = true) {
    {
        TestGame first(folder.path(), shape);
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        if (finishSome)
            for (int id : kFinished) first.settings().basicPaintingSo->SetLevelFinished(id, 40 * id);
        first.game->saves->Save();
    }
    auto t = std::make_unique<TestGame>(folder.path(), shape);
    EXPECT_TRUE(t->launchToTitle());
    t->runFor(1);
    EXPECT_TRUE(t->click(t->game->widgets.basicGallery));
    t->runFor(1.5);
    EXPECT_TRUE(t->shown(&t->game->levelSelection->gameObject()));
    return t;
}

engine::Rect rectOf(const engine::GameObject& o) { return o.transform().worldRect(); }

// The band the wall may use: under the header, above the replay button.
struct Band {
    float bottom, top;
};
Band freeBand(TestGame& t) {
    const engine::Rect header = rectOf(t.game->header->gameObject());
    const engine::Rect replay = rectOf(t.game->widgets.replayButton->gameObject());
    return {replay.y + replay.height, header.y};
}

// The chosen painting as a player reads it: its plate above it, title and
// time on the plate, both on the screen under the header and above the
// replay button, the replay button clear of it.
::testing::AssertionResult chosenIsReadable(TestGame& t, Painting& painting) {
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Rect picture = rectOf(painting.gameObject());
    const engine::Rect plate = rectOf(painting.nameImage->gameObject());
    const Band band = freeBand(t);
    const engine::Rect replay = rectOf(t.game->widgets.replayButton->gameObject());
    if (!t.shown(&painting.nameImage->gameObject()) || !t.shown(&painting.nameText->gameObject()) ||
        painting.nameText->text.empty() || !t.shown(&painting.timeText->gameObject()))
        return ::testing::AssertionFailure() << "the chosen painting's plate does not show its title and time";
    if (rectsOverlap(picture, plate, 0.5f))
        return ::testing::AssertionFailure() << "the plate " << describe(plate) << " covers the painting "
                                             << describe(picture);
    for (const engine::Rect& r : {picture, plate})
        if (!rectInside(r, screenRect(t.scene)) || r.y < band.bottom - 0.5f || r.y + r.height > band.top + 0.5f)
            return ::testing::AssertionFailure() << describe(r) << " leaves the band " << band.bottom << " to "
                                                 << band.top << " between the replay button and the header";
    if (!t.shown(&t.game->widgets.replayButton->gameObject()) || rectsOverlap(picture, replay, 0.5f))
        return ::testing::AssertionFailure() << "no replay button clear of the painting";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(LevelSelectionWall, PaintingsFillTheFreeBandFinishedPlatesShowStarsTheChosenOneReadsAboveItsPicture) {
    for (const engine::ScreenInfo& shape : kShapes) {
        SCOPED_TRACE(shapeName(shape));
        TempFolder folder;
        auto game = onTheWall(folder, shape);
        TestGame& t = *game;
        engine::Canvas::forceUpdateCanvases(t.scene);
        const Band band = freeBand(t);
        const engine::Rect screen = screenRect(t.scene);

        int onScreen = 0;
        for (int id = 1; id <= 20; ++id) {
            SCOPED_TRACE("painting " + std::to_string(id));
            Painting* painting = t.paintingOnWall(id);
            ASSERT_TRUE(painting);
            const engine::Rect picture = rectOf(painting->gameObject());
            // Each painting's row sits in the middle of the band, not under an empty half of the screen.
            const float middle = picture.y + picture.height / 2;
            EXPECT_GT(middle, band.bottom + (band.top - band.bottom) * 0.25f);
            EXPECT_LT(middle, band.top - (band.top - band.bottom) * 0.25f);
            if (rectInside(picture, screen)) ++onScreen;
            const bool finished = std::find(std::begin(kFinished), std::end(kFinished), id) != std::end(kFinished);
            engine::GameObject& plate = painting->nameImage->gameObject();
            EXPECT_EQ(t.shown(&plate), finished);
            if (!finished) continue;
            // A plate never shows empty: it carries the painting's stars.
            EXPECT_TRUE(t.shown(&painting->stars->gameObject()));
            EXPECT_TRUE(painting->stars->sprite);
            EXPECT_TRUE(rectInside(rectOf(painting->stars->gameObject()), rectOf(plate)));
            EXPECT_FALSE(rectsOverlap(rectOf(plate), picture, 0.5f));
        }
        EXPECT_GE(onScreen, 3);

        // A finished painting of one level is chosen by a tap, then the
        // largest of the wall, which the wall scrolls to.
        ASSERT_TRUE(t.click(t.levelTile(2, 0)));
        t.runFor(1);
        ASSERT_EQ(t.game->levelSelection->CurrentSelectedLevel(), t.paintingOnWall(2));
        EXPECT_TRUE(chosenIsReadable(t, *t.paintingOnWall(2)));
        t.game->levelSelection->SelectPainting(*t.paintingOnWall(19), 0);
        t.runFor(1.5);
        EXPECT_TRUE(chosenIsReadable(t, *t.paintingOnWall(19)));
    }
}

TEST(LevelSelectionWall, EveryPartOfAPaintingAnswersATapWithItsOwnTile) {
    TempFolder folder;
    auto game = onTheWall(folder, kShapes[0]);
    TestGame& t = *game;
    t.runFor(1);
    engine::Canvas::forceUpdateCanvases(t.scene);
    const engine::Rect screen = screenRect(t.scene);
    int touchingAnEdge = 0;
    for (int id = 1; id <= 20; ++id) {
        SCOPED_TRACE("painting " + std::to_string(id));
        const engine::Rect r = rectOf(t.paintingOnWall(id)->gameObject());
        engine::GameObject& tile = t.levelTile(id, 0)->gameObject();
        EXPECT_NEAR(rectOf(tile).x, r.x, 0.5f);
        EXPECT_NEAR(rectOf(tile).y, r.y, 0.5f);
        EXPECT_NEAR(rectOf(tile).width, r.width, 0.5f);
        EXPECT_NEAR(rectOf(tile).height, r.height, 0.5f);
        // Its corners just inside, those on the screen: each a tap on its tile.
        if (r.x + r.width <= 0 || r.x >= screen.width) continue;
        if (r.x < 0 || r.x + r.width > screen.width) ++touchingAnEdge;
        for (engine::Vec2 p : {engine::Vec2{r.x + 3, r.y + 3}, engine::Vec2{r.x + r.width - 3, r.y + 3},
                               engine::Vec2{r.x + 3, r.y + r.height - 3},
                               engine::Vec2{r.x + r.width - 3, r.y + r.height - 3}}) {
            if (p.x < 0 || p.x >= screen.width) continue;
            const engine::GameObject* top = engine::topMostUI(t.scene, p);
            EXPECT_EQ(top, &tile) << "at (" << p.x << ", " << p.y << ") '" << (top ? top->name() : "nothing") << "'";
        }
    }
    EXPECT_GE(touchingAnEdge, 1) << "a painting across the screen's edge";
    const engine::Rect r = rectOf(t.paintingOnWall(4)->gameObject());
    clickAt(t.scene, {r.x + r.width - 3, r.y + 3});
    t.runFor(1);
    EXPECT_TRUE(t.levelShown()) << "a tap on the painting's top right corner starts its level";
}

TEST(LevelSelectionWall, TheChosenPaintingStaysChosenUntilScrolledWhollyOffTheScreen) {
    TempFolder folder;
    auto game = onTheWall(folder, kShapes[0]);
    TestGame& t = *game;
    LevelSelection& wall = *t.game->levelSelection;
    ASSERT_TRUE(t.click(t.levelTile(2, 0)));
    t.runFor(1.5);
    ASSERT_TRUE(wall.isCurrentLevelSelected());
    // The scroll view's content pushed right, as a drag does: the painting
    // leaves by the right edge.
    engine::Transform& content = wall.content->transform();
    Painting& chosen = *t.paintingOnWall(2);
    const float width = static_cast<float>(t.scene.screen().width);
    auto moveLeftEdgeTo = [&](float x) {
        engine::Canvas::forceUpdateCanvases(t.scene);
        const engine::Rect r = rectOf(chosen.gameObject());
        const engine::Vec2 at = content.anchoredPosition();
        const float perUnit = rectOf(*wall.content).width / content.rectSize().x;
        content.setAnchoredPosition({at.x + (x - r.x) / perUnit, at.y});
        engine::Canvas::forceUpdateCanvases(t.scene);
        wall.OnGalleryMoved();
    };
    moveLeftEdgeTo(width - rectOf(chosen.gameObject()).width / 2);
    EXPECT_TRUE(wall.isCurrentLevelSelected()) << "half on the screen";
    moveLeftEdgeTo(width - 2);
    EXPECT_TRUE(wall.isCurrentLevelSelected()) << "its left column still on the screen";
    moveLeftEdgeTo(width + 2);
    EXPECT_FALSE(wall.isCurrentLevelSelected()) << "wholly off the screen";
}

// The wall opens on the first painting not finished, in the middle of the
// screen: the first painting of the gallery too, with the next ones to its right.
TEST(LevelSelectionWall, TheWallOpensWithItsFirstUnfinishedPaintingInTheMiddle) {
    for (const engine::ScreenInfo& shape : kShapes) {
        for (bool finishSome : {false, true}) {
            SCOPED_TRACE(shapeName(shape) + (finishSome ? ", paintings 1 to 3 finished" : ", a new player"));
            TempFolder folder;
            std::unique_ptr<TestGame> t = onTheWall(folder, shape, finishSome);
            t->runFor(1.5);
            engine::Canvas::forceUpdateCanvases(t->scene);
            LevelSelection& wall = *t->game->levelSelection;
            const std::size_t index = finishSome ? 3 : 0;
            ASSERT_GT(wall.listOfPainting.size(), index + 1);
            const engine::Rect first = rectOf(wall.listOfPainting[index]->gameObject());
            const engine::Rect screen = rectOf(wall.gameObject());
            EXPECT_NEAR(first.x + first.width / 2, screen.x + screen.width / 2, 12) << describe(first);
            const engine::Rect next = rectOf(wall.listOfPainting[index + 1]->gameObject());
            EXPECT_GT(next.x, first.x + first.width) << "the next painting to its right";
        }
    }
}
