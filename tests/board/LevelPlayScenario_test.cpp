/*
 * Plays levels of 15 x 10 cells from opening to win, pause or failure, and checks what survives in
 * the save files. Each scenario closes one bench and builds another on the same TempFolder, so the
 * second sees only what the first wrote to disk. The helpers read mistakes from the clue lists and
 * painted cells from the board string, where 9 means empty. The folder is declared outside the
 * inner blocks because it must outlive the benches.
 */
#include <gtest/gtest.h>

#include "board/Number.h"
#include "board/Slot.h"
#include "support/LevelPlayBench.h"

using namespace zarnikel::testing;

namespace {

// The first 15 x 10 painting of the built-in basic gallery.
constexpr int BIG_PAINTING = 19;

bool anyMistakeShown(const Board& board) {
    // Line and column clues are both searched. Entries may be null and are skipped, so only clues
    // that exist can report a mistake.
    for (const NumberLists* lists : {&board.lineArrayListNumbers, &board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers)
                if (number && number->isMistakeShown()) return true;
    return false;
}

int paintedCells(const LevelPlayBench& bench) {
    int painted = 0;
    for (char digit : bench.board.getSlotsInStrings()) painted += digit != '9';
    return painted;
}

// A colour that a stroke over the whole top line paints on more cells than
// the line's clue allows: the origin and every cell whose column holds it.
int wrongColourForTopLine(const LevelStructClass& level) {
    // The number of lines is the cell count divided by the columns, 150 / 10 = 15 here, so the
    // level must have at least one column.
    const int columns = level.numberOfColumns;
    const int lines = static_cast<int>(level.slots.size()) / columns;
    for (int colour = 0; colour < static_cast<int>(level.colors.size()); ++colour) {
        const char digit = static_cast<char>('0' + colour);
        int painted = 0, allowed = 0;
        for (int c = 0; c < columns; ++c) {
            bool inColumn = c == 0;
            for (int l = 0; l < lines; ++l) inColumn |= level.slots[static_cast<std::size_t>(l * columns + c)] == digit;
            painted += inColumn;
            allowed += level.slots[static_cast<std::size_t>(c)] == digit;
        }
        if (painted > allowed) return colour;
    }
    // No colour overfills the line. The caller must check for -1 before selecting the result,
    // since -1 is also the eraser's index.
    return -1;
}

}  // namespace

TEST(LevelPlayScenario, AFifteenByTenLevelPlayedByStrokesIsWonOnceAndKeptOnDisk) {
    TempFolder folder;
    int storedTime = 0;
    int sardines = 0;
    {
        LevelPlayBench bench(folder.path());
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
        ASSERT_EQ(bench.board.numberOfLines, 15);
        ASSERT_EQ(bench.board.numberOfColumns, 10);
        // A copy, so the solution used to pick the wrong colour does not depend on later changes
        // to the game's current level.
        const LevelStructClass level = bench.game.currentLevelStruct;
        const int sardinesBefore = bench.profile().sardines;

        // A wrong stroke: the mistake marks and the error sound come, and go with undo.
        const int wrong = wrongColourForTopLine(level);
        ASSERT_GE(wrong, 0);
        bench.selectColor(wrong);
        bench.stroke({0, 0}, {0, 9});
        EXPECT_TRUE(anyMistakeShown(bench.board));
        EXPECT_GT(bench.neighbours.soundCount(BoardSoundPlayer::ERROR), 0);
        const int painted = paintedCells(bench);
        ASSERT_GT(painted, 0);
        // A stroke skips cells whose column lacks the colour, so the number of undos comes from
        // the cells really painted, one record each, and not from the ten columns.
        for (int i = 0; i < painted; ++i) bench.game.Undo();
        EXPECT_EQ(paintedCells(bench), 0);
        EXPECT_FALSE(anyMistakeShown(bench.board));

        bench.runFor(3);
        bench.solveByStrokes();
        // The end of a level is delayed, so this wait lets the jingle and the win popup happen
        // before they are checked.
        bench.runFor(1.5);

        EXPECT_TRUE(bench.game.gameIsOver);
        // False does not mean lost here: a level won in the gallery records false.
        EXPECT_EQ(bench.neighbours.winPopups, (std::vector<bool>{false}));
        EXPECT_EQ(bench.neighbours.soundCount(BoardSoundPlayer::JINGLE), 1);
        storedTime = static_cast<int>(bench.game.timeFromStart());
        ASSERT_GT(storedTime, 3);
        PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
        const PaintingStructClass& painting = *basic.findPainting(BIG_PAINTING);
        // Level times are indexed from 0, so painting 19 is found at index 18. The stored value is
        // the clock cut to whole seconds.
        EXPECT_EQ(bench.profile().paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(BIG_PAINTING - 1),
                  storedTime);
        EXPECT_EQ(basic.getStars(painting), 3) << "well under the 3-star limit of 360 s";
        // Half the experience, cut to a whole number: 25 would give 12. It waits in
        // sardineToAddTmp and reaches the sardines only when the level is left through quitGame.
        const int pending = static_cast<int>(basic.getXp(painting, false) * 0.5);
        EXPECT_EQ(bench.profile().sardineToAddTmp, pending);
        EXPECT_FALSE(bench.profile().continueLevelSaveData.HasAContinueLevel());
        EXPECT_EQ(bench.profile().playTime, storedTime);

        // The win popup's button leaves the level; level selection adds the experience.
        bench.game.quitGame(true, false);
        sardines = bench.profile().sardines;
        EXPECT_EQ(sardines, sardinesBefore + pending);
    }

    LevelPlayBench restarted(folder.path());
    const PlayerInfo& profile = restarted.profile();
    EXPECT_EQ(profile.paintingsData[Constants_quilmar::BASIC_PAINTING].GetLevelTime(BIG_PAINTING - 1), storedTime);
    EXPECT_EQ(profile.sardines, sardines);
    // The profile began empty and one level was played, so the total play time equals that level's
    // time.
    EXPECT_EQ(profile.playTime, storedTime);
    EXPECT_FALSE(profile.continueLevelSaveData.HasAContinueLevel());
    PaintingsSO& basic = *restarted.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
    EXPECT_EQ(basic.getStars(*basic.findPainting(BIG_PAINTING)), 3);
}

TEST(LevelPlayScenario, APausedLevelComesBackAfterTheGameStartsAgainFromItsFiles) {
    TempFolder folder;
    std::string cells;
    int seconds = 0;
    {
        LevelPlayBench bench(folder.path());
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
        const LevelStructClass& level = bench.game.currentLevelStruct;
        for (int line = 0; line < 4; ++line) {
            const int colour = level.slots[static_cast<std::size_t>(line * 10)] - '0';
            bench.selectColor(colour);
            bench.stroke({line, 0}, {line, 0});
        }
        bench.runFor(12.7);
        bench.board.setCoinsCatchedInOneGame(2);
        bench.game.Pause();
        cells = bench.board.getSlotsInStrings();
        seconds = static_cast<int>(bench.game.timeFromStart());
        // Makes sure the saved board holds paint; an empty one would match a level that had simply
        // started afresh.
        ASSERT_EQ(cells.substr(0, 1).find('9'), std::string::npos);
        // The app ends here, paused, without leaving the level.
    }

    LevelPlayBench restarted(folder.path());
    ASSERT_TRUE(restarted.profile().continueLevelSaveData.HasAContinueLevel());
    restarted.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
    EXPECT_EQ(restarted.board.getSlotsInStrings(), cells);
    EXPECT_EQ(restarted.board.CoinsCatchedInOneGame(), 2);
    // Only whole seconds are saved, so a clock paused at 12.9 comes back at 12. The small margin
    // above covers the frames run while opening.
    EXPECT_GE(restarted.game.timeFromStart(), seconds);
    EXPECT_LT(restarted.game.timeFromStart(), seconds + 0.1f);
    EXPECT_FALSE(restarted.game.pause);

    // Another level of the group starts afresh.
    restarted.game.quitGame(false, false);
    restarted.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING + 1, BIG_PAINTING + 1);
    EXPECT_EQ(restarted.board.getSlotsInStrings(), std::string(150, '9'));
    EXPECT_LT(restarted.game.timeFromStart(), 0.1f);
}

