/*
 * Builds whole boards on a test bench, lets scene time run where something is animated, and checks
 * the geometry, pencils, colour waves and clues that result. The parameterised suite checks a
 * laid-out board against sizes worked out by hand for two screens. The Display tests share one 5 x
 * 5 board with four colours, which load() replaces while the same widgets stay in use. Timed
 * checks run the scene to just before or after a moment, so they depend on the durations of the
 * animations. The last tests cover a pooled paint drop and the world rectangles of the clue
 * digits.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/BoxGroupNumberUI.h"
#include "board/GroupNumberUI.h"
#include "board/SlotBoxUI.h"
#include "board/paintdrop.h"
#include "board/pencilToggleManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "support/BoardDisplayBench.h"

using namespace zarnikel::testing;

namespace {

// The two screens fall on either side of the width test noted below: 1920 x 0.7 = 1344 is more
// than 1080, while 2048 x 0.7 = 1433.6 is less than 1536.
struct Screen {
    const char* name;
    int width, height;
};
constexpr Screen TALL{"tall phone", 1080, 1920};
constexpr Screen WIDE{"wide tablet", 1536, 2048};  // height x 0.7 <= width

struct LayoutCase {
    int lines, columns;
    Screen screen;
    // Width-bound cases divide by gridColumns - 0.3 and height-bound ones by a figure that depends
    // on the lines. For 15 x 10 on WIDE the height gives 2048 / 3.7 - 80 = 473.5 and the width
    // 1536 / 2.7 - 15 = 553.9, so the smaller, 473.5, is expected.
    float block;  // s, from the layout table
    // One column for the line clues plus one for each five board columns, so 5, 10 and 15 columns
    // give 2, 3 and 4.
    int gridColumns;
};

// A level whose every line and column holds both colours somewhere, so no clue is 0.
std::string checkered(int lines, int columns) {
    std::string cells;
    for (int i = 0; i < lines * columns; ++i) cells.push_back(static_cast<char>('0' + ((i / columns + i % columns) % 2)));
    return cells;
}

// Rows count downwards while y grows upwards, hence the minus sign. Row 1, column 2 with s = 100
// has its centre at (250, -150).
engine::Vec2 cellCentre(int row, int column, float s) { return {(column + 0.5f) * s, -(row + 0.5f) * s}; }

// The middle of a laid-out rectangle, whatever its pivot.
engine::Vec2 rectCentre(const engine::Transform& t) {
    const engine::Vec2 size = t.rectSize();
    // The anchored position is that of the pivot, so the distance from pivot to middle is added. A
    // 100 x 40 rectangle with pivot (0, 1) has its middle at +50, -20 from there; a pivot of (0.5,
    // 0.5) adds nothing.
    return t.anchoredPosition() + engine::Vec2{(0.5f - t.pivot.x) * size.x, (0.5f - t.pivot.y) * size.y};
}

void expectNear(engine::Vec2 actual, engine::Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

class Layout : public ::testing::TestWithParam<LayoutCase> {};

}  // namespace

TEST_P(Layout, BoxesAndBlocksSitInTheirGridCellsSizedFromTheCanvas) {
    const LayoutCase& c = GetParam();
    BoardDisplayBench bench(c.screen.width, c.screen.height);
    // The level is given its columns and a string of cells; the line count follows from the length
    // of that string.
    bench.board.loadBoard(makeLevel(c.columns, checkered(c.lines, c.columns), 2));
    BoardUI& ui = *bench.ui;
    const float s = ui.blockSize();
    EXPECT_NEAR(s, c.block, 0.01f);

    // An ASSERT, because the lines below dereference the grid and a null one must end the test
    // here.
    ASSERT_NE(ui.gridLayout.get(), nullptr);
    EXPECT_EQ(ui.gridLayout->constraintCount, c.gridColumns);
    EXPECT_EQ(ui.gridLayout->cellSize, engine::Vec2(s, s));
    // The grid is moved left by half of the 0.3 cell that the size formula takes off the width.
    EXPECT_NEAR(ui.transform().anchoredPosition().x, -0.15f * s, 0.01f);
    EXPECT_TRUE(ui.gameObject().activeSelf());

    // A band is a group of five lines or columns with one clue box. The division is whole, so 15
    // lines make 3 bands and 5 lines make 1.
    const int lineBands = c.lines / 5, columnBands = c.columns / 5;
    expectNear(ui.catBaground->transform().anchoredPosition(), cellCentre(0, 0, s), "cat corner");
    BoxGroupNumberUI* columnBoxes[] = {ui.columnBox1.get(), ui.columnBox2.get(), ui.columnBox3.get()};
    BoxGroupNumberUI* lineBoxes[] = {ui.lineBox1.get(), ui.lineBox2.get(), ui.lineBox3.get()};
    // All three boxes are checked on each axis, also those past the end of the board, which must
    // exist but be inactive.
    for (int band = 0; band < 3; ++band) {
        const std::string what = "band " + std::to_string(band);
        EXPECT_EQ(columnBoxes[band]->gameObject().activeSelf(), band < columnBands) << "column box, " << what;
        EXPECT_EQ(lineBoxes[band]->gameObject().activeSelf(), band < lineBands) << "line box, " << what;
        if (band < columnBands) {
            // Grid row 0 holds the column boxes and grid column 0 the line boxes, so band 0 starts
            // at index 1. The middle is compared rather than the anchored position because the
            // pivot of a box need not be central.
            expectNear(rectCentre(columnBoxes[band]->transform()), cellCentre(0, band + 1, s), "column " + what);
            EXPECT_FLOAT_EQ(columnBoxes[band]->transform().localScale.y, 0.7f);
        }
        if (band < lineBands) {
            expectNear(rectCentre(lineBoxes[band]->transform()), cellCentre(band + 1, 0, s), "line " + what);
            EXPECT_FLOAT_EQ(lineBoxes[band]->transform().localScale.x, 0.7f);
        }
    }
    // Blocks are checked whether shown or not: on a 10 x 5 board the two blocks of the first
    // column band are active and the rest must be hidden.
    for (int k = 0; k < BoardUI::BLOCKS; ++k) {
        SlotBoxUI& block = *ui.slotBoxes[k];
        const int row = BoardUI::lineBandOfBlock(k), column = BoardUI::columnBandOfBlock(k);
        const bool shown = row < lineBands && column < columnBands;
        EXPECT_EQ(block.gameObject().activeSelf(), shown) << "block " << k;
        // A hidden block has no expected place, so its position and cell size are not compared.
        if (!shown) continue;
        expectNear(block.transform().anchoredPosition(), cellCentre(row + 1, column + 1, s),
                   "block " + std::to_string(k));
        EXPECT_EQ(block.grid->cellSize, engine::Vec2(s / 5, s / 5));
    }

    // Every cell is in its block, in row order, and every clue in its holder.
    for (int line = 0; line < c.lines; ++line)
        for (int column = 0; column < c.columns; ++column) {
            Slot& cell = bench.slot(line, column);
            const int band = line / 5, columnBand = column / 5;
            const int k = columnBand == 2 ? 6 + band : band * 2 + columnBand;
            ASSERT_EQ(cell.gameObject().parent(), &ui.slotBoxes[k]->gameObject()) << line << ", " << column;
            EXPECT_EQ(cell.gameObject().siblingIndex(), (line % 5) * 5 + column % 5);
            expectNear(cell.transform().anchoredPosition(),
                       {(column % 5 + 0.5f) * s / 5, -(line % 5 + 0.5f) * s / 5}, "cell");
        }
    for (int line = 0; line < c.lines; ++line) {
        engine::GameObject* holder = &lineBoxes[line / 5]->listOfGroupNumber[line % 5]->gameObject();
        for (const auto& number : bench.board.lineArrayListNumbers[line]) {
            EXPECT_EQ(number->gameObject().parent(), holder) << "line " << line;
            // The 1.4 makes up for the 0.7 squeeze of the line box: 0.7 x 1.4 = 0.98, so a digit
            // keeps nearly its natural width. Column clues do the same in height.
            EXPECT_EQ(number->initScale, engine::Vec3(1.4f, 1, 1));
        }
        EXPECT_EQ(bench.board.errorSpritesLines[line]->parent(), holder);
        // With the box's 0.7 in width this comes to about 0.91 x 0.95, which is nearly square.
        EXPECT_EQ(bench.board.errorSpritesLines[line]->transform().localScale, engine::Vec3(1.3f, 0.95f, 1));
    }
    for (int column = 0; column < c.columns; ++column) {
        engine::GameObject* holder = &columnBoxes[column / 5]->listOfGroupNumber[column % 5]->gameObject();
        for (const auto& number : bench.board.columnArrayListNumbers[column]) {
            EXPECT_EQ(number->gameObject().parent(), holder) << "column " << column;
            EXPECT_EQ(number->initScale, engine::Vec3(1, 1.4f, 1));
        }
        // Here the box squeezes the height, so 0.45 x (0.7 x 0.7 = 0.49) is again nearly square.
        EXPECT_EQ(bench.board.errorSpritesColumn[column]->transform().localScale, engine::Vec3(0.45f, 0.7f, 1));
    }
}

// s = min(H / d - c, W / (b - 0.3) - 15), 10 % smaller for a 5 x 5 board on a wide screen.
INSTANTIATE_TEST_SUITE_P(
    Board, Layout,
    ::testing::Values(LayoutCase{5, 5, TALL, 1080 / 1.7f - 15, 2},  //
                      LayoutCase{5, 5, WIDE, (1536 / 1.7f - 15) * 0.9f, 2},
                      LayoutCase{10, 5, TALL, 1920 / 2.7f - 120, 2},  //
                      LayoutCase{10, 5, WIDE, 2048 / 2.7f - 120, 2},
                      LayoutCase{10, 10, TALL, 1080 / 2.7f - 15, 3},  //
                      LayoutCase{10, 10, WIDE, 1536 / 2.7f - 15, 3},
                      LayoutCase{15, 10, TALL, 1080 / 2.7f - 15, 3},  //
                      LayoutCase{15, 10, WIDE, 2048 / 3.7f - 80, 3},
                      // Sizes outside the four show every cell, in the style of the nearest one.
                      LayoutCase{5, 10, TALL, 1080 / 2.7f - 15, 3},   // a madness turn 2 blocks wide, 1 high
                      LayoutCase{15, 15, TALL, 1080 / 3.7f - 15, 4},  //
                      LayoutCase{15, 5, WIDE, 2048 / 3.7f - 120, 2}));

TEST(BoardLayoutStyle, OtherSizesTakeTheStyleOfTheNearestDesignedSize) {
    struct Case {
        int lines, columns;
        // The names do not share one order of sides: SIZE_5X10 goes with 10 lines of 5 columns,
        // but SIZE_15X10 with 15 lines of 10 columns.
        Constants_quilmar::LEVEL_SIZE style;
    };
    // The column count splits the styles first. With 5 columns, 5 lines take SIZE_5X5 and more
    // take SIZE_5X10; with 10 or 15 columns, 15 lines take SIZE_15X10 and fewer take SIZE_10X10.
    const Case cases[] = {
        {5, 5, Constants_quilmar::SIZE_5X5},    {10, 5, Constants_quilmar::SIZE_5X10},
        {10, 10, Constants_quilmar::SIZE_10X10}, {15, 10, Constants_quilmar::SIZE_15X10},
        {5, 10, Constants_quilmar::SIZE_10X10},  {15, 5, Constants_quilmar::SIZE_5X10},
        {15, 15, Constants_quilmar::SIZE_15X10}, {10, 15, Constants_quilmar::SIZE_10X10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardUI::layoutStyleFor(c.lines, c.columns).size, c.style) << c.lines << " x " << c.columns;
}

TEST(BoardLayoutBoxes, AFiveLineBoardNeverReadsLinesThatDoNotExist) {
    BoardDisplayBench bench;
    // Five lines by ten columns fill one line band and two column bands, so a mix-up of the two
    // counts would show in the boxes below.
    bench.board.loadBoard(makeLevel(10, checkered(5, 10), 2));
    EXPECT_FALSE(bench.ui->lineBox2->gameObject().activeSelf());
    EXPECT_TRUE(bench.ui->columnBox2->gameObject().activeSelf());
    // The same widget then lays out a taller board, and back.
    bench.board.loadBoard(makeLevel(10, checkered(15, 10), 2, 2));
    EXPECT_TRUE(bench.ui->lineBox3->gameObject().activeSelf());
    bench.board.loadBoard(makeLevel(5, checkered(5, 5), 2, 3));
    EXPECT_FALSE(bench.ui->lineBox3->gameObject().activeSelf());
    // Block 4 is line band 2, column band 0: the 15-line board showed it, and the 5 x 5 board has
    // to hide it again.
    EXPECT_FALSE(bench.ui->slotBoxes[4]->gameObject().activeSelf());
    EXPECT_EQ(bench.ui->lineBox1->listOfGroupNumber.size(), 5u) << "the holders are made once";
}

namespace {

// Shares a bench whose board is already loaded with four colours when a test body starts. Levels
// loaded through load() keep the 5 x 5 cells and change just the palette size and the level
// number.
class Display : public ::testing::Test {
protected:
    Display() { bench.board.loadBoard(makeLevel(5, checkered(5, 5), 4)); }
    void load(int paletteSize) { bench.board.loadBoard(makeLevel(5, checkered(5, 5), paletteSize, ++level)); }

    BoardDisplayBench bench;
    // Raised before use, so the first load() builds level 2 and no two calls in a test pass the
    // same number.
    int level = 1;
};

}  // namespace

TEST_F(Display, OnePencilPerColourInPaletteOrderAndTheFirstOneSelected) {
    const auto palette = testPalette(4);
    ASSERT_EQ(bench.ui->listOfTogglePencils.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        pencilToggleManager& pencil = *bench.ui->listOfTogglePencils[i];
        EXPECT_EQ(pencil.index, i);
        EXPECT_EQ(pencil.color, palette[i]);
        EXPECT_EQ(pencil.brush->getComponent<engine::Image>()->color, palette[i]);
        EXPECT_EQ(pencil.gameObject().siblingIndex(), i);
    }
    EXPECT_EQ(bench.ui->listOfTogglePencils[0].get(), bench.ui->FirstTogglePencil.get());
    // back() on an empty vector is undefined, so the test has to stop here if no colour was
    // selected.
    ASSERT_FALSE(bench.play.colorsSelected.empty());
    EXPECT_EQ(bench.play.colorsSelected.back(), 0);
    EXPECT_TRUE(bench.ui->FirstTogglePencil->toggle()->isOn());

    // Kept as a pointer because the list shrinks to two entries below, while the pooled object
    // lives on and can still be asked whether it is active.
    pencilToggleManager* fourth = bench.ui->listOfTogglePencils[3].get();
    load(2);
    EXPECT_EQ(bench.ui->listOfTogglePencils.size(), 2u);
    EXPECT_FALSE(fourth->gameObject().activeSelf()) << "back in the pool";

    // A tap on a clue selects the pencil of its colour.
    bench.board.lineArrayListNumbers[0][1]->UpdateColor();
    EXPECT_EQ(bench.play.colorsSelected.back(), 1);
    EXPECT_TRUE(bench.ui->listOfTogglePencils[1]->toggle()->isOn());
    // The toggles exclude each other: selecting pencil 1 must also switch off pencil 0, which was
    // on after the load.
    EXPECT_FALSE(bench.ui->listOfTogglePencils[0]->toggle()->isOn());
}

TEST_F(Display, TheColourBlindGuidesFollowThePaletteOfTheNewLevel) {
    bench.neighbours.colorBlindOn = true;
    bench.board.UpdateBlindModeSlots(true, true);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bench.verticalGuides[i]->activeSelf()) << i;
        EXPECT_TRUE(bench.horizontalGuides[i]->activeSelf()) << i;
    }
    // The guide object is active all the same, as the loop above has checked; its alpha of 0 is
    // what makes it invisible.
    EXPECT_EQ(bench.horizontalGuides[3]->getComponent<engine::Image>()->color.a, 0) << "the fourth is transparent";
    EXPECT_EQ(bench.horizontalGuides[2]->getComponent<engine::Image>()->color, engine::Color::white());
    EXPECT_TRUE(bench.ui->listOfTogglePencils[2]->colorBlindImage->gameObject().activeSelf());

    // The level controller applies the setting before the next level is parsed.
    bench.board.UpdateBlindModeSlots(true, false);
    load(2);
    // The previous level showed four guides, so this also catches guides 2 and 3 being left on
    // when the palette shrinks to two.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bench.verticalGuides[i]->activeSelf(), i < 2) << i;
    EXPECT_EQ(bench.horizontalGuides[3]->activeSelf(), false);

    // Switching the mode off takes effect on the level in play, with no load in between.
    bench.board.UpdateBlindModeSlots(false, true);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bench.verticalGuides[i]->activeSelf());
    EXPECT_FALSE(bench.ui->listOfTogglePencils[0]->colorBlindImage->gameObject().activeSelf());
}

TEST_F(Display, TheColourWaveSpreadsFromThePencilAndTintsTheBackgrounds) {
    const engine::Color colour = testPalette(4)[2];
    LevelStructClass level = makeLevel(5, checkered(5, 5), 4);
    bench.board.changeBannerBackgroundColor(2, level, true);
    // A new wave becomes the last child of its parent, which is how these tests find the one just
    // started.
    engine::GameObject* wave = bench.board.waveColorParent->children().back();
    EXPECT_EQ(wave->getComponent<engine::Image>()->color, colour);
    const engine::Vec3 pencil = bench.ui->listOfTogglePencils[2]->transform().position();
    // Both positions are in world space: the wave starts 0.05 above its pencil, at half scale.
    EXPECT_NEAR(wave->transform().position().y, pencil.y + 0.05f, 1e-3f);
    EXPECT_EQ(wave->transform().localScale.x, 0.5f);
    EXPECT_EQ(bench.ui->catBaground->color, colour);
    EXPECT_EQ(bench.backgroundTop->color, colour);
    EXPECT_NE(bench.backgroundAndroidIOS->color, colour) << "not before the wave has spread";

    // The full background changes when the wave ends, so the scene runs until shortly after that;
    // the top background and the cat corner took the colour at once.
    bench.scene.runFor(1.05);
    EXPECT_EQ(bench.backgroundAndroidIOS->color, colour);
    EXPECT_FALSE(wave->activeSelf()) << "the wave went back to the pool";
}

TEST_F(Display, AWaveCutShortByTheNextOneEndsAndLeavesTheBackgroundItsColour) {
    LevelStructClass level = makeLevel(5, checkered(5, 5), 4);
    bench.board.changeBannerBackgroundColor(1, level, true);
    bench.scene.runFor(0.3);
    for (int round = 0; round < 10; ++round) {
        // Even rounds start colour 3 and odd rounds colour 2. Round 9 therefore starts the last
        // wave with colour 2 and cuts short the wave of round 8.
        bench.board.changeBannerBackgroundColor(round % 2 ? 2 : 3, level, true);
        bench.scene.runFor(0.1);
    }
    int shown = 0;
    // activeSelf() is a bool and adds 0 or 1. Pooled waves stay among the children, so counting
    // the children alone would be too high.
    for (engine::GameObject* wave : bench.board.waveColorParent->children()) shown += wave->activeSelf();
    EXPECT_EQ(shown, 1) << "only the last wave is still spreading";
    // Colour 3 comes from round 8. The wave of colour 2 has run for just 0.1 s and has not yet
    // handed its colour over.
    EXPECT_EQ(bench.backgroundAndroidIOS->color, testPalette(4)[3]) << "the colour of the wave cut short last";
}

TEST_F(Display, TheErasersWaveIsGreyInAMadnessRunAndTheCameraColourOtherwise) {
    struct Case {
        const char* what;
        bool madness;
        bool training;
        engine::Color expected;
    };
    const engine::Color camera{0.1f, 0.2f, 0.3f, 1};
    for (const Case& c : {Case{"madness run", true, false, {0.8f, 0.8f, 0.8f, 1}},
                          Case{"madness training", true, true, camera}, Case{"classic", false, false, camera}}) {
        SCOPED_TRACE(c.what);
        // The cases share one bench, so each sets both flags and the background afresh and relies
        // on nothing from the case before.
        bench.neighbours.randomPro = c.madness;
        bench.player.isRandomProTraining = c.training;
        bench.board.backgroundColors = {camera, engine::Color::white()};
        bench.board.currentBackgroundColor = 0;
        // Index -1 stands for the eraser, which has no palette entry; the expected colour
        // therefore comes from the mode or from backgroundColors.
        bench.board.changeBannerBackgroundColor(-1, makeLevel(5, checkered(5, 5), 4), true);
        engine::GameObject* wave = bench.board.waveColorParent->children().back();
        EXPECT_EQ(wave->getComponent<engine::Image>()->color, c.expected);
        // A madness run that is not training has two top images of its own to tint; training and
        // classic tint the ordinary top background.
        if (c.madness && !c.training) {
            EXPECT_EQ(bench.madnessTop[0]->color, c.expected);
            EXPECT_EQ(bench.madnessTop[1]->color, c.expected);
        } else {
            EXPECT_EQ(bench.backgroundTop->color, c.expected);
        }
    }
}

TEST_F(Display, SwitchingTheBackgroundFromTheLastEntryReturnsToTheFirst) {
    bench.board.backgroundColors = {{0, 0, 0, 1}, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}};
    // The maximum is the number of entries, not the last index: from 1 the first switch gives 2,
    // and the next would reach 3 and wraps to 0.
    bench.board.maxBackgroundColor = 3;
    bench.board.currentBackgroundColor = 1;
    bench.board.SwitchBackgroundColor();
    EXPECT_EQ(bench.board.currentBackgroundColor, 2);
    bench.board.SwitchBackgroundColor();
    EXPECT_EQ(bench.board.currentBackgroundColor, 0);
    // The new index has to reach both the settings and the saved level, or a continued level would
    // come back with another background.
    EXPECT_EQ(bench.settings.backgroundIndex, 0);
    EXPECT_EQ(bench.player.continueLevelSaveData.continueLevelBackgroundIndex, 0);
    EXPECT_EQ(bench.neighbours.cameraColors.back(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(Display, TheCluesOfTheSelectedColourArePunchedAndComeBackToRest) {
    // Lets the clues settle after the load, so that a scale other than initScale below is due to
    // the punch.
    bench.scene.runFor(1);
    Number& clue = *bench.board.lineArrayListNumbers[0][1];
    bench.board.PunchNumbers(1);
    EXPECT_FALSE(bench.board.listOfBoardTweens.empty());
    // 0.05 s falls in the middle of the punch; the further 0.2 s takes it past the end.
    bench.scene.runFor(0.05);
    EXPECT_NE(clue.transform().localScale, clue.initScale);
    bench.scene.runFor(0.2);
    EXPECT_EQ(clue.transform().localScale, clue.initScale);
}

TEST_F(Display, AClueTickShrinksItAwayAndAnUntickPopsItBack) {
    bench.scene.runFor(1);
    Number& clue = *bench.board.lineArrayListNumbers[2][0];
    clue.setCheck(true);
    EXPECT_TRUE(clue.isChecked());
    EXPECT_TRUE(clue.isImageShown()) << "hidden only at the end of the animation";
    bench.scene.runFor(0.55);
    EXPECT_EQ(clue.transform().localScale, engine::Vec3::zero());
    EXPECT_FALSE(clue.isImageShown());

    clue.setCheck(false);
    EXPECT_TRUE(clue.isImageShown());
    bench.scene.runFor(0.25);
    EXPECT_EQ(clue.transform().localScale, clue.initScale);

    // A restart unticks every clue but those of absent colours, at once.
    clue.setCheck(true);
    bench.board.ReinitLinesAndColumns();
    EXPECT_FALSE(clue.isChecked());
    // Longer than the 0.55 s the shrinking was given above, so a hide animation that survived the
    // restart would have shrunk the clue by now.
    bench.scene.runFor(0.6);
    EXPECT_EQ(clue.transform().localScale, clue.initScale);
}

TEST_F(Display, ThePaintingGridOptionSwapsTheBlockPictures) {
    // Each sprite gets its own object, so the pointer comparisons below can tell which picture a
    // block shows.
    for (auto& sprite : bench.ui->gridSprites)
        sprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2));
    bench.ui->basicGridSprite = engine::Sprite::create(std::make_shared<engine::Texture2D>(2, 2));
    bench.ui->ShowPaintingGrid(true);
    // Block 5 is not shown on a 5 x 5 board, yet its picture has to change with the option as
    // well.
    EXPECT_EQ(bench.ui->slotBoxes[5]->gameObject().getComponent<engine::Image>()->sprite, bench.ui->gridSprites[1]);
    bench.ui->ShowPaintingGrid(false);
    EXPECT_EQ(bench.ui->slotBoxes[5]->gameObject().getComponent<engine::Image>()->sprite, bench.ui->basicGridSprite);

    bench.settings.showPaintingGrid = true;
    // A load must apply the saved option by itself, without a call to ShowPaintingGrid.
    load(4);
    EXPECT_EQ(bench.ui->slotBoxes[0]->gameObject().getComponent<engine::Image>()->sprite, bench.ui->gridSprites[0]);
}

TEST(PaintDrop, ADropTakesALighterColourAndShrinksBackIntoThePool) {
    BoardDisplayBench bench;
    // The prefab's function assembles the object: a picture, the drop, and a child with the
    // particle system, which the drop must be pointed at before init uses it.
    const engine::Prefab dropTemplate{"paintdrop", [](engine::GameObject& object) {
                                          object.addComponent<engine::Image>();
                                          auto& drop = object.addComponent<paintdrop>();
                                          drop.particle = &object.scene()
                                                               .createObject("particles", &object)
                                                               .addComponent<engine::ParticleSystem>();
                                      }};
    engine::GameObject& object = bench.pool.Spwan(dropTemplate, true);
    paintdrop& drop = *object.getComponent<paintdrop>();
    // Set before init, which draws the size and the angle from it; the values queued on the next
    // line make both predictable.
    drop.random = &bench.random;
    bench.random.fraction(0.5f).offset(40);  // size 0.6, angle +10
    drop.init({0.5f, 0.2f, 0.95f, 1});
    // Each channel gains 0.1 but stops at 1, so blue goes from 0.95 to 1.0, and alpha becomes 0.9.
    // The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    EXPECT_EQ(object.getComponent<engine::Image>()->color, (engine::Color{0.6f, 0.3f, 1.0f, 0.9f}));
    EXPECT_EQ(drop.particle->startColor, (engine::Color{0.6f, 0.3f, 1.0f, 0.9f}));
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 0.6f);
    bench.scene.runFor(0.05);
    EXPECT_FLOAT_EQ(object.transform().localEulerAngles.z, 10);
    bench.scene.runFor(0.2);
    EXPECT_FALSE(object.activeSelf());
}

namespace {

// The drawn square of a clue's digit: the aspect-kept picture in its rectangle.
engine::Rect digitSquare(const Number& clue) {
    const engine::Rect r = clue.numberImage->transform().worldRect();
    // The shorter side sets the square, centred along the longer one: in a 30 x 20 rectangle the
    // side is 20 and x moves in by 5.
    const float side = std::min(r.width, r.height);
    return {r.x + (r.width - side) / 2, r.y + (r.height - side) / 2, side, side};
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // Squares that just touch, or meet by a rounding error, do not count as overlapping.
    const float eps = 0.01f;
    return a.x + a.width > b.x + eps && b.x + b.width > a.x + eps && a.y + a.height > b.y + eps &&
           b.y + b.height > a.y + eps;
}

}  // namespace

TEST(BoardLayoutClues, EveryLinesCluesStandBesideTheBoardAtMostACellEachWithoutOverlapping) {
    struct Case {
        int lines, columns, colours;
    };
    for (const Case c : {Case{5, 5, 2}, Case{15, 10, 4}, Case{10, 10, 3}}) {
        BoardDisplayBench bench;
        bench.board.loadBoard(makeLevel(c.columns, checkered(c.lines, c.columns), c.colours));
        // Brings the layout up to date without running a frame; the world rectangles read below
        // depend on it.
        engine::Canvas::forceUpdateCanvases(bench.scene);
        // blockSize() is in canvas units and worldRect() in world units, so the canvas scale
        // converts the one to the other.
        const float cell = bench.ui->blockSize() / 5 * bench.canvas->transform().lossyScale().x;
        // Cell (0, 0) is the top left one, so its left edge and its top edge, y + height, are
        // those of the whole board.
        const engine::Rect board = bench.board.getSlot(0, 0)->transform().worldRect();
        const std::string what = std::to_string(c.lines) + "x" + std::to_string(c.columns);
        auto check = [&](const NumberLists& lists, bool forLines) {
            for (const auto& list : lists) {
                for (std::size_t k = 0; k < list.size(); ++k) {
                    const engine::Rect a = digitSquare(*list[k]);
                    EXPECT_LE(a.width, cell + 0.01f) << what;
                    EXPECT_GT(a.width, cell * 0.6f) << what << ": a clue as small as that is hard to read";
                    if (forLines)
                        EXPECT_LE(a.x + a.width, board.x + 0.01f) << what << ": a line clue over the board";
                    else
                        EXPECT_GE(a.y, board.y + board.height - 0.01f) << what << ": a column clue over the board";
                    // Compares each pair within one list once; clues of different lines are not
                    // compared with each other.
                    for (std::size_t j = 0; j < k; ++j)
                        EXPECT_FALSE(overlap(a, digitSquare(*list[j]))) << what << ": clues " << j << " and " << k;
                }
            }
        };
        check(bench.board.lineArrayListNumbers, true);
        check(bench.board.columnArrayListNumbers, false);
    }
}
