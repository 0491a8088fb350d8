/*
 * Draws paintings through PaintThumbnail and reads back the texture's pixels, the tile objects and
 * the frame. A fixture builds a painting of nine levels and wires the thumbnail to its image, grid
 * and screens. Progress is set in the painting data or the profile before drawTexture is called,
 * because the picture shows the progress found at that call. Pixel rows count upwards from the
 * bottom, while cells and tiles are numbered from the top left.
 */
#include <gtest/gtest.h>

#include "board/PaintThumbnail.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

// Pixels are stored as 8-bit channels.
engine::Color32 at(const engine::Texture2D& texture, int x, int y) { return texture.getPixel32(x, y); }
engine::Color32 c32(engine::Color color) { return engine::Color32::from(color); }

// bench is declared first because the members below are initialised from it in declaration order,
// and it must outlive their references into its scene and content.
struct ThumbnailFixture {
    LevelPlayBench bench;
    engine::GameObject& object = bench.scene.createObject("thumbnail");
    PaintThumbnail& thumbnail = object.addComponent<PaintThumbnail>();
    PaintingsSO& weekly = *bench.content.getPaintingSO(Constants_quilmar::BRIMSEL_PAINTING);

    ThumbnailFixture() {
        thumbnail.paintedImage = &bench.scene.createObject("picture", &object).addComponent<engine::Image>();
        thumbnail.gridLayoutGroup = &bench.scene.createObject("grid", &object).addComponent<engine::GridLayoutGroup>();
        thumbnail.screens = &bench.neighbours;
        // Nine 15 x 10 levels, three by three: level k is painted all in colour k % 2.
        std::vector<LevelStructClass> levels;
        // Odd ids are painted in '1', blue, and even ids in '0', red, so a tile drawn from the
        // level beside or below it shows the wrong colour. With 10 columns, 150 slots make 15
        // lines.
        for (int id = 1; id <= 9; ++id) {
            LevelStructClass level;
            level.id = id;
            level.colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
            level.numberOfColumns = 10;
            level.slots = std::string(150, static_cast<char>('0' + id % 2));
            levels.push_back(level);
        }
        weekly.listOfPainting.clear();
        weekly.AddPainting(1, levels, 3);
        bench.profile().paintingsData[Constants_quilmar::BRIMSEL_PAINTING].Init(9, 1);
        bench.neighbours.paintingSO = &weekly;
    }
    const PaintingStructClass& painting() const { return weekly.listOfPainting[0]; }
};

}  // namespace

TEST(PaintThumbnail, APaintingIsOnePixelPerCellWithItsTilesInReadingOrder) {
    ThumbnailFixture f;
    f.weekly.SetLevelFinished(5, 30);  // tile 4: row 1, column 1
    f.thumbnail.drawTexture(f.painting(), &f.weekly, false, 0, true, "", -1);

    const auto& texture = *f.thumbnail.texture();
    ASSERT_EQ(texture.width(), 30);
    ASSERT_EQ(texture.height(), 45);
    EXPECT_EQ(texture.filterMode, engine::FilterMode::Point);
    const engine::Color blue{0, 0, 1, 1};
    // Tile row 1 begins 15 lines below the top row 44, so it runs from y 29 down to y 15; column 1
    // begins at x 1 * 10.
    EXPECT_EQ(at(texture, 10, 29), c32(blue)) << "tile 4 starts at x 10, row 29";
    EXPECT_EQ(at(texture, 19, 15), c32(blue)) << "and ends at x 19, row 15";
    EXPECT_NE(at(texture, 20, 15), c32(blue));
    // Unfinished tiles are a checkerboard whose phase runs on across tile rows.
    const engine::Color grey{0.9f, 0.9f, 0.9f, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(at(texture, 0, 44), c32(white));                 // tile row 0, line 0, column 0
    EXPECT_EQ(at(texture, 1, 44), c32(grey));
    EXPECT_EQ(at(texture, 0, 29), c32(grey)) << "tile row 1 starts on the other phase";

    ASSERT_EQ(f.thumbnail.listToRemove.size(), 9u);
    EXPECT_EQ(f.thumbnail.listToRemove[4]->getComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(f.thumbnail.listToRemove[0]->getComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 0}));
    f.thumbnail.RemoveObjects();
    f.bench.frames(1);
    EXPECT_TRUE(f.thumbnail.gridLayoutGroup->gameObject().children().empty());
}

