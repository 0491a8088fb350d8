/*
 * Follows the heat map from a single cell up to the weekly picture. A level turns the time of each
 * cell's colouring into a value from 1 to 5 and writes the values out as a text code. Nine such
 * codes, stored as numbered part files, are combined into one table, which is drawn as a composite
 * and as a version sorted by value. The tests place part files straight into the bench's storage,
 * so a week can be set up without playing nine levels.
 */
#include <gtest/gtest.h>

#include "board/ButtonAnalyzeBrimsel.h"
#include "board/PaintThumbnail.h"
#include "board/Slot.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/texture/Png.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

// A part code of 15 lines of ten values.
std::string partCode(int value, int lines = 15, int values = 10) {
    // Each value is followed by a semicolon and each line by an exclamation mark, so two lines of
    // three 1s read "1;1;1;!1;1;1;!". Other counts than 15 and 10 produce deliberately misshapen
    // parts.
    std::string code;
    for (int l = 0; l < lines; ++l) {
        for (int v = 0; v < values; ++v) code += std::to_string(value) + ";";
        code += "!";
    }
    return code;
}

std::string partFile(int n) { return "BrimselHeatMap/heatMapCode_" + std::to_string(n) + ".txt"; }

}  // namespace

// The three taps fall at the start, at 50 and at 301 seconds and give 1, 2 and 5. An untouched
// cell also holds 5, so the last tap looks like the cells beside it.
TEST(HeatMap, ACellsHeatFollowsTheSecondsAtItsLastColouring) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, 1, 1);
    bench.selectColor(1);
    bench.tap({1, 0});
    bench.game.setTimeFromStart(50);
    bench.tap({1, 1});
    bench.game.setTimeFromStart(301);
    bench.tap({1, 2});

    const std::string code = bench.board.GetBrimselHeatMapCode();
    EXPECT_EQ(code.substr(0, 11), "5;5;5;5;5;!") << "untouched cells keep the value they were made with";
    EXPECT_EQ(code.substr(11, 11), "1;2;5;5;5;!");

    // Each cell is drawn 5 pixels wide and high, which makes 25 by 25 for this board. Value v
    // takes the colour at index v - 1.
    const auto texture = bench.board.GetHeatMapTexture();
    ASSERT_EQ(texture->width(), 25);
    ASSERT_EQ(texture->height(), 25);
    // Line 1 sits in texture rows 15 to 19 (rows count from the bottom).
    const engine::Color cool = bench.board.HeatMapColors[0];
    const engine::Color warm = bench.board.HeatMapColors[1];
    EXPECT_EQ(texture->getPixel(0, 15), cool);
    EXPECT_EQ(texture->getPixel(4, 19), cool);
    // Column 1 covers x from 5 to 9, so this pixel belongs to the cell coloured at 50 seconds.
    EXPECT_EQ(texture->getPixel(5, 17), warm);
    EXPECT_EQ(texture->getPixel(0, 20), bench.board.HeatMapColors[4]);
}

// The second call brings a valid code of 3s, yet the file keeps the 1s of the first. One part
// alone must not produce the full picture either.
TEST(WeeklyHeatMap, APartIsKeptFromTheFirstWinOfTheWeek) {
    LevelPlayBench bench;
    engine::Texture2D unused(1, 1);
    bench.game.checkBrimselHeatMapPart(4, unused, partCode(1));
    bench.game.checkBrimselHeatMapPart(4, unused, partCode(3));
    EXPECT_EQ(bench.storage.readText(partFile(4)).value_or(""), partCode(1) + "\n");
    EXPECT_FALSE(bench.storage.exists("BrimselHeatMap/FullBrimselPic.png"));
}

TEST(WeeklyHeatMap, ADamagedPartCountsAsMissingAndIsWrittenAgain) {
    // The four kinds of damage are a code cut short, 14 lines in place of 15, 9 values in a line
    // in place of 10, and a value above 5.
    for (const std::string& damaged : {std::string("1;1;1;"), partCode(2, 14), partCode(2, 15, 9), partCode(7)}) {
        LevelPlayBench bench;
        ASSERT_TRUE(bench.storage.writeAtomic(partFile(2), damaged + "\n"));
        engine::Texture2D unused(1, 1);
        bench.game.checkBrimselHeatMapPart(2, unused, partCode(3));
        EXPECT_EQ(bench.storage.readText(partFile(2)).value_or(""), partCode(3) + "\n") << damaged;
    }
}

