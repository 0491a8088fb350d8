// The title screen's own controls, in the game's scene.
#include <gtest/gtest.h>

#include "board/PaintThumbnail.h"
#include "data/LocalInfo.h"
#include "data/PaintingsSO.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "screens/TitleScreen.h"
#include "support/ScriptedRandom.h"
#include "support/TestGame.h"

using zarnikel::testing::ScriptedRandom;
using zarnikel::testing::TestGame;

TEST(TitleScreen, ChangeRandomPaintingDrawsAnEarlyBasicPaintingAndFadesItIn) {
    TestGame t;
    ScriptedRandom random;
    t.context.random = &random;
    engine::GameObject& holder = t.scene.createObject("RandomPainting", &t.game->title->gameObject());
    auto& image = holder.addComponent<engine::Image>();
    auto& thumbnail = holder.addComponent<PaintThumbnail>();
    thumbnail.paintedImage = &image;
    t.game->title->RandomPainting = &holder;
    const PaintingsSO& basic = *t.context.localInfo->basicPaintingSo;
    ASSERT_GT(basic.listOfPainting.size(), 3u);

    random.offset(3);
    t.game->title->ChangeRandomPainting();
    ASSERT_TRUE(thumbnail.texture());
    engine::GameObject& reference = t.scene.createObject("Reference");
    auto& expected = reference.addComponent<PaintThumbnail>();
    expected.paintedImage = &reference.addComponent<engine::Image>();
    expected.drawTexture(basic.listOfPainting[3], &basic, false, -1, false, "", -1);
    EXPECT_EQ(thumbnail.texture()->data(), expected.texture()->data()) << "the fourth painting's picture";
    EXPECT_FLOAT_EQ(image.color.a, 0);
    t.runFor(1.1);
    EXPECT_FLOAT_EQ(image.color.a, 1);
    EXPECT_TRUE(holder.children().empty()) << "no level buttons over it";
}