TEST(PaintThumbnail, TheLevelInProgressShowsEveryCellInACompletionFrameRoundIt) {
    ThumbnailFixture f;
    engine::GameObject& frameObject = f.bench.scene.createObject("frame", &f.thumbnail.paintedImage->gameObject());
    f.thumbnail.continueFrame = &frameObject.addComponent<engine::Image>();
    f.thumbnail.paintedImage->transform().sizeDelta = {300, 450};  // the picture's own shape, 30 x 45 cells
    std::string cells(150, '9');
    cells[0] = '1';    // its corner cells, on the tile's edge
    cells[149] = '0';
    cells[11] = '1';   // line 1, column 1 of level 2
    f.bench.profile().setContinueLevel(2, 1, cells, 20, Constants_quilmar::BRIMSEL_PAINTING, 0);
    f.thumbnail.drawTexture(f.painting(), -1);

    const auto& texture = *f.thumbnail.texture();
    // Level 2 is tile 1: x 10 to 19, rows 44 down to 30; its edge cells keep their own colours.
    EXPECT_EQ(at(texture, 10, 44), c32((engine::Color{0, 0, 1, 1})));
    EXPECT_EQ(at(texture, 19, 30), c32((engine::Color{1, 0, 0, 1})));
    EXPECT_EQ(at(texture, 11, 43), c32((engine::Color{0, 0, 1, 1})));
    EXPECT_NE(at(texture, 12, 43), c32((engine::Color{0, 0, 1, 1})));
    EXPECT_NE(at(texture, 11, 44), c32((engine::Color{0, 0, 1, 1}))) << "an empty edge cell is not painted over";

    // The frame lies round that tile: the second third across, the top third down.
    ASSERT_TRUE(frameObject.activeSelf());
    EXPECT_EQ(f.thumbnail.continueFrame->color, f.bench.profile().getCurrentTheme().completionColor);
    EXPECT_NEAR(frameObject.transform().anchorMin.x, 1.0f / 3, 1e-4);
    EXPECT_NEAR(frameObject.transform().anchorMax.x, 2.0f / 3, 1e-4);
    EXPECT_NEAR(frameObject.transform().anchorMin.y, 2.0f / 3, 1e-4);
    EXPECT_NEAR(frameObject.transform().anchorMax.y, 1, 1e-4);

    // The same thumbnail is drawn again, so the frame shown by the first draw has to be hidden by
    // this one.
    f.bench.profile().resetContinueLevel();
    f.thumbnail.drawTexture(f.painting(), -1);
    EXPECT_FALSE(frameObject.activeSelf()) << "no level in progress, no frame";
}

TEST(PaintThumbnail, ALevelInProgressOfAnotherPaintingLeavesThisOneAlone) {
    std::string cells(150, '9');
    cells[11] = '1';
    ThumbnailFixture other;
    // Level id and gallery match; only the painting differs, 4 instead of 1. Matching on the level
    // id alone would put blue at x 11, y 43.
    other.bench.profile().setContinueLevel(2, 4, cells, 20, Constants_quilmar::BRIMSEL_PAINTING, 0);
    other.thumbnail.drawTexture(other.painting(), -1);
    EXPECT_NE(at(*other.thumbnail.texture(), 11, 43), c32((engine::Color{0, 0, 1, 1})));
}

TEST(PaintThumbnail, AOneLevelPaintingsButtonIsClearAndAMadnessPictureJoinsTheRun) {
    ThumbnailFixture f;
    PaintingStructClass single;
    single.id = 1;
    single.numberOfColumn = 1;
    single.levelsStruct = {f.painting().levelsStruct[1]};
    f.thumbnail.drawTexture(single, &f.weekly, false, 0, true, "", -1);
    ASSERT_EQ(f.thumbnail.listToRemove.size(), 1u);
    EXPECT_EQ(f.thumbnail.listToRemove[0]->getComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 0}));

    // Two draws with the flag set add two pictures to the run. The texture then holds the second
    // level alone, 10 x 15 cells, all '0' and so red.
    f.thumbnail.drawTexture(f.painting().levelsStruct[0], true);
    f.thumbnail.drawTexture(f.painting().levelsStruct[1], true);
    EXPECT_EQ(f.bench.neighbours.runPictures, 2);
    EXPECT_EQ(f.thumbnail.texture()->width(), 10);
    EXPECT_EQ(f.thumbnail.texture()->height(), 15);
    EXPECT_EQ(at(*f.thumbnail.texture(), 0, 14), c32((engine::Color{1, 0, 0, 1})));
}

TEST(PaintThumbnail, APaintingTooLargeToDrawIsRefusedNotOverflowed) {
    ThumbnailFixture f;
    engine::LogCapture log;
    // 2^30 tiles a row of 10 columns: before, the picture's width overflowed an int.
    PaintingStructClass wide = f.painting();
    // 2^30 * 10 is 10,737,418,240, above the 2,147,483,647 a 32-bit int holds. Only one level is
    // kept, so the size comes from the column count alone.
    wide.numberOfColumn = 1 << 30;
    wide.levelsStruct.resize(static_cast<std::size_t>(1));
    f.thumbnail.drawTexture(wide, &f.weekly, false, 0, false, "", -1);
    EXPECT_FALSE(f.thumbnail.texture());
    EXPECT_TRUE(log.contains("not drawn"));
}