// The ninth part is not on disk beforehand: the call stores it, finds the set complete and writes
// both pictures.
TEST(WeeklyHeatMap, TheNinthPartWritesTheWholePictureAndItsSortedTwin) {
    LevelPlayBench bench;
    // Parts 1 to 6 of value 1, 7 to 9 of value 2: 900 cells of 1, 450 of 2.
    for (int n = 1; n <= 8; ++n)
        ASSERT_TRUE(bench.storage.writeAtomic(partFile(n), partCode(n <= 6 ? 1 : 2) + "\n"));
    engine::Texture2D unused(1, 1);
    bench.game.checkBrimselHeatMapPart(9, unused, partCode(2));

    for (const char* name : {"BrimselHeatMap/FullBrimselPic.png", "BrimselHeatMap/bisFullBrimselPic.png"}) {
        const auto bytes = bench.storage.readBytes(name);
        ASSERT_TRUE(bytes) << name;
        const engine::PngDecodeResult picture = engine::decodePng(*bytes);
        ASSERT_TRUE(picture) << name;
        // Three parts side by side make 30 columns and three on top of each other 45 lines. At 15
        // pixels a cell that is 450 by 675.
        EXPECT_EQ(picture.texture->width(), 450);
        EXPECT_EQ(picture.texture->height(), 675);
    }

    // The composite comes first and the sorted picture second.
    const auto pictures = bench.game.revealFinalPieceOfHitmap();
    ASSERT_EQ(pictures.size(), 2u);
    const engine::Color one = bench.board.HeatMapColors[0];
    const engine::Color two = bench.board.HeatMapColors[1];
    // The composite shows the parts upright in reading order: parts 7 to 9 in the bottom band.
    EXPECT_EQ(pictures[0]->getPixel(10, 10), two);
    EXPECT_EQ(pictures[0]->getPixel(10, 674), one);
    // The sorted twin fills thirty whole rows of 1 from the bottom, then the 2s.
    EXPECT_EQ(pictures[1]->getPixel(449, 0), one);
    // The 900 cells of value 1 fill 900 / 30 = 30 rows, or 450 pixels. Row 449 is therefore the
    // last of the 1s and row 450 the first of the 2s.
    EXPECT_EQ(pictures[1]->getPixel(0, 30 * 15 - 1), one);
    EXPECT_EQ(pictures[1]->getPixel(0, 30 * 15), two);
    EXPECT_EQ(pictures[1]->getPixel(449, 674), two);
}

TEST(WeeklyHeatMap, NoPictureWithoutNineWholeParts) {
    LevelPlayBench bench;
    for (int n = 1; n <= 8; ++n) ASSERT_TRUE(bench.storage.writeAtomic(partFile(n), partCode(1) + "\n"));
    EXPECT_TRUE(bench.game.revealFinalPieceOfHitmap().empty()) << "the ninth part file is missing";
    // Combining accepts a list of one part, as the last check shows, so these refusals come from
    // the shape or the value and not from the number of parts. The highest value allowed is 5.
    EXPECT_FALSE(bench.game.combineAllBrimselCodes({partCode(1, 14)}));
    EXPECT_FALSE(bench.game.combineAllBrimselCodes({partCode(1, 15, 9)}));
    EXPECT_FALSE(bench.game.combineAllBrimselCodes({partCode(6)}));
    EXPECT_TRUE(bench.game.combineAllBrimselCodes({partCode(5)}));
}

TEST(WeeklyHeatMap, TheCompositeTableTurnsEachPartByHalfATurn) {
    LevelPlayBench bench;
    std::vector<std::string> codes(9, partCode(1));
    // The centre part (the fifth file) holds a 3 at its line 0, column 0.
    codes[4] = "3;" + partCode(1).substr(2);
    const auto table = bench.game.combineAllBrimselCodes(codes);
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)[44 - 15][29 - 10], 3);
    // Combining also counts the cells by value: one 3 among 9 * 150 = 1350 cells leaves 1349 of
    // value 1.
    EXPECT_EQ(bench.game.quantityOfBlue, 1349);
    EXPECT_EQ(bench.game.quantityOfYellow, 1);
}

TEST(WeeklyHeatMap, TheAnalysisButtonCyclesPaintingHeatMapAndSortedHeatMap) {
    LevelPlayBench bench;
    engine::GameObject& tile = bench.scene.createObject("tile");
    auto& thumbnail = tile.addComponent<PaintThumbnail>();
    thumbnail.gridLayoutGroup = &bench.scene.createObject("grid", &tile).addComponent<engine::GridLayoutGroup>();
    auto& gridImage = thumbnail.gridLayoutGroup->gameObject().addComponent<engine::Image>();
    // The image starts disabled, as it is while the painting shows, so the first press has
    // something to turn on.
    gridImage.setEnabled(false);
    auto& button = bench.scene.createObject("analysis").addComponent<ButtonAnalyzeBrimsel>();

    // Without the week's nine parts the button hides.
    button.Init(thumbnail);
    EXPECT_FALSE(button.gameObject().activeSelf());

    // Even parts hold 1s and odd parts 2s, so the combined map has two colours.
    for (int n = 1; n <= 9; ++n) ASSERT_TRUE(bench.storage.writeAtomic(partFile(n), partCode(1 + n % 2) + "\n"));
    // The first Init switched the button's object off, so it is switched on again by hand before
    // the second try.
    button.gameObject().setActive(true);
    button.Init(thumbnail);
    ASSERT_TRUE(button.gameObject().activeSelf());
    ASSERT_TRUE(button.HeatMapRefSprite);
    button.Action();
    EXPECT_TRUE(gridImage.enabled());
    EXPECT_EQ(gridImage.sprite, button.HeatMapRefSprite);
    button.Action();
    EXPECT_EQ(gridImage.sprite, button.HeatMapFlaggedRefSprite);
    button.Action();
    EXPECT_FALSE(gridImage.enabled()) << "the painting shows again";
}
