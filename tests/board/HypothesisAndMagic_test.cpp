/*
 * Drives the level controller through its hypothesis mode and its magic tools. A recorder stands
 * between the controller and the real board tools: it notes selected calls, passes the board work
 * on, and keeps the two toggles as plain fields a test can read or set. The controller reacts to a
 * toggle, may refuse it by switching it back, and uses up a brush or a season stock when a cell is
 * painted. The recorder has to be installed before a level is opened.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/Slot.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

// The board's real tools, recording what the level controller asks of them,
// with the magic and hypothesis buttons as plain switches.
struct RecordingTools : BoardGameTools {
    // The real tools are built on the game's own board, so the game must already have one.
    explicit RecordingTools(Game& game) : BoardGameTools(*game.board), game(&game) {}
    Game* game = nullptr;
    bool magicOn = false;
    bool magicInteractable = true;
    bool hypothesisOn = false;
    bool hypothesisInteractable = true;
    std::vector<std::string> calls;
    int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    void saveBoard(bool hypothesis) override {
        calls.push_back("saveBoard");
        BoardGameTools::saveBoard(hypothesis);
    }
    void cancelHypothese(bool isForReinit) override {
        calls.push_back("cancelHypothese");
        BoardGameTools::cancelHypothese(isForReinit);
    }
    bool useMagicTool(Slot& slot, bool hypothesis) override {
        // The table is indexed by the season's bonus, so its order must follow that enum: pencil,
        // snowball, fish, star. Outside a madness level the pencil entry is used whatever the
        // season.
        static constexpr const char* tools[] = {"magicPencil", "magicSnowball", "magicFish", "magicStar"};
        calls.push_back(tools[game->IsRandomPro() ? game->seasonBonusName() : BoardLevelPlay::madPencil]);
        return BoardGameTools::useMagicTool(slot, hypothesis);
    }
    bool isMagicToggleOn() const override { return magicOn; }
    void setMagicToggle(bool on) override {
        // The new state is stored before the controller is told, because the controller may refuse
        // by calling this method again with false. Reporting only real changes keeps such nested
        // calls from going round forever.
        const bool changed = on != magicOn;
        magicOn = on;
        if (changed && game) game->HandleMagicButton();
    }
    void setMagicInteractable(bool interactable) override { magicInteractable = interactable; }
    void refreshMagicButton() override { calls.push_back("refreshMagicButton"); }
    // The controller is not called back here, unlike with the magic toggle, so ending a hypothesis
    // cannot trigger a second change of mode.
    void setHypothesisToggleSilently(bool on) override { hypothesisOn = on; }
    bool isHypothesisToggleInteractable() const override { return hypothesisInteractable; }
};

struct ToolsBench {
    // The bench comes before the tools because they are built from its game, and it outlives them
    // since members are destroyed in reverse order.
    LevelPlayBench bench;
    RecordingTools tools{bench.game};
    ToolsBench() {
        bench.game.neighbours.tools = &tools;
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, 1, 1);  // 01010 / 11111 / 11111 / 01110 / 00100
    }
};

}  // namespace

TEST(LevelHypothesis, LeavingBeforeAnyChangeCancelsAtOnceAndAfterChangesAsks) {
    ToolsBench t;
    // Set directly, without the handler, so that entering the hypothesis finds the magic tool
    // already on. It must then save the board, switch the tool off and lock its button.
    t.tools.magicOn = true;
    t.bench.game.Hypothese(true);
    EXPECT_TRUE(t.bench.game.isInHypotheseMode());
    EXPECT_EQ(t.tools.count("saveBoard"), 1);
    EXPECT_FALSE(t.tools.magicOn);
    EXPECT_FALSE(t.tools.magicInteractable);
    EXPECT_EQ(t.bench.cat.currentState, CatAvatar::STATES::hypothese);

    // Nothing was painted since the save, so the mode is cancelled with no question and no pause.
    t.bench.game.Hypothese(false);
    EXPECT_EQ(t.tools.count("cancelHypothese"), 1);
    EXPECT_FALSE(t.bench.neighbours.called("displayPopupHypothese"));
    EXPECT_FALSE(t.bench.game.pause);

    t.bench.game.Hypothese(true);
    t.bench.selectColor(1);
    t.bench.tap({1, 1});
    // The first cell changed carries two marks: it belongs to the hypothesis, and it is the one
    // whose undoing will end it.
    EXPECT_TRUE(t.bench.cell({1, 1}).isFirstHypothese);
    EXPECT_TRUE(t.bench.cell({1, 1}).isHypotheseSlot);
    // There is now something to lose, so the game pauses and the popup asks what to do.
    t.bench.game.Hypothese(false);
    EXPECT_TRUE(t.bench.neighbours.called("displayPopupHypothese"));
    EXPECT_TRUE(t.bench.game.pause);
}

// Two changes are made to one cell, empty to 1 and then 1 to 0. The first undo brings back 1 and
// keeps the mode; the second brings back the empty cell, read as -1, and ends it.
TEST(LevelHypothesis, OnlyUndoingTheFirstChangeEndsTheHypothesis) {
    ToolsBench t;
    t.bench.settings().recolorOn = true;
    t.bench.game.Hypothese(true);
    t.bench.selectColor(1);
    t.bench.tap({0, 0});
    t.bench.selectColor(0);
    t.bench.tap({0, 0});  // a later repaint of the same first cell

    t.bench.game.Undo();
    EXPECT_TRUE(t.bench.game.isInHypotheseMode()) << "the repaint is undone like any change";
    EXPECT_EQ(t.bench.colorAt({0, 0}), 1);
    t.bench.game.Undo();
    EXPECT_FALSE(t.bench.game.isInHypotheseMode());
    EXPECT_EQ(t.bench.colorAt({0, 0}), -1);
    // Undoing the last step also has to give back the magic button and turn the hypothesis toggle
    // off, or the buttons would no longer match the mode.
    EXPECT_TRUE(t.tools.magicInteractable);
    EXPECT_FALSE(t.tools.hypothesisOn);
}

TEST(LevelHypothesis, TheEraserNeverTakesTheFirstCellOfTheHypothesis) {
    ToolsBench t;
    t.bench.selectColor(1);
    // This cell is painted before the hypothesis begins, so the eraser has a colour to remove as
    // its first change.
    t.bench.tap({1, 0});
    t.bench.game.Hypothese(true);
    t.bench.game.selectCross();
    t.bench.tap({1, 0});
    EXPECT_TRUE(t.bench.cell({1, 0}).isFirstHypothese) << "erasing first makes the cell the hypothesis's first";
    EXPECT_EQ(t.bench.colorAt({1, 0}), -1);
    t.bench.selectColor(1);
    t.bench.tap({1, 0});
    // The cell is now the first of the hypothesis and holds 1 again. This time the eraser must
    // leave it alone, so the colour stays 1.
    t.bench.game.selectCross();
    t.bench.tap({1, 0});
    EXPECT_EQ(t.bench.colorAt({1, 0}), 1);
}

TEST(MagicBrush, PaintsThroughTheToolUsesOneBrushAndIsRefusedWithoutOne) {
    ToolsBench t;
    t.bench.profile().magicPaintBrushNumber = 1;
    // With one brush in stock the handler lets the toggle stay on. The tap paints through the
    // pencil, brings the stock from 1 to 0 and switches the toggle off.
    t.tools.setMagicToggle(true);
    EXPECT_TRUE(t.tools.magicOn);
    t.bench.tap({2, 2});
    EXPECT_EQ(t.tools.count("magicPencil"), 1);
    EXPECT_EQ(t.bench.profile().magicPaintBrushNumber, 0);
    EXPECT_FALSE(t.tools.magicOn) << "one cell per brush";
    EXPECT_EQ(t.bench.neighbours.soundCount(BoardSoundPlayer::MAGIC_PAINT), 1);

    t.tools.setMagicToggle(true);
    EXPECT_FALSE(t.tools.magicOn) << "no brush left";
    t.bench.game.Hypothese(true);
    // Three brushes are given so that an empty stock cannot be the reason for the refusal.
    t.bench.profile().magicPaintBrushNumber = 3;
    t.tools.setMagicToggle(true);
    EXPECT_FALSE(t.tools.magicOn) << "no magic during a hypothesis";
}

// In a madness level the tool draws on a counter kept by the board, not on the brushes of the
// profile. Each season's tool runs through the same steps.
TEST(MagicBrush, AMadnessLevelUsesTheSeasonToolAndItsStock) {
    struct Case {
        GameMadness::BonusName tool;
        const char* call;
        // A pointer to a member lets each row name the board counter its tool should use, so one
        // loop body can read and change any of the four.
        int Board::*stock;
        int firstTurnStock;
    };
    for (const Case& c : {Case{GameMadness::madPencil, "magicPencil", &Board::RandomPencilCount, 3},
                          Case{GameMadness::snowballs, "magicSnowball", &Board::MagicSnowballCount, 5},
                          Case{GameMadness::fish, "magicFish", &Board::MagicFishCount, 3},
                          Case{GameMadness::fallingstar, "magicStar", &Board::MagicStarCount, 3}}) {
        LevelPlayBench bench;
        RecordingTools tools{bench.game};
        bench.game.neighbours.tools = &tools;
        bench.neighbours.tool = c.tool;
        bench.profile().isRandomPro = true;
        PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
        const PaintingStructClass& painting = *basic.findPainting(1);
        bench.board.randomColors = painting.levelsStruct[0].colors;
        bench.game.timeFromStartValue = 100;
        bench.openLevel(basic, painting, painting.levelsStruct[0]);
        bench.game.startRandomProLevel();
        // Read after the level has started, since the start of the run fills the counter. The
        // snowballs begin with 5, the other three with 3.
        const int first = bench.board.*c.stock;
        EXPECT_EQ(first, c.firstTurnStock) << c.call << ": the first turn's stock";

        tools.setMagicToggle(true);
        bench.tap({2, 2});
        EXPECT_EQ(tools.count(c.call), 1);
        EXPECT_EQ(bench.board.*c.stock, first - 1) << c.call;
        // The counter is emptied by hand, so the refusal that follows can be tested without using
        // up the rest of the stock.
        bench.board.*c.stock = 0;
        tools.setMagicToggle(true);
        EXPECT_FALSE(tools.magicOn) << c.call << ": an empty stock refuses the tool";
    }
}
