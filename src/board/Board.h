#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardServices.h"
#include "board/Number.h"
#include "board/Slot.h"
#include "data/LevelStructClass.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "screens/SpawnableBehaviour.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// The puzzle board of the game screen: builds cells and clues from a level,
// checks every change against the clues and tells the level controller when
// the level is won. Everything it takes from the pool goes back in clearBoard.
class Board : public SpawnableBehaviour {
public:
    enum RandomProBonus : std::int32_t {
        Timer = 0,
        Pencil = 1,
        Point = 2,
        Snowball = 3,
        MagicFish = 4,
        FlottingStar = 5,
        MagicStar = 6,
    };

    // Results of comparing a line's paint with one clue.
    static constexpr int CLUE_SATISFIED = 0;
    static constexpr int CLUE_CONTRADICTED = 1;
    static constexpr int CLUE_PENDING = -1;

    // The largest side a board may have, and the block size every side is a multiple of.
    static constexpr int MAX_SIDE = 15;
    static constexpr int BLOCK_SIDE = 5;
    static constexpr int MAX_COLORS = 4;

    // An error marker: its first child is the highlight.
    static engine::Prefab makeErrorSpriteTemplate();

    BoardServices services;

    ErrorMarkers errorSpritesLines;
    ErrorMarkers errorSpritesColumn;
    engine::Prefab errorSpriteTemplate = makeErrorSpriteTemplate();
    engine::Prefab slotTemplate = Slot::makeTemplate();
    engine::Prefab numbersTemplate = Number::makeTemplate();

    std::int16_t numberOfLines = 0;  // 0 when no board is built
    std::int16_t numberOfColumns = 0;
    bool hasDoneOneError = false;  // the last check showed a mistake mark
    SlotGrid slotBoard;            // [line][column], line 0 at the top
    float slotWidth = 0.5f;
    NumberLists lineArrayListNumbers;
    NumberLists columnArrayListNumbers;
    int numberOfColorMax = 4;

    bool canGenerateCoins = true;
    std::vector<engine::Color> randomColors;  // the madness palette, filled by the generator
    int coinGeneratedCounter = 0;
    std::vector<engine::Color> HeatMapColors;  // heat values 1 to 5
    std::vector<std::shared_ptr<engine::Sprite>> colorBlindSprites;  // one symbol per colour index
    std::vector<engine::Color> backgroundColors{engine::Color::white(), engine::Color::white()};
    int currentBackgroundColor = 0;
    int maxBackgroundColor = 0;
    engine::Ref<engine::GameObject> winObject;

    // Cells painted with their solution colour, and the best of it in this
    // level; the cells move them, the level controller resets them.
    int maxOfCompletion = 0;
    int completion = 0;

    // The stock of each madness season tool.
    int RandomPencilCount = 0;
    int MagicSnowballCount = 0;
    int MagicFishCount = 0;
    int MagicStarCount = 0;

    int CoinsCatchedInOneGame() const { return coinsCatchedInOneGame; }
    void setCoinsCatchedInOneGame(int coins);

    // ---- building ----
    void loadBoard(const LevelStructClass& level);
    void loadFromSO(const LevelStructClass& level);
    void initBoard(const LevelStructClass& level);
    void clearBoard();
    void backToMenuAndClearContinueSave();
    void LoadBoardFromSaveData();
    // Paints the cells from digits, row by row, without undo records; a digit
    // below 0 or equal to 9 empties the cell.
    void loadBoard(std::string_view digits);
    void loadBoard(std::span<const int> digits);

    Slot* getSlot(int line, int column) const;
    Slot* getSlotFromIndex(int index) const;
    // The board as digits, 9 for an empty cell.
    std::string getSlotsInStrings() const;
    // The palette of the board being played.
    const std::vector<engine::Color>& palette() const { return boardPalette; }

    // ---- checks ----
    bool checkThisSlot(Slot& slot, bool pInResolver, bool isRestarting);
    bool checkThisSlot(Slot& slot) { return checkThisSlot(slot, false, false); }
    void checkNumbersAndErrors();
    std::vector<int> getNumberOfColorForLine(int line) const;
    std::vector<int> getNumberOfColorForColumn(int column) const;
    std::vector<int> compareList(const std::vector<engine::Ref<Number>>& numbers, const std::vector<int>& counts);
    static int compareNumber(int clue, int painted);
    static bool checkAllNumberResult(const std::vector<int>& results);
    bool isAllSlotAreFilledInThisLine(int line) const;
    bool isAllSlotAreFilledInThisColumn(int column) const;
    bool checkWin() const;
    bool IsMadnessWin() const;
    void hideAllErrors();

    // ---- resets ----
    // Every cell empty, without undo records, and no hypothesis marks.
    void clearAll();
    // Every cell back to its size; with pCheckSlot every line and column is checked.
    void reinitAllSlotsSize(bool pCheckSlot);
    // Every clue unticked and shown again, but those of an absent colour.
    void ReinitLinesAndColumns();

    // ---- heat maps ----
    // 5 x 5 pixels per cell, line 0 at the top.
    std::shared_ptr<engine::Texture2D> GetHeatMapTexture() const;
    // Per line from the top, each cell's heat value followed by ";", then "!".
    std::string GetBrimselHeatMapCode() const;
    // 15 x 15 pixels per table value, the table turned by half a turn.
    std::shared_ptr<engine::Texture2D> GetBrimselHeatMapTexture(const std::vector<std::vector<int>>& table) const;
    engine::Color heatMapColor(int value) const;

    // A tap on a clue selects the pencil of its colour.
    void UpdatecolorFromNumbers(int index);

    // Why the board refuses a level, or empty when it can be played.
    static std::string whyLevelIsRefused(const LevelStructClass& level, std::size_t paletteSize);

protected:
    void awake() override;
    // Pooled objects go back only in clearBoard, never when the board is hidden.
    void onDisable() override {}

private:
    std::vector<engine::Ref<Number>> makeNumbers(const std::vector<int>& cells);
    void placeErrorMarkers();
    void markMistakes(const std::vector<engine::Ref<Number>>& numbers, const std::vector<int>& results,
                      bool allFilled);
    void startVictory();
    std::string whyContinueSlotsAreRefused(std::string_view digits) const;
    void paintFromDigit(Slot& slot, int digit, bool& reported);
    bool isRandomPro() const;
    int backgroundIndexOrZero(int index) const;

    int coinsCatchedInOneGame = 0;
    std::vector<engine::Color> boardPalette;
};
