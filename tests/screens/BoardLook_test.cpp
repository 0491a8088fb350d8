/*
 * Checks which pictures and colours the board puts on its clues, cells, pencils and tool buttons.
 * Each test starts from a freshly launched game whose first level is already open, then reads the
 * live board and its UI objects. Pictures are compared by sprite name through one helper, and
 * colours against the board's palette, where a colour index is also the position of its pencil.
 * Tests that need a certain state, such as a painted cell or blind mode, bring it about through
 * the game before looking.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/Board.h"
#include "board/BoardUI.h"
#include "board/BtHypothese.h"
#include "board/BtMagic.h"
#include "board/SlotBoxUI.h"
#include "board/Game.h"
#include "board/pencilToggleManager.h"
#include "cat/CatAvatar.h"
#include "platform/texture/Sprite.h"
#include "platform/ui/Image.h"
#include "support/TestGame.h"

using namespace zarnikel::testing;

namespace {

// Turns a missing object or image and an image without a sprite into two different texts, so a
// failed comparison says which was absent and a null pointer is harmless here.
std::string pictureOf(const engine::GameObject* object) {
    const engine::Image* image = object ? object->getComponent<engine::Image>() : nullptr;
    if (!image) return "no image";
    return image->sprite ? image->sprite->name() : "no picture";
}

// A new player's first level, as the game shows it.
class BoardLook : public ::testing::Test {
protected:
    // The level must be on screen before board() or ui() is used, since both dereference pointers
    // without a check. A failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(t.launchToTitle());
        t.runFor(1.5);
        ASSERT_TRUE(t.levelShown());
    }
    Board& board() { return *t.game->board; }
    BoardUI& ui() { return *board().boardUI; }

    TestGame t;
};

}  // namespace

TEST_F(BoardLook, CluesShowTheDigitOfTheirCountTintedByTheirColourAndGroupsTheirMark) {
    int seen = 0, grouped = 0;
    for (const NumberLists* lists : {&board().lineArrayListNumbers, &board().columnArrayListNumbers})
        for (const auto& list : *lists)
            for (const auto& ref : list) {
                const Number& clue = *ref;
                // A clue of zero is left out of both the picture checks and the count of clues
                // seen.
                if (clue.getNumber() == 0) continue;
                ++seen;
                const std::string digit = "board/digits/digit_" + std::to_string(clue.getDisplayValue());
                EXPECT_EQ(pictureOf(clue.numberImage.get()), digit) << "clue " << clue.getNumber();
                EXPECT_EQ(clue.numberImage->getComponent<engine::Image>()->color,
                          board().palette()[static_cast<std::size_t>(clue.MemoryOfColorIndex)]);
                EXPECT_EQ(pictureOf(clue.groupImage.get()), "board/group_mark");
                // A raw number above 100 means a grouped clue, so the mark is active just for
                // those. The digit picture is chosen by getDisplayValue, not by this raw number.
                EXPECT_EQ(clue.groupImage->activeSelf(), clue.getNumber() > 100) << "clue " << clue.getNumber();
                EXPECT_EQ(pictureOf(clue.numberMistake.get()), "board/clue_mistake");
                if (clue.getNumber() > 100) ++grouped;
            }
    // Without these two counts the test would pass on a board with no clues, or with none that are
    // grouped.
    EXPECT_GT(seen, 0);
    EXPECT_GT(grouped, 0) << "the first level has grouped clues";
}

TEST_F(BoardLook, APaintedCellShowsTheCellPictureInItsColourAndEmptyCellsTheBlocksSockets) {
    // The tutorial's texts keep the level paused until they are put away.
    for (int i = 0; i < 3 && t.game->game->pause; ++i) {
        // Each hidden bubble may be followed by another text, so this is tried up to three times,
        // with a moment of game time in between.
        t.game->cat->hideBubble();
        t.runFor(0.2);
    }
    ASSERT_FALSE(t.game->game->pause);
    ASSERT_TRUE(t.selectColor(1));
    // Paints row 0 from column 0 to column 2, so in the loop below columns 0, 1 and 2 show their
    // sprite while 3 and 4 do not.
    t.stroke(0, 0, 0, 2);
    t.runFor(0.5);
    const engine::Color red = board().palette()[1];
    for (int column = 0; column < 5; ++column) {
        const Slot& cell = *board().getSlot(0, column);
        EXPECT_EQ(cell.isSpriteShown(), column <= 2) << column;
        // Expected for all five cells: an empty cell already has the picture and merely keeps it
        // hidden.
        EXPECT_EQ(pictureOf(cell.sprite.get()), "board/cell");
        if (column <= 2) {
            EXPECT_EQ(cell.sprite->getComponent<engine::Image>()->color, red);
        }
    }
    EXPECT_EQ(pictureOf(ui().slotBoxes[0] ? &ui().slotBoxes[0]->gameObject() : nullptr), "board/block");
    EXPECT_EQ(pictureOf(board().getSlot(0, 0)->highlight.get()), "board/cell_highlight");
}

TEST_F(BoardLook, PencilsShowTheirColourAndSymbolAndTheEraserItsOwnPicture) {
    // Blind mode comes first, because the symbols checked below have to be active.
    t.game->game->ToggleBlindMode(true);
    const auto& pencils = ui().listOfTogglePencils;
    // An ASSERT, since the loop uses one index for both the pencils and the palette.
    ASSERT_EQ(pencils.size(), board().palette().size());
    for (std::size_t i = 0; i < pencils.size(); ++i) {
        const pencilToggleManager& pencil = *pencils[i];
        EXPECT_EQ(pictureOf(pencil.brush.get()), "board/pencil/brush");
        EXPECT_EQ(pencil.brush->getComponent<engine::Image>()->color, board().palette()[i]);
        EXPECT_EQ(pictureOf(pencil.checkmark.get()), "board/pencil/checkmark");
        ASSERT_TRUE(pencil.colorBlindImage);
        EXPECT_TRUE(pencil.colorBlindImage->gameObject().activeSelf());
        EXPECT_EQ(pictureOf(&pencil.colorBlindImage->gameObject()), "board/colorblind/symbol_" + std::to_string(i));
    }
    EXPECT_EQ(pictureOf(ui().erasertoggle->brush.get()), "board/pencil/eraser");
    EXPECT_EQ(board().colorBlindSprites.size(), 4u);
}

TEST_F(BoardLook, TheToolButtonsShowTheirOnAndOffPictures) {
    BtHypothese& hypothesis = *t.game->game->hypotheseButton;
    BtMagic& magic = *t.game->game->magicButton;
    // Both buttons are refreshed without having been switched on, which must give their off
    // pictures.
    magic.changeActiveColor();
    hypothesis.changeActiveColor();
    EXPECT_EQ(pictureOf(&magic.BtMagicimage->gameObject()), "board/tools/brush_off");
    EXPECT_EQ(pictureOf(&hypothesis.image->gameObject()), "board/tools/hypothesis_off");
    hypothesis.SetToggle(true);
    EXPECT_EQ(pictureOf(&hypothesis.image->gameObject()), "board/tools/hypothesis_on");
    // A button that cannot be used shows the inactive picture in place of its off picture.
    magic.setInteractibility(false);
    EXPECT_EQ(pictureOf(&magic.BtMagicimage->gameObject()), "board/tools/inactive");
}
