#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardPlayServices.h"
#include "board/BoardServices.h"
#include "board/BoardTemplates.h"
#include "board/Number.h"
#include "board/Slot.h"
#include "data/LevelStructClass.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"
#include "screens/SpawnableBehaviour.h"

class BoardUI;
class BtHypothese;
class BtMagic;
class RollingSnowball;
class SwimmingFish;
namespace engine {
class Image;
class ParticleSystem;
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
    static engine::Prefab makeErrorSpriteTemplate(const BoardPictures& pictures = {});
    // The cells', clues', markers' and bonus objects' templates remade with
    // these pictures, and the symbol and flower lists taken from them. Made
    // before the first board is built: objects already pooled keep their looks.
    void usePictures(const BoardPictures& pictures);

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

    // ---- resets (BoardResets.cpp) ----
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
    // Pooled objects go back only in clearBoard, never when the board is hidden;
    // the board's own tweens stop (BoardDisplay.cpp).
    void onEnable() override;
    void onDisable() override;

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

    // =====================================================================
    // Display, coins and bonus objects, magic tools and hypothesis mode.
    // Defined in BoardDisplay.cpp, BoardCoins.cpp, BoardMagicTools.cpp and
    // BoardHypothesis.cpp.
    // =====================================================================
public:
    BoardPlayServices playServices;

    // ---- display ----
    engine::Ref<BoardUI> boardUI;
    engine::Ref<engine::Image> backgroundAndroidIOS;
    engine::Ref<engine::Image> backgroundTop;
    std::vector<engine::Ref<engine::Image>> madnessTopBackground;
    // The colour wave: copies of the template go under waveColorParent.
    engine::Prefab waveColor = BoardTemplates::waveColor();
    engine::Ref<engine::GameObject> waveColorParent;
    engine::Tween waveBannerTween;
    std::vector<engine::Tween> listOfBoardTweens;
    // Colour-blind guides, one per palette index, each with an image.
    std::array<engine::Ref<engine::GameObject>, 4> verticalDaltonienObjects;
    std::array<engine::Ref<engine::GameObject>, 4> horizontalDaltonienObjects;

    // ---- coins and bonus objects ----
    engine::Prefab chineseIngotTemplate = BoardTemplates::chineseIngot();
    engine::Prefab easterEggTemplate = BoardTemplates::easterEgg();
    engine::Prefab magicTimerTemplate = BoardTemplates::magicTimer();
    engine::Prefab magicPencilTemplate = BoardTemplates::magicPencil();
    engine::Prefab magicSnowballTemplate = BoardTemplates::magicSnowball();
    engine::Prefab magicFishTemplate = BoardTemplates::magicFish();
    engine::Prefab magicPointTemplate = BoardTemplates::magicPoint();
    engine::Prefab magicStarTemplate = BoardTemplates::magicStar();
    engine::Prefab floatingChestTemplate = BoardTemplates::floatingChest();
    engine::Prefab flottingStarTemplate = BoardTemplates::flottingStar();
    engine::Prefab goldCoinHint = BoardTemplates::particles("goldCoinHint", 1, true);
    engine::Prefab goldCoinOK = BoardTemplates::particles("goldCoinOK", 1, false);
    engine::Prefab goldCoinMissed = BoardTemplates::particles("goldCoinMissed", 1, false);
    engine::Prefab coinGFX = BoardTemplates::particles("coinGFX", 1.5f, false);
    engine::Prefab coinGFX_chinese = BoardTemplates::particles("coinGFX_chinese", 1.5f, false);
    engine::Prefab coinGFX_pirate = BoardTemplates::particles("coinGFX_pirate", 1.5f, false);
    static constexpr int magicSardinePercentDefault = 20;
    int magicSardinePercent = magicSardinePercentDefault;
    engine::Ref<Slot> specialObjectSlot;  // the pirate chest's cell
    bool hasASpecialObject = false;
    std::vector<engine::Ref<engine::GameObject>> MadnessBoardObjects;  // the spring flowers
    // Growth stages of the spring flowers: at least 6 pictures.
    std::vector<std::shared_ptr<engine::Sprite>> MadnessFlowerSprites;

    // ---- magic tools (the stocks of the four season tools are above) ----
    engine::Prefab RollingSnowballTemplate = BoardTemplates::rollingSnowball();
    engine::Prefab SwimmingFishTemplate = BoardTemplates::swimmingFish();
    engine::Prefab fallingStarTemplate = BoardTemplates::fallingStar();

    // ---- hypothesis snapshot ----
    std::vector<int> slotColorSaved;  // empty: no colours kept
    std::vector<bool> errorLinesSave;
    std::vector<bool> errorColumnSave;
    std::vector<std::vector<bool>> lineArrayListNumbersSave;
    std::vector<std::vector<bool>> columnArrayListNumbersSave;
    // The undo list as it was when the hypothesis began, put back by a cancel
    // with the colours, so no undo taken meanwhile is lost and no guess stays.
    std::deque<Slot::actionQueueElement> slotQueueSaved;

