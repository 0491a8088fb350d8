/*
 * Checks what loading a level does to a board: the clue values it computes, the levels it refuses,
 * what goes back to the pool, and how a stored level in progress is resumed or dropped. Levels are
 * strings with one palette digit per cell, line after line, and the number of lines follows from
 * the length; read back from the board, '9' is an empty cell. The bench's neighbours stand around
 * the board and record what it asks of them, such as menu reloads and resets of the stored level.
 * Slot::slotQueue is static, so it is shared between boards and is expected empty after a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/BoardTestBench.h"

using namespace zarnikel::testing;

namespace {

// A 5 x 5 level whose top line (or left column) is `cells`; the rest is colour 0.
std::string withTopLine(const std::string& cells) { return cells + std::string(20, '0'); }
// Puts each character at the start of its own line of five: "01230" becomes 00000 10000 20000
// 30000 00000, so column 0 reads 01230 from top to bottom.
std::string withLeftColumn(const std::string& cells) {
    std::string slots;
    for (char c : cells) slots += std::string(1, c) + "0000";
    return slots;
}

// A clue value is the number of cells of a colour, plus 100 when there are at least two and they
// form one unbroken run. Two adjacent cells give 102, two separate ones give 2, and an absent
// colour gives 0.
struct ClueCase {
    const char* cells;
    int paletteSize;
    std::vector<int> values;  // one per palette colour
};

class ClueValues : public ::testing::TestWithParam<ClueCase> {};

}  // namespace

TEST_P(ClueValues, LinesAndColumnsGetOneClueValuePerColour) {
    const ClueCase& c = GetParam();
    // The same cells are tried as the top line and as the left column, so both directions must
    // follow the same counting rule. A new bench for each keeps the first board's state out of the
    // second.
    for (bool asColumn : {false, true}) {
        BoardTestBench bench;
        const std::string cells = c.cells;
        bench.board.loadBoard(makeLevel(5, asColumn ? withLeftColumn(cells) : withTopLine(cells), c.paletteSize));
        ASSERT_EQ(bench.board.numberOfLines, 5);
        bench.scene.runFor(0.6);  // the ticks of absent colours shrink over 0.5 s
        for (int colour = 0; colour < c.paletteSize; ++colour) {
            Number& number = asColumn ? bench.columnNumber(0, colour) : bench.lineNumber(0, colour);
            SCOPED_TRACE(std::string(asColumn ? "column" : "line") + " colour " + std::to_string(colour));
            EXPECT_EQ(number.getNumber(), c.values[colour]);
            EXPECT_EQ(number.isAGroup(), c.values[colour] > 100);
            EXPECT_EQ(number.MemoryOfColorIndex, colour);
            // An absent colour is ticked at build and shrinks away.
            EXPECT_EQ(number.isChecked(), c.values[colour] == 0);
            EXPECT_EQ(number.isImageShown(), c.values[colour] != 0);
            if (c.values[colour] == 0) {
                EXPECT_EQ(number.transform().localScale, engine::Vec3::zero());
            }
        }
    }
}

// In "00110" colour 0 fills cells 0, 1 and 4, three cells in two runs, hence 3; colour 1 fills
// cells 2 and 3, one run of two, hence 102. In "10001" the two ends do not touch, so colour 1 is
// 2: a line does not wrap round.
INSTANTIATE_TEST_SUITE_P(Board, ClueValues,
                         ::testing::Values(ClueCase{"00110", 2, {3, 102}},  //
                                           ClueCase{"00000", 2, {105, 0}},  //
                                           ClueCase{"01000", 2, {4, 1}},    // a single cell is never grouped
                                           ClueCase{"10001", 2, {103, 2}},  //
                                           ClueCase{"01230", 4, {2, 1, 1, 1}},
                                           ClueCase{"33322", 4, {0, 0, 102, 103}}));

TEST(BoardBuild, AFifteenByTenLevelHasOneClueListPerLineAndColumnWithEveryColour) {
    BoardTestBench bench;
    std::string slots;
    for (int line = 0; line < 15; ++line) slots += line % 2 ? "0000011111" : "0000000000";
    bench.board.loadBoard(makeLevel(10, slots, 3));

    EXPECT_EQ(bench.board.numberOfLines, 15);
    EXPECT_EQ(bench.board.numberOfColumns, 10);
    ASSERT_EQ(bench.board.lineArrayListNumbers.size(), 15u);
    ASSERT_EQ(bench.board.columnArrayListNumbers.size(), 10u);
    for (const auto& numbers : bench.board.lineArrayListNumbers) EXPECT_EQ(numbers.size(), 3u);
    for (const auto& numbers : bench.board.columnArrayListNumbers) EXPECT_EQ(numbers.size(), 3u);
    // Column 7 meets colour 1 on every second line: seven cells, none adjacent, so the clue is 7
    // and not 107.
    EXPECT_EQ(bench.columnNumber(7, 1).getNumber(), 7);
    // Colour 2 is in the palette but in no cell. It still gets its clue, with value 0, so a clue's
    // place in its list is its colour index.
    EXPECT_EQ(bench.columnNumber(2, 2).getNumber(), 0);
    EXPECT_EQ(bench.board.errorSpritesLines.size(), 15u);
    EXPECT_EQ(bench.board.errorSpritesColumn.size(), 10u);
    EXPECT_EQ(bench.neighbours.lastSize, Constants_quilmar::SIZE_15X10);
    EXPECT_TRUE(bench.neighbours.boardUIShown);
    EXPECT_EQ(bench.neighbours.pencils.size(), 3u);
}

TEST(BoardBuild, CharactersThatDoNotFillALineAreIgnored) {
    BoardTestBench bench;
    engine::LogCapture log;
    // 27 characters in 5 columns: 5 lines; the last two are not even colours.
    bench.board.loadBoard(makeLevel(5, std::string(25, '1') + "77", 2));

    // 27 / 5 is 5 in whole numbers, so the two characters left over are never read as cells. Were
    // they checked against the palette, '7' would have the level refused.
    EXPECT_EQ(bench.board.numberOfLines, 5);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_EQ(bench.neighbours.menuReloads, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

namespace {

// The reason is a piece of the error text expected in the log; it tells apart refusals that
// otherwise leave the same empty board.
struct RefusedCase {
    const char* name;
    int columns;
    std::string slots;
    int paletteSize;
    const char* reason;
};

class RefusedLevels : public ::testing::TestWithParam<RefusedCase> {};

}  // namespace

TEST_P(RefusedLevels, GoBackToTheMenuAndDropTheLevelInProgress) {
    const RefusedCase& c = GetParam();
    BoardTestBench bench;
    bench.neighbours.hasContinueLevel = true;
    // The stored level has id 1 while the board loaded first has id 7, so that first load neither
    // resumes the record nor resets it. The single reset expected below therefore comes from the
    // refused level.
    bench.neighbours.continueLevelRecord.continueLevelId = 1;
    bench.neighbours.continueLevelRecord.paintingDatabaseIsCurrent = true;
    bench.neighbours.continueLevelRecord.continueLevelSlots = std::string(25, '9');
    // A board of an earlier level is there to be cleared.
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 1, 7));

    engine::LogCapture log;
    bench.board.loadBoard(makeLevel(c.columns, c.slots, c.paletteSize));

    EXPECT_EQ(bench.board.numberOfLines, 0);
    EXPECT_EQ(bench.board.numberOfColumns, 0);
    EXPECT_TRUE(bench.board.slotBoard.empty());
    EXPECT_TRUE(bench.board.lineArrayListNumbers.empty());
    EXPECT_TRUE(bench.board.listOfObjectsToRemove.empty());
    EXPECT_FALSE(bench.neighbours.boardUIShown);
    EXPECT_EQ(bench.neighbours.menuReloads, 1);
    EXPECT_EQ(bench.neighbours.continueLevelResets, 1);
    EXPECT_TRUE(log.contains(c.reason)) << "log lacks: " << c.reason;
    // A slot taken straight from the pool belongs to no board. Checking it after the refusal must
    // report no win and must not reach into the emptied clue lists.
    EXPECT_FALSE(bench.board.checkThisSlot(*bench.pool.Spwan(bench.board.slotTemplate, true).getComponent<Slot>()));
}

// The sizes in the reasons are lines x columns, with lines = length / columns: "0101" in 5 columns
// is 4 / 5 = 0 lines. A palette of 2 allows the digits 0 and 1, so a '2' in the last of 25 cells
// is refused as cell 24, counted from 0.
INSTANTIATE_TEST_SUITE_P(
    Board, RefusedLevels,
    ::testing::Values(RefusedCase{"NoColumns", 0, std::string(25, '0'), 2, "0 columns"},
                      RefusedCase{"NegativeColumns", -5, std::string(25, '0'), 2, "-5 columns"},
                      RefusedCase{"EmptyString", 5, "", 2, "empty"},
                      RefusedCase{"ShorterThanALine", 5, "0101", 2, "0 x 5"},
                      RefusedCase{"FourLines", 5, std::string(20, '0'), 2, "4 x 5"},
                      RefusedCase{"SevenColumns", 7, std::string(35, '0'), 2, "5 x 7"},
                      RefusedCase{"TwentyLines", 5, std::string(100, '0'), 2, "20 x 5"},
                      RefusedCase{"NoColour", 5, std::string(25, '0'), 0, "0 colours"},
                      RefusedCase{"FiveColours", 5, std::string(25, '0'), 5, "5 colours"},
                      RefusedCase{"DigitPastThePalette", 5, std::string(24, '0') + "2", 2, "cell 24 holds '2'"},
                      RefusedCase{"NotADigit", 5, "x" + std::string(24, '0'), 2, "cell 0 holds 'x'"}),
    [](const auto& info) { return info.param.name; });

TEST(BoardBuild, AMadnessTurnTakesItsPaletteFromTheBoard) {
    BoardTestBench bench;
    bench.neighbours.randomPro = true;
    bench.board.randomColors = testPalette(3);
    // The level's own palette does not matter in a madness turn.
    bench.board.loadBoard(makeLevel(5, std::string(24, '0') + "2", 1));
    // The digit 2 needs three colours. The level claims one and the board's random palette has
    // three, so acceptance shows which of the two was used.
    EXPECT_EQ(bench.board.numberOfLines, 5);
    EXPECT_EQ(bench.board.numberOfColorMax, 3);

    // Now the other way round: the level claims four colours, but the random palette has two, so
    // the same digit 2 is refused.
    bench.board.randomColors = testPalette(2);
    engine::LogCapture log;
    bench.board.loadBoard(makeLevel(5, std::string(24, '0') + "2", 4));
    EXPECT_EQ(bench.board.numberOfLines, 0);
    EXPECT_TRUE(log.contains("cell 24 holds '2'"));
}

TEST(BoardBuild, ClearingReturnsEverythingToThePoolAndARebuildStartsClean) {
    BoardTestBench bench;
    const LevelStructClass level = makeLevel(5, withTopLine("00110"), 2);
    bench.board.loadBoard(level);
    // 25 cells, 10 lists of 2 clues, 10 error markers.
    EXPECT_EQ(bench.board.listOfObjectsToRemove.size(), 55u);

    bench.touch(0, 0, 1);  // contradicts the top line's colour 1 and the column's
    // Column 0 holds no colour 1, so its clue is 0 and one painted cell contradicts it. Without a
    // mark at this point, the unmarked clues expected after the rebuild would prove nothing.
    ASSERT_TRUE(bench.lineNumber(0, 1).isMistakeShown() || bench.columnNumber(0, 1).isMistakeShown());
    bench.board.clearBoard();
    EXPECT_TRUE(bench.board.listOfObjectsToRemove.empty());
    EXPECT_EQ(bench.pool.queuedCount("Slot"), 25);
    EXPECT_EQ(bench.pool.queuedCount("Number"), 20);
    EXPECT_EQ(bench.pool.queuedCount("ErrorSprite"), 10);
    EXPECT_FALSE(bench.neighbours.boardUIShown);

    bench.board.loadBoard(level);
    // Empty queues show that the rebuild took the pooled objects again instead of making others.
    // Paint, marks and ticks of the previous game must therefore be reset on reuse, which the
    // checks below look at.
    EXPECT_EQ(bench.pool.queuedCount("Slot"), 0);
    EXPECT_EQ(bench.pool.queuedCount("Number"), 0);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_TRUE(Slot::slotQueue.empty());
    for (const auto* lists : {&bench.board.lineArrayListNumbers, &bench.board.columnArrayListNumbers})
        for (const auto& numbers : *lists)
            for (const auto& number : numbers) {
                EXPECT_FALSE(number->isMistakeShown());
                EXPECT_EQ(number->isChecked(), number->getNumber() == 0);
            }
}

// ---------------------------------------------------------------- resumption

namespace {

// Stores a resumable record for level 41 that differs from a new game in each value: two painted
// cells, a time, coins and a background. Each test spoils what it needs before it calls build(),
// because the record is read during the load.
class Resumption : public ::testing::Test {
protected:
    Resumption() {
        bench.neighbours.hasContinueLevel = true;
        bench.neighbours.levelId = 41;
        bench.board.backgroundColors = {engine::Color::white(), engine::Color::black(), {0, 0, 1, 1}};
        record().continueLevelId = 41;
        record().paintingDatabaseIsCurrent = true;
        // Cell 0 has colour 2 and cell 24 colour 1, with 23 empty cells between. The solution is
        // all colour 0, so both painted cells are wrong.
        record().continueLevelSlots = "2" + std::string(23, '9') + "1";
        record().continueLevelTime = 83;
        record().continueLevelCoins = 7;
        record().continueLevelBackgroundIndex = 2;
    }
    BoardPlayerData::ContinueLevel& record() { return bench.neighbours.continueLevelRecord; }
    void build() { bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 3, 41)); }

    BoardTestBench bench;
};

}  // namespace

TEST_F(Resumption, TheSameLevelComesBackWithItsCellsTimeCoinsAndBackground) {
    build();
    EXPECT_EQ(bench.board.getSlotsInStrings(), "2" + std::string(23, '9') + "1");
    EXPECT_EQ(bench.slot(0, 0).getColor(), testPalette(3)[2]);
    EXPECT_EQ(bench.neighbours.time, 83.0f);
    EXPECT_EQ(bench.board.CoinsCatchedInOneGame(), 7);
    EXPECT_EQ(bench.neighbours.coinsPill, "7");
    EXPECT_EQ(bench.board.currentBackgroundColor, 2);
    EXPECT_EQ(bench.neighbours.cameraColors.back(), (engine::Color{0, 0, 1, 1}));
    // Replayed: nothing to undo, nothing counted.
    EXPECT_TRUE(Slot::slotQueue.empty());
    EXPECT_EQ(bench.board.completion, 0);
    // Every line and column was checked again: the wrong colours are marked.
    EXPECT_TRUE(bench.lineNumber(0, 2).isMistakeShown());
    // Resuming does not use up the record: it stays stored.
    EXPECT_EQ(bench.neighbours.continueLevelResets, 0);
}

TEST_F(Resumption, AnotherLevelOrAnotherPaintingDatabaseIsNotResumedAndStaysStored) {
    record().continueLevelId = 42;
    build();
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_EQ(bench.neighbours.time, 0.0f);

    // The id matches again, so the painting database alone decides this second half.
    record().continueLevelId = 41;
    record().paintingDatabaseIsCurrent = false;
    build();
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_EQ(bench.board.CoinsCatchedInOneGame(), 0);
    EXPECT_EQ(bench.neighbours.continueLevelResets, 0);
    EXPECT_TRUE(bench.neighbours.hasContinueLevel);
}

TEST_F(Resumption, AnOutOfRangeBackgroundIndexSelectsTheFirstColour) {
    // Three background colours have the indexes 0 to 2, so 3 is the first value past the end.
    record().continueLevelBackgroundIndex = 3;
    build();
    EXPECT_EQ(bench.board.currentBackgroundColor, 0);
}

namespace {

struct BadContinue {
    const char* name;
    std::string slots;
    const char* reason;
};

class BadContinueSlots : public ::testing::TestWithParam<BadContinue> {};

}  // namespace

// The id and the database match, so the stored cells are the only ground for dropping the record.
// The time of 50 must not be taken over from a record whose cells are refused. Unlike a bad level,
// a bad record costs the progress and not the game: there is no return to the menu.
TEST_P(BadContinueSlots, AreDroppedAndTheLevelStartsEmpty) {
    BoardTestBench bench;
    bench.neighbours.hasContinueLevel = true;
    bench.neighbours.continueLevelRecord.continueLevelId = 1;
    bench.neighbours.continueLevelRecord.paintingDatabaseIsCurrent = true;
    bench.neighbours.continueLevelRecord.continueLevelSlots = GetParam().slots;
    bench.neighbours.continueLevelRecord.continueLevelTime = 50;

    engine::LogCapture log;
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 3));

    EXPECT_EQ(bench.board.numberOfLines, 5);
    EXPECT_EQ(bench.board.getSlotsInStrings(), std::string(25, '9'));
    EXPECT_EQ(bench.neighbours.time, 0.0f);
    EXPECT_EQ(bench.neighbours.continueLevelResets, 1);
    EXPECT_EQ(bench.neighbours.menuReloads, 0);
    EXPECT_TRUE(log.contains(GetParam().reason)) << "log lacks: " << GetParam().reason;
}

// A 5 x 5 board needs exactly 25 cells, so 30 valid digits are refused as well. With three colours
// '3' is one past the palette, while '9' passes as an empty cell.
INSTANTIATE_TEST_SUITE_P(Board, BadContinueSlots,
                         ::testing::Values(BadContinue{"TooShort", std::string(24, '9'), "24 cells"},
                                           BadContinue{"TooLong", std::string(30, '0'), "30 cells"},
                                           BadContinue{"NotInThePalette", std::string(24, '9') + "3", "cell 24"},
                                           BadContinue{"NotADigit", "-" + std::string(24, '9'), "cell 0"}),
                         [](const auto& info) { return info.param.name; });

TEST(BoardDigits, PaintCellsWithoutRecordsAndEmptyOnNineOrNegative) {
    BoardTestBench bench;
    bench.board.loadBoard(makeLevel(5, std::string(25, '1'), 2));
    std::vector<int> digits(25, 1);
    // Both 9 and -1 leave a cell empty and read back as '9'; 0 is a colour and must not be taken
    // for empty. Cells 3, 4 and 5 therefore read "990" among the ones.
    digits[3] = 9;
    digits[4] = -1;
    digits[5] = 0;
    bench.board.loadBoard(std::span<const int>(digits));
    EXPECT_EQ(bench.board.getSlotsInStrings(), "11199" + std::string("0") + std::string(19, '1'));
    EXPECT_TRUE(Slot::slotQueue.empty());
    EXPECT_EQ(bench.board.completion, 0);

    // A digit past the palette never indexes it: the cell stays empty.
    engine::LogCapture log;
    digits[0] = 7;
    bench.board.loadBoard(std::span<const int>(digits));
    EXPECT_EQ(bench.slot(0, 0).getColorIndex(), -1);
    EXPECT_TRUE(log.contains("no colour"));
}

TEST(BoardBuild, TheCatSitsInTheBoardCornerExceptWhileGalleriesAreUnlocked) {
    BoardTestBench bench;
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 1));
    // The tutorial step is changed between the two loads, and each load moves the cat once, so the
    // list holds the ordinary corner first and the gallery one second.
    bench.neighbours.tuto = Constants_quilmar::UNLOCK_GALLERIE;
    bench.board.loadBoard(makeLevel(5, std::string(25, '0'), 1));
    EXPECT_EQ(bench.neighbours.catMoves, (std::vector<std::string>{"LeftTopCornerGame", "LeftBottomCorner"}));
}
