// The pictures the screens draw sliced: each carries its border from the
// pictures folder, so buttons, panels, frames and the cat's bubble keep
// their edges at any size.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/PlayerInfo.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "screens/LevelSelection.h"
#include "data/SaveManager.h"
#include "support/TestGame.h"

using zarnikel::testing::TestGame;

TEST(SlicedPictures, EverySlicedImageOnTheRoadToAPaintingHasABorderedPicture) {
    // Two games use this folder in turn. The first stores tutoState MAGIC_BRUSH and is destroyed
    // at the end of its block, so the second starts from a save that is already written.
    TempFolder folder;
    {
        TestGame first(folder.path());
        first.profile().tutoState = Constants_quilmar::MAGIC_BRUSH;
        first.game->saves->Save();
    }
    TestGame t(folder.path());
    ASSERT_TRUE(t.launchToTitle());
    t.runFor(1);
    ASSERT_TRUE(t.click(t.game->widgets.basicGallery));
    t.runFor(1);
    ASSERT_TRUE(t.shown(&t.game->levelSelection->gameObject()));

    std::set<std::string> sliced;
    for (engine::GameObject* root : t.scene.roots())
        for (engine::Image* image : root->getComponentsInChildren<engine::Image>(true)) {
            if (image->type != engine::Image::Type::Sliced) continue;
            SCOPED_TRACE(image->gameObject().name());
            ASSERT_TRUE(image->sprite) << "a sliced image without a picture";
            const engine::Sprite& sprite = *image->sprite;
            // A picture whose file was not found is recognised by a texture no wider than one
            // pixel, so the width tells it from a real one.
            EXPECT_GT(sprite.texture()->width(), 1) << sprite.name() << " has no picture file";
            EXPECT_TRUE(sprite.hasBorder()) << sprite.name() << " has no border";
            sliced.insert(sprite.name());
        }
    // The set merges repeats, so each count is 0 or 1. Naming four pictures also keeps the test
    // from passing when the scan finds no sliced image at all.
    for (const char* expected : {"ui/button", "ui/panel", "ui/frame_empty", "cat/bubble"})
        EXPECT_EQ(sliced.count(expected), 1u) << expected;
}
