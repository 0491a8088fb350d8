#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "board/Game.h"
#include "support/BoardTestBench.h"

using namespace zarnikel::testing;

namespace {

// A 5 x 5 board of colour 0 with a palette of 3: colour 0 is every cell's solution.
class Cell : public ::testing::Test {
protected:
    Cell() {
        bench.board.usePictures(namedPictures());
        bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 3));
    }
    Slot& cell() { return bench.slot(2, 2); }
    // The level controller's own undo, on this board.
    void undo() {
        if (!game) {
            game = &bench.scene.createObject("Game").addComponent<Game>();
            game->board = &bench.board;
        }
        game->Undo();
    }
    std::string picture() { return cell().shownPicture() ? cell().shownPicture()->name() : "none"; }
    engine::Color colour(int index) const { return testPalette(3)[index]; }

    BoardTestBench bench;
    Game* game = nullptr;
};

}  // namespace

TEST_F(Cell, CompletionFollowsPaintsOfTheSolutionColour) {
    struct Step {
        const char* what;
        int colour;  // -1: erase
        bool replay;
        int completion;
    };
    const Step steps[] = {
        {"solution", 0, false, 1},
        {"solution again, as a tool does", 0, false, 2},
        {"wrong colour over it", 1, false, 2},
        {"solution back", 0, false, 3},
        {"replayed wrong colour", 1, true, 3},
        {"replayed solution", 0, true, 3},
        {"erased while right", -1, false, 2},
        {"erased while empty", -1, false, 2},
    };
    for (const Step& s : steps) {
        if (s.colour < 0)
            cell().erase(s.replay);
        else
            cell().toggle(colour(s.colour), s.colour, false, s.replay, false);
        EXPECT_EQ(bench.board.completion, s.completion) << s.what;
    }
    // Only the non-replayed steps left records.
    EXPECT_EQ(Slot::slotQueue.size(), 6u);
}

TEST_F(Cell, AHypothesisPaintCountsEvenWhenReplayed) {
    cell().toggle(colour(0), 0, true, true, false);
    EXPECT_EQ(bench.board.completion, 1);
    EXPECT_TRUE(cell().isHypotheseSlot);
    bench.scene.runFor(0.6);  // it shrinks over 0.5 s
    EXPECT_EQ(cell().transform().localScale, engine::Vec3(0.6f, 0.6f, 0));
}

TEST_F(Cell, OnlyThePlayersPaintRaisesTheBestCompletion) {
    cell().toggle(colour(0), 0, false, false);
    EXPECT_EQ(bench.board.maxOfCompletion, 0);
    bench.slot(0, 0).toggle(colour(0), 0, false, true);
    EXPECT_EQ(bench.board.completion, 2);
    EXPECT_EQ(bench.board.maxOfCompletion, 2);
    bench.slot(0, 0).erase(false);
    bench.slot(0, 0).toggle(colour(0), 0, false, true);  // back to 2: not above the best
    EXPECT_EQ(bench.board.maxOfCompletion, 2);
}

TEST_F(Cell, TheUndoListKeepsTheLast350Changes) {
    Slot::indexOfLastActionQueueElementBeforeHypothese = 2;
    for (int i = 0; i < 351; ++i) cell().toggle(colour(i % 3), i % 3, false, false);
    ASSERT_EQ(Slot::slotQueue.size(), 350u);
    // The first record (the empty cell) is gone: the oldest is the first paint.
    EXPECT_EQ(Slot::slotQueue.front().state, Slot::Colored);
    EXPECT_EQ(Slot::slotQueue.front().colorIndex, 0);
    EXPECT_EQ(Slot::indexOfLastActionQueueElementBeforeHypothese, 1);

    for (int i = 0; i < 400; ++i) undo();
    EXPECT_TRUE(Slot::slotQueue.empty());
    EXPECT_EQ(cell().getColorIndex(), 0);  // the cell as it was 350 changes ago
}

TEST_F(Cell, UndoRestoresTheRecordedColourOrEmptiness) {
    cell().toggle(colour(1), 1, false, true);
    cell().toggle(colour(0), 0, false, true);
    EXPECT_EQ(bench.board.completion, 1);

    undo();  // back to the wrong colour, without a record
    EXPECT_EQ(cell().getColorIndex(), 1);
    EXPECT_EQ(cell().getColor(), colour(1));
    EXPECT_EQ(Slot::slotQueue.size(), 1u);
    EXPECT_EQ(bench.board.completion, 1);

    undo();  // back to empty
    EXPECT_EQ(cell().getColorIndex(), -1);
    EXPECT_EQ(cell().getState(), Slot::Empty);
    EXPECT_FALSE(cell().isSpriteShown());
    EXPECT_TRUE(Slot::slotQueue.empty());
}