    // The draws of the coin roll, the drops and the tools.
    engine::RandomSource& random();

    // ---- display (BoardDisplay.cpp) ----
    void changeBannerBackgroundColor(int index, const LevelStructClass& level, bool changeTopColor);
    void ChangeBannerBackgroundColor(engine::GameObject& wave);
    void PunchNumbers(int index);
    void UpdateBlindModeSlots(bool pValue, bool SlotNeedToBeUpdated);
    void SwitchBackgroundColor();
    void AddTweenToList(const engine::Tween& tween);
    void ClearAllTweens();

    // ---- coins and bonus drops (BoardCoins.cpp) ----
    void RandomMagicCoin();
    void generateMagicCoin();
    bool CanGenerateNumberOfMagicCoins() const;
    void generateMagicChest(int turn);
    engine::GameObject* generateFlottingStar();
    engine::ParticleSystem* DisplayCoinHint(Slot& slot);
    void DisplayCoinCatch(Slot& slot, bool isGoodCatch);
    void ActivateRandomBonus(Slot& slot, RandomProBonus bonus);
    void ActivateFloatingChest(Slot& slot);
    void SpawnCoins(int quantity, Slot& slot);
    void ShowFailureIndicator(Slot& slot);
    void PunchFlowers();
    void HideAllCoins(bool hide);
    // A timed madness bonus ran out on its cell: a new one may drop.
    void bonusExpired();
    // A madness run, not training: the bonuses, the grey eraser wave.
    bool isMadnessRun() const;

    // ---- magic tools (BoardMagicTools.cpp) ----
    // The magic button's tap on a cell: the tool of the mode (the season's in
    // madness, the magic pencil otherwise) paid from its stock. Refused, with
    // nothing painted or paid, when the stock is empty or the level is over.
    bool useMagicTool(Slot& cell, bool hypothesis);
    // The stock of the season's tool (madness) shown by the magic button.
    int seasonToolStock() const;
    void useMagicPencil(Slot& cell, bool hypothesis);
    void useMagicStar(Slot& cell, bool hypothesis);
    void useMagicFish(Slot& cell, bool hypothesis);
    void useMagicSnowball(Slot& cell, bool hypothesis);
    Slot* giveNextAvailableSlot(const Slot& slot);
    void checkOneSLot(int line, int column, std::vector<Slot*>& list) const;
    void PaintAfterDelay(Slot& slot, bool hypothesis);
    // The level is won (outside hypothesis mode) or over, or the board of
    // that build is gone: tools stop painting.
    bool toolsAreOver(int build) const;
    engine::Routine DoMagicPencilEffect(std::map<int, std::vector<engine::Ref<Slot>>> map, bool hypothesis);
    engine::Routine DoTheSwimming(int trailLength, engine::Ref<Slot> slot, bool hypothesis,
                                  engine::Ref<SwimmingFish> fish);
    engine::Routine DoTheSnowTrail(int trailLength, engine::Ref<Slot> slot, bool hypothesis,
                                   engine::Ref<RollingSnowball> snowball);

    // ---- hypothesis (BoardHypothesis.cpp; the board resets are in BoardResets.cpp) ----
    void saveBoard(bool pHypotheseMode);
    void acceptHypothese();
    void cancelHypothese(bool isForReinit);
    void cancelConnexion();
    // A hypothesis was started on this board and not yet accepted or cancelled.
    bool isHypotheseStarted() const { return hypotheseStarted; }
    // The last undo record is the first one made in the current hypothesis:
    // taking it back ends hypothesis mode. Later changes of the first
    // hypothesis cell do not.
    bool lastRecordStartsHypothese() const;
    // Game::Undo, before it takes back the last record: when that record
    // started the hypothesis, every cell goes back to full size, the board's
    // hypothesis ends and true is returned (the controller then leaves
    // hypothesis mode and restores the cell with Slot::reverseFirstHypothese).
    bool takeBackHypotheseStart();

private:
    // The madness objects of the season, placed at each build.
    void placeSeasonObjects();
    // Called at the end of each successful build: the season objects and the
    // colour-blind guides for the new palette.
    void finishBuild();
    void dropHypotheseSnapshot();
    void paintWithTool(Slot& slot, bool hypothesis);
    void popSlot(Slot& slot, float delay);
    engine::GameObject& spawnEffect(const engine::Prefab& prefab, Slot& slot);
    void playFlash(const engine::Prefab& prefab, Slot& slot);
    void recordPooled(engine::GameObject* object);
    void paySpawnedCoins(int quantity, Slot& slot);
    BtMagic* magicButton() const;
    BtHypothese* hypotheseButton() const;

    std::unique_ptr<engine::SeededRandom> ownRandom;
    bool hypotheseStarted = false;
    // Counts the builds, so a tool routine of an earlier board stops.
    int boardBuild = 0;
};