TEST(LevelPlayScenario, ALevelThatCannotBePlayedForgetsTheLevelInProgressOnDiskBeforeTheReload) {
    TempFolder folder;
    {
        LevelPlayBench bench(folder.path());
        bench.profile().setContinueLevel(BIG_PAINTING, BIG_PAINTING, std::string(150, '9'), 40,
                                         Constants_quilmar::BASIC_PAINTING, 0);
        // The entry is written to disk first, so the second bench can find it gone only if the
        // failed opening saved again.
        bench.saveManager.Save();
        PaintingsSO& basic = *bench.content.getPaintingSO(Constants_quilmar::BASIC_PAINTING);
        const PaintingStructClass& painting = *basic.findPainting(BIG_PAINTING);
        // A copy is broken, which leaves the gallery's own level intact. With 0 columns the number
        // of lines cannot be worked out, so the level is refused.
        LevelStructClass broken = painting.levelsStruct[0];
        broken.numberOfColumns = 0;
        bench.openLevel(basic, painting, broken);
        EXPECT_TRUE(bench.neighbours.called("reloadMenuScene"));
    }
    LevelPlayBench restarted(folder.path());
    EXPECT_FALSE(restarted.profile().continueLevelSaveData.HasAContinueLevel());
}

TEST(LevelPlayScenario, ABrokenLevelInProgressIsDroppedFromTheFileAsWell) {
    TempFolder folder;
    {
        LevelPlayBench bench(folder.path());
        // Nine cells for a board of 150, as a damaged or edited save holds it.
        bench.profile().setContinueLevel(BIG_PAINTING, BIG_PAINTING, std::string(9, '1'), 40,
                                         Constants_quilmar::BASIC_PAINTING, 3);
        bench.saveManager.Save();
    }
    {
        LevelPlayBench bench(folder.path());
        // The damaged entry still loads, which shows that it is dropped when the level opens and
        // not when the file is read.
        ASSERT_TRUE(bench.profile().continueLevelSaveData.HasAContinueLevel());
        bench.openLevel(Constants_quilmar::BASIC_PAINTING, BIG_PAINTING, BIG_PAINTING);
        EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(150, '9'));
        // The clock must not take over the saved 40 s when the cells that belong to it are
        // rejected.
        EXPECT_LT(bench.game.timeFromStart(), 0.1f);
        EXPECT_FALSE(bench.profile().continueLevelSaveData.HasAContinueLevel());
        // The app ends here, without a save of its own.
    }
    LevelPlayBench restarted(folder.path());
    // No save is called in the second block, so the entry can be gone from the file only because
    // opening the level wrote the profile itself.
    EXPECT_FALSE(restarted.profile().continueLevelSaveData.HasAContinueLevel());
}