TEST_F(Cell, HeatFollowsTheTimeOfThePaint) {
    bench.board.HeatMapColors = {{0, 0, 1, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0.5f, 0, 1}};
    struct Row {
        float seconds;
        int heat;
    };
    for (const Row& r : {Row{0, 1}, Row{44.9f, 1}, Row{45, 2}, Row{89.9f, 2}, Row{90, 3}, Row{179.9f, 3},
                         Row{180, 4}, Row{299.9f, 4}, Row{300, 5}}) {
        bench.neighbours.time = r.seconds;
        cell().toggle(colour(0), 0, false, false);
        EXPECT_EQ(cell().GetHeatMapPoint(), r.heat) << r.seconds << " s";
    }
    // Heat 5 has no colour in a list of four: opaque red.
    EXPECT_EQ(cell().GetHeatMapColor(), (engine::Color{1, 0, 0, 1}));
    bench.neighbours.time = 100;
    cell().toggle(colour(0), 0, false, false);
    EXPECT_EQ(cell().GetHeatMapColor(), (engine::Color{1, 1, 0, 1}));
}

TEST_F(Cell, ThePaintSoundPlaysForANewColourUnlessTheMagicButtonIsOn) {
    struct Row {
        int colour;
        bool magic;
        bool plays;
    };
    const Row rows[] = {{0, false, true}, {0, false, false}, {1, true, false}, {2, false, true}};
    for (const Row& r : rows) {
        bench.neighbours.sounds.clear();
        bench.neighbours.magicButtonOn = r.magic;
        cell().toggle(colour(r.colour), r.colour, false, false);
        EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::PLITCH), r.plays ? 1 : 0)
            << "colour " << r.colour << " magic " << r.magic;
    }
}

TEST_F(Cell, APaintedCellShowsTheCellPictureTintedByItsPaint) {
    const engine::Image& image = *cell().sprite->getComponent<engine::Image>();
    EXPECT_FALSE(cell().isSpriteShown());
    cell().toggle(colour(1), 1, false, false);
    EXPECT_TRUE(cell().isSpriteShown());
    EXPECT_EQ(picture(), "board/cell");
    EXPECT_EQ(image.color, colour(1));
    // The tag keeps the paint; painting the tagged cell again shows a plain cell.
    cell().setFirstHypothese();
    EXPECT_EQ(picture(), "board/cell_tag");
    EXPECT_EQ(image.color, colour(1));
    cell().toggle(colour(2), 2, false, false);
    EXPECT_EQ(picture(), "board/cell");
    EXPECT_EQ(image.color, colour(2));
}

TEST_F(Cell, TheFirstHypothesisCellKeepsItsTagWhenErased) {
    // The first change of a hypothesis marks its cell after painting it.
    cell().toggle(colour(1), 1, true, false);
    cell().setFirstHypothese();
    cell().erase(false);
    EXPECT_EQ(cell().getState(), Slot::Empty);
    EXPECT_TRUE(cell().isSpriteShown());
    EXPECT_EQ(picture(), "board/cell_tag");

    // Back to a plain cell: it shrinks away over 0.7 s, then it is erased once
    // more with a record, which hides the tag, and comes back at full size.
    const std::size_t records = Slot::slotQueue.size();
    cell().reinitToDefaultSize();
    EXPECT_FALSE(cell().getFirstHypothese());
    bench.scene.runFor(0.6);
    EXPECT_TRUE(cell().isSpriteShown());
    EXPECT_LT(cell().transform().localScale.x, 0.6f);
    bench.scene.runFor(0.2);
    EXPECT_EQ(cell().transform().localScale, engine::Vec3::one());
    EXPECT_FALSE(cell().isSpriteShown());
    EXPECT_EQ(picture(), "board/cell");
    EXPECT_EQ(Slot::slotQueue.size(), records + 1);
}

TEST_F(Cell, TheColourBlindSymbolShowsOnPaintedCellsOnly) {
    bench.neighbours.colorBlindOn = true;
    cell().toggle(colour(2), 2, false, false);
    EXPECT_TRUE(cell().blindSprite->activeSelf());
    EXPECT_EQ(cell().blindSymbol, 2);
    EXPECT_EQ(cell().blindSprite->getComponent<engine::Image>()->sprite->name(), "board/colorblind/symbol_2");

    cell().SetBlindMode(false);
    EXPECT_FALSE(cell().blindSprite->activeSelf());

    // An erased first-hypothesis cell shows its tag but has no colour to symbolise.
    cell().setFirstHypothese();
    cell().erase(false);
    cell().SetBlindMode(true);
    EXPECT_TRUE(cell().isSpriteShown());
    EXPECT_FALSE(cell().blindSprite->activeSelf());
}

TEST_F(Cell, ATouchGoesToTheLevelController) {
    cell().Touch();
    EXPECT_EQ(bench.neighbours.selectedSlots, std::vector<Slot*>{&cell()});
}

TEST(CellReuse, ACellFromThePoolStartsTheNextLevelEmpty) {
    BoardTestBench bench;
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 2));
    for (int i = 0; i < 25; ++i) bench.touch(i / 5, i % 5, 1);
    bench.board.loadBoard(makeLevel(5, std::string(25, '1'), 2));
    for (int i = 0; i < 25; ++i) {
        Slot& slot = bench.slot(i / 5, i % 5);
        EXPECT_EQ(slot.getColorIndex(), -1);
        EXPECT_EQ(slot.getCorrectColorIndex(), 1);
        EXPECT_FALSE(slot.isSpriteShown());
        // Neighbouring cells draw at different depths.
        EXPECT_EQ(slot.sprite->transform().position().z, -static_cast<float>(2 * (i % 5 % 2) + (i / 5 % 2)));
    }
    EXPECT_EQ(bench.board.completion, 0);
}
