/*
 * Feeds pointer and key input to a level and checks what reaches the board, the cat and the colour
 * pencils. In line drawing, a press fixes the origin, moves update a highlighted preview and the
 * release paints it; with drawLinesOption off, cells are painted as the pointer passes over them.
 * The selected colour index decides what a stroke does, and -1 stands both for the eraser and for
 * an empty cell. Expected colours follow from the digit grids of the heart and the tree.
 */
#include <gtest/gtest.h>

#include "board/Slot.h"
#include "board/pencilToggleManager.h"
#include "platform/ui/Image.h"
#include "support/LevelPlayBench.h"
#include "support/UiDriver.h"

using namespace zarnikel::testing;

namespace {

// Painting 1 of the basic gallery, a 5 x 5 heart in two colours:
//   01010 / 11111 / 11111 / 01110 / 00100
// Painting 3, a tree in three colours; colour 2 (the trunk) lives in column 2 only:
//   01110 / 11111 / 01110 / 00200 / 00200
constexpr int HEART = 1;
constexpr int TREE = 3;

bool highlighted(LevelPlayBench& bench, Cell at) {
    // A cell without a highlight object counts as not highlighted, so a false result does not
    // prove that the object exists.
    engine::GameObject* light = bench.cell(at).highlight.get();
    return light && light->activeSelf();
}

// Lists the colours from column 0 up, with -1 for an empty cell, so one comparison also catches
// paint outside the stroke.
std::vector<int> lineColours(LevelPlayBench& bench, int line) {
    std::vector<int> colours;
    for (int c = 0; c < bench.board.numberOfColumns; ++c) colours.push_back(bench.colorAt({line, c}));
    return colours;
}

}  // namespace

TEST(LineDrawing, TheCellsBetweenPressAndPointerArePreviewedAndPaintedOnRelease) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);

    pressAt(bench.scene, GridBoardDisplay::cellCenter(1, 0));
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(1, 1));
    // The pointer jumps from column 1 to 3, so column 2 is lit only because the preview fills the
    // segment from the origin. Colour 1 occurs in each column of the heart, so no cell is skipped
    // here.
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(1, 3));
    for (int c = 0; c <= 3; ++c) EXPECT_TRUE(highlighted(bench, {1, c})) << c;
    EXPECT_FALSE(highlighted(bench, {1, 4}));
    EXPECT_EQ(lineColours(bench, 1), (std::vector<int>{-1, -1, -1, -1, -1})) << "nothing is painted while held";

    // Back towards the origin: the cells past the pointer leave the preview.
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(1, 2));
    EXPECT_FALSE(highlighted(bench, {1, 3}));
    releaseAt(bench.scene, GridBoardDisplay::cellCenter(1, 2));
    EXPECT_EQ(lineColours(bench, 1), (std::vector<int>{1, 1, 1, -1, -1}));
    // Column 3 is included although it left the preview before the release, to catch a highlight
    // left behind by the move back.
    for (int c = 0; c <= 3; ++c) EXPECT_FALSE(highlighted(bench, {1, c})) << "the preview ends with the stroke";
}

TEST(LineDrawing, AColourSkipsTheCellsOfColumnsWithoutItAndTheEraserTakesTheWholeSegment) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, TREE, TREE);

    bench.selectColor(2);
    bench.stroke({0, 0}, {0, 4});
    // The origin is always taken; of the rest only column 2 holds the trunk colour.
    EXPECT_EQ(lineColours(bench, 0), (std::vector<int>{2, -1, 2, -1, -1}));

    bench.selectColor(1);
    bench.stroke({1, 0}, {1, 4});
    EXPECT_EQ(lineColours(bench, 1), (std::vector<int>{1, 1, 1, 1, 1}));

    bench.game.selectCross();
    // Erasing from right to left shows that a segment works in both directions. The eraser also
    // takes cells without looking for a colour in their columns.
    bench.stroke({1, 4}, {1, 0});
    EXPECT_EQ(lineColours(bench, 1), (std::vector<int>{-1, -1, -1, -1, -1}));
    EXPECT_GE(bench.neighbours.soundCount(BoardSoundPlayer::ERASE), 5);
    // Repeated erase sounds may change in pitch but must stay between 0.5 and 3. The count above
    // guarantees that this loop has sounds to check.
    for (const auto& played : bench.neighbours.sounds)
        if (played.sound == BoardSoundPlayer::ERASE) {
            EXPECT_GE(played.pitch, 0.5f);
            EXPECT_LE(played.pitch, 3.0f);
        }
}

TEST(LineDrawing, ADiagonalPointerClearsThePreviewUntilItIsBackOnTheLine) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);

    pressAt(bench.scene, GridBoardDisplay::cellCenter(2, 0));
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(2, 1));
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(3, 2));
    EXPECT_FALSE(highlighted(bench, {2, 0}));
    EXPECT_FALSE(highlighted(bench, {2, 1}));
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(2, 2));
    releaseAt(bench.scene, GridBoardDisplay::cellCenter(2, 2));
    EXPECT_EQ(lineColours(bench, 2), (std::vector<int>{1, 1, 1, -1, -1}));
    EXPECT_EQ(bench.colorAt({3, 2}), -1);
}

TEST(LineDrawing, ATapPaintsOneCellAndASecondTapOnTheSamePointIsNotLost) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);
    bench.tap({0, 1});
    EXPECT_EQ(bench.colorAt({0, 1}), 1);
    bench.game.selectCross();
    // The pointer has not moved since the first tap, so the input must react to the new press and
    // not wait for a change of position.
    bench.tap({0, 1});
    EXPECT_EQ(bench.colorAt({0, 1}), -1);
}

TEST(LineDrawing, WithRecolouringOffAPaintedCellKeepsItsColour) {
    for (const bool recolor : {false, true}) {
        // A new bench for each setting keeps the paint of the first pass out of the second. The
        // setting is changed before the level opens.
        LevelPlayBench bench;
        bench.settings().recolorOn = recolor;
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
        bench.selectColor(1);
        bench.tap({0, 0});
        bench.selectColor(0);
        bench.tap({0, 0});
        EXPECT_EQ(bench.colorAt({0, 0}), recolor ? 0 : 1) << "recolour " << recolor;
    }
}

TEST(TapAndDrag, AFastStrokeTouchesEveryCellBetweenTwoFrames) {
    LevelPlayBench bench;
    bench.game.drawLinesOption = false;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);

    pressAt(bench.scene, GridBoardDisplay::cellCenter(1, 0));
    EXPECT_EQ(bench.colorAt({1, 0}), -1) << "the first frame only records the pointer";
    // One move covers four columns, so the cells between the recorded position and the new one
    // must be filled in. They are painted at once, before the release.
    movePointerTo(bench.scene, GridBoardDisplay::cellCenter(1, 4));
    EXPECT_EQ(lineColours(bench, 1), (std::vector<int>{1, 1, 1, 1, 1}));
    releaseAt(bench.scene, GridBoardDisplay::cellCenter(1, 4));

}

TEST(PointerInput, ReleasingOffTheBoardDropsPaintAndEveryPaintedCellDropsSome) {
    LevelPlayBench bench;
    int drops = 0;
    // The callback counts the drops made from this template. A release off the board makes one and
    // a painted cell makes one, so the expected total is 1 + 3 = 4; a release on a cell adds
    // nothing.
    bench.game.paintDropTemplate = {"PaintDrop", [&drops](engine::GameObject&) { ++drops; }};
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.selectColor(1);

    clickAt(bench.scene, {40, 300});
    EXPECT_EQ(drops, 1);
    bench.stroke({1, 0}, {1, 2});
    EXPECT_EQ(drops, 4) << "three painted cells, and the release lands on a cell";
    bench.game.selectCross();
    clickAt(bench.scene, {40, 300});
    EXPECT_EQ(drops, 4) << "the eraser drops nothing";
}

TEST(PointerInput, TheCatSleepsAfterTwentyIdleSecondsAndWakesAtThePress) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.runFor(19.5);
    EXPECT_NE(bench.cat.currentState, CatAvatar::STATES::sleep);
    // 19.5 + 1.0 takes the idle time past the 20 s limit.
    bench.runFor(1.0);
    EXPECT_EQ(bench.cat.currentState, CatAvatar::STATES::sleep);
    EXPECT_EQ(bench.catTriggerCount("sleep"), 1) << "asked again each frame, put to sleep once";
    pressAt(bench.scene, GridBoardDisplay::cellCenter(0, 0));
    EXPECT_EQ(bench.cat.currentState, CatAvatar::STATES::idle);
    releaseAt(bench.scene, GridBoardDisplay::cellCenter(0, 0));
    // The press restarts the idle time, so five more seconds stay far below the limit and no
    // second sleep trigger may come.
    bench.runFor(5);
    EXPECT_EQ(bench.catTriggerCount("sleep"), 1);
}

TEST(PointerInput, TheBackKeyQuitsTheLevelUnlessItIsPaused) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, HEART, HEART);
    bench.scene.input().backDown();
    bench.frames(1);
    // The key is released and given a frame, so that the later backDown is a new press and only
    // the pause can stop it from quitting.
    bench.scene.input().backUp();
    bench.frames(1);
    EXPECT_EQ(bench.neighbours.count("QuitGame"), 1);

    bench.game.Pause();
    bench.scene.input().backDown();
    bench.frames(1);
    EXPECT_EQ(bench.neighbours.count("QuitGame"), 1);
}

TEST(PointerInput, AMadnessLevelTakesNoTouchBeforeItsStartButton) {
    LevelPlayBench bench;
    bench.profile().isRandomPro = true;
    const PaintingStructClass* painting = bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING)->findPainting(HEART);
    bench.board.randomColors = painting->levelsStruct[0].colors;
    bench.game.timeFromStartValue = 120;
    bench.openLevel(*bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING), *painting, painting->levelsStruct[0]);
    bench.selectColor(1);

    bench.tap({0, 1});
    EXPECT_EQ(bench.colorAt({0, 1}), -1);
    bench.runFor(2);
    EXPECT_FLOAT_EQ(bench.game.timeFromStart(), 120) << "the countdown waits for the start button";

    bench.game.startRandomProLevel();
    // The tap itself runs frames, which is why the clock is already below 120 without a further
    // runFor.
    bench.tap({0, 1});
    EXPECT_EQ(bench.colorAt({0, 1}), 1);
    EXPECT_LT(bench.game.timeFromStart(), 120);
}

TEST(ColourPencils, APencilTakesItsColourAndSelectsItWhenSwitchedOn) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, TREE, TREE);
    auto makePencil = [&](const char* name, bool eraser) -> pencilToggleManager& {
        engine::GameObject& object = bench.scene.createObject(name);
        // The object stays inactive until the eraser flag, brush and checkmark are set, so the
        // pencil finds them when it becomes active. The eraser's checkmark is then checked without
        // any call to Init.
        object.setActive(false);
        auto& pencil = object.addComponent<pencilToggleManager>();
        pencil.isEraser = eraser;
        pencil.brush = &bench.scene.createObject("brush", &object);
        pencil.brush->addComponent<engine::Image>();
        pencil.checkmark = &bench.scene.createObject("check", &object);
        pencil.checkmark->addComponent<engine::Image>();
        object.setActive(true);
        return pencil;
    };
    pencilToggleManager& eraser = makePencil("eraser", true);
    EXPECT_EQ(eraser.checkmark->getComponent<engine::Image>()->color, (engine::Color{0, 0, 0, 1}));
    eraser.switchPencil(true);
    EXPECT_EQ(bench.game.currentColorIndex, -1);

    pencilToggleManager& trunk = makePencil("trunk", false);
    const engine::Color brown = bench.board.palette()[2];
    trunk.Init(2, brown);
    EXPECT_EQ(trunk.brush->getComponent<engine::Image>()->color, brown);
    // The eraser was selected before, so the index must still be -1; taking colour 2 here would
    // mean that switching off also selects.
    trunk.switchPencil(false);
    EXPECT_EQ(bench.game.currentColorIndex, -1) << "a toggle switched off selects nothing";
    trunk.switchPencil(true);
    EXPECT_EQ(bench.game.currentColorIndex, 2);
    EXPECT_EQ(bench.game.oldToggleSelected.get(), &trunk.gameObject());
}

TEST(ColourPencils, ThePencilsPopInFromTheLastAndTheFirstColourEndsSelected) {
    LevelPlayBench bench;
    bench.openLevel(Constants_quilmar::BASIC_PAINTING, TREE, TREE);
    std::vector<pencilToggleManager*> pencils;
    for (int i = 0; i < 3; ++i) {
        // These pencils get no brush or checkmark, so Init and the animation must work with both
        // unset.
        auto& pencil = bench.scene.createObject("pencil").addComponent<pencilToggleManager>();
        pencil.Init(i, bench.board.palette()[static_cast<std::size_t>(i)]);
        pencils.push_back(&pencil);
    }
    // Starting from colour 2 makes the final change to colour 0 visible.
    bench.selectColor(2);
    const int plitches = bench.neighbours.soundCount(BoardSoundPlayer::PLITCH);
    // The animations are started from pencil 0 to 2, yet pencil 2 appears first, so the order
    // comes from the index given to Init and not from the order of these calls.
    for (auto* pencil : pencils) pencil->InitAnimation();
    bench.runFor(1.2);
    EXPECT_EQ(bench.game.currentColorIndex, 2);
    EXPECT_GT(pencils[2]->transform().localScale.x, 0.5f) << "the last pencil comes first";
    EXPECT_EQ(pencils[0]->transform().localScale.x, 0);
    // At 2.1 s in total the first pencil has had its turn: colour 0 is selected and three sounds
    // have been added. Its growth to full size is checked half a second later.
    bench.runFor(0.9);
    EXPECT_EQ(bench.game.currentColorIndex, 0);
    EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::PLITCH), plitches + 3);
    bench.runFor(0.5);
    EXPECT_FLOAT_EQ(pencils[0]->transform().localScale.x, 1);
}
