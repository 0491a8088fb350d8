#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/GameMadness.h"
#include "data/LevelStructClass.h"
#include "data/SeasonsSO.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/RandomSource.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

class Game;
struct MadnessSave;

namespace engine {
class GameObject;
class Image;
class InputField;
class Label;
class Sprite;
class ThreadPool;
}  // namespace engine

// The madness manager: the scene component that starts every generated level
// (the turns of a ticket-paid run, training turns, typed level codes, a random
// level of the basic gallery), and the random puzzle generator it runs on a
// worker task. The level controller reaches it as its madness neighbour
// (Game::randomScreen).
//
// A generation's working state lives in RandomManager::Generation, one per
// generation, so a cancelled generation that is still winding down never
// shares anything with the next one. Each generation the controller starts
// gets an id and its own cancellation source; only the outcome of the current
// id is acted on, so a late result of a generation the player left behind
// never launches a level.
class RandomManager : public engine::Component, public GameMadness {
public:
    static constexpr int COLORS = 4;
    // Longest side the generator accepts: the counting tables pack a colour's
    // count of one line into five bits.
    static constexpr int MAX_SIDE = 31;

    // One cell of the working grid: entry k is true while the cell may still take colour k.
    struct SlotPossibilities {
        std::array<bool, COLORS> colorPossibility{true, true, true, true};

        static SlotPossibilities fixedTo(int colour);
        static SlotPossibilities fromMask(std::uint8_t mask);
        std::uint8_t mask() const;
        bool allows(int colour) const { return colour >= 0 && colour < COLORS && colorPossibility[colour]; }
        int allowedCount() const;
        bool isFixed() const { return allowedCount() == 1; }
        bool isOpen() const { return allowedCount() >= 2; }
        bool isFixedTo(int colour) const { return allows(colour) && isFixed(); }
        // The colour of a fixed cell, -1 for an open (or emptied) one.
        int fixedColor() const;
        bool operator==(const SlotPossibilities&) const = default;
    };

    // The clue of one colour in one line. In a working row clue `number` is the
    // count of that colour's cells not fixed yet.
    struct ColorNumber {
        std::int32_t number = 0;
        bool isGroup = false;
        bool operator==(const ColorNumber&) const = default;
    };

    struct LineNumbers {
        std::array<ColorNumber, COLORS> colorNumbers{};
        bool operator==(const LineNumbers&) const = default;
    };

    // One candidate colouring of a column, as the literal enumeration keeps it.
    struct GridLine {
        LineNumbers lineNumbers;
        std::vector<SlotPossibilities> lineSlots;
        int occurences = 1;
    };

    // What a generation gives back: the level string (empty on failure) and
    // its level code (empty when no code replays this level exactly).
    struct GeneratedLevel {
        std::string levelString;
        std::string levelCode;
        // The size has no level at all: trying again is pointless.
        bool refused = false;
        bool succeeded() const { return !levelString.empty(); }
    };

    // Which column step a generation runs: Lowest builds the chosen colouring
    // directly; Literal lists every candidate in memory and exists so the
    // benchmark can compare the two.
    enum class ColumnStepKind { Lowest, Literal };

    // Measurements a benchmark may ask of a generation.
    struct GenerationStats {
        std::uint64_t largestCandidateCount = 0;  // the most colourings one column step faced
        std::size_t largestWorkingBytes = 0;       // the most memory one column step held
        bool literalCutShort = false;              // the literal step hit its candidate cap
    };

    struct GenerationOptions {
        ColumnStepKind columnStep = ColumnStepKind::Lowest;
        std::uint64_t literalCandidateCap = 0;  // 0: no cap
        GenerationStats* stats = nullptr;
    };

    class Generation;

    // One whole generation of a rows x columns level. The row clues come from
    // rnd; the column order and the quarter turn from sources of their own,
    // seeded from the clock. Returns an empty level on failure (the caller
    // simply tries again) and throws engine::OperationCancelled when the token
    // is cancelled at a check point. Touches no shared state.
    static GeneratedLevel generateMadnesslevelString(int rows, int columns, engine::RandomSource& rnd,
                                                     const engine::CancellationToken& token);
    // The same with every source given, so that a run can be replayed exactly.
    static GeneratedLevel generateMadnesslevelString(int rows, int columns, engine::RandomSource& rnd,
                                                     engine::RandomSource& columnOrderSource,
                                                     engine::RandomSource& turnSource,
                                                     const engine::CancellationToken& token);
    static GeneratedLevel generateMadnesslevelString(int rows, int columns, engine::RandomSource& rnd,
                                                     engine::RandomSource& columnOrderSource,
                                                     engine::RandomSource& turnSource,
                                                     const engine::CancellationToken& token,
                                                     const GenerationOptions& options);

    // Whether some level of that size exists: both sides from 1 to MAX_SIDE,
    // room for two colours, and, for up to ten rows (which must all differ),
    // at least as many row clues as rows.
    static bool hasPossibleLevel(int rows, int columns);
    // How many different clues a drawn row of `columns` cells can have.
    static long long distinctRowClues(int columns);

    // One drawn row clue of a row of `columns` cells.
    static LineNumbers generateRandomLineNumbers(int columns, bool hardMode, engine::RandomSource& rnd);
    static bool compareLineNumbers(const LineNumbers& a, const LineNumbers& b);
    // "(2)030": per colour the count, in brackets when grouped.
    static std::string lineNumbersText(const LineNumbers& clue);
    static std::vector<std::string> generateProofString(const std::vector<LineNumbers>& clues);
    // The clue of a finished line of colour indexes: a colour is grouped when
    // it has cells and they form one unbroken run.
    static LineNumbers lineNumbersOf(std::span<const int> line);
    // The initial deduction of one row from its drawn clue.
    static void getLinePossibilitiesFromLineNumbers(std::span<SlotPossibilities> row, const LineNumbers& clue);
    // The column step: the first colouring (top cell most significant, colours
    // ascending) whose column clue no other allowed colouring shares, as fixed
    // cells; none when a cell allows no colour. That is always the first
    // colouring of all, so no candidate is listed or counted.
    static std::optional<std::vector<SlotPossibilities>> getSinglePossibilities(
        std::span<const SlotPossibilities> column, const engine::CancellationToken& token,
        GenerationStats* stats = nullptr);
    // The column step as first designed: every candidate in memory. A cap of 0
    // means none; past the cap it gives up and sets stats->literalCutShort.
    static std::optional<std::vector<SlotPossibilities>> getSinglePossibilitiesLiteral(
        std::span<const SlotPossibilities> column, const engine::CancellationToken& token,
        std::uint64_t candidateCap = 0, GenerationStats* stats = nullptr);
    // The lowest colour the cell allows, 4 when it allows none.
    static int getRightColor(const SlotPossibilities& cell);
    static int ColorsOrDefault(std::span<const SlotPossibilities> cells, int defaultValue);

    // ================================================================ the run controller

    // The level record of a generated level.
    static constexpr std::int32_t GENERATED_LEVEL_ID = 999999999;
    static constexpr int FIRST_TURN_SECONDS = 120;
    static constexpr int QUICK_FIRST_TURN_SECONDS = 20;
    static constexpr float WRONG_SEED_SECONDS = 2;

    // ---- scene objects (an unset one is skipped) ----
    int madnessPrice = 1;
    engine::Ref<engine::Label> madnesspriceText;
    engine::Ref<engine::GameObject> diceWaitingScreen;
    engine::Ref<engine::GameObject> generatingText;
    engine::Ref<engine::Label> GeneratingText;
    engine::Ref<engine::GameObject> gobackButton;
    engine::Ref<engine::Image> GoButton;
    engine::Ref<engine::Image> GoButtonOutline;
    engine::Ref<engine::InputField> SeedInputField;
    // The level controller that holds this manager; none: Game::instance.
    engine::Ref<Game> game;

    // ---- state ----
    // The current season (RandomManager::currentSeason), none when no season
    // record matches the stored name.
    std::optional<SeasonsSO::SeasonStruct> currentSeasonRecord;
    std::vector<engine::Color> randomColors;
    std::unique_ptr<engine::RandomSource> rnd;
    std::shared_ptr<engine::CancellationSource> tokenSource;  // the current generation's
    bool needToGeneratelevel = true;
    bool IsTraining = false;
    int MADNESS_SQUARE_SIZE_x = 5;  // rows
    int MADNESS_SQUARE_SIZE_y = 5;  // columns
    std::string levelCode;          // RandomManager::LevelCode: the code of the level in play
    LevelStructClass levelStruct;

    // ---- what may be swapped (tests, benchmarks) ----
    // One generation of rows x columns, its row clues drawn from a source
    // seeded with `seed`. Runs on a worker: it must touch nothing shared.
    using Generator = std::function<GeneratedLevel(int rows, int columns, std::uint32_t seed,
                                                   const engine::CancellationToken& token)>;
    Generator generator;  // none: generateMadnesslevelString
    engine::ThreadPool* pool = nullptr;          // none: the shared pool
    std::chrono::milliseconds generationTimeout{50'000};
    const SeasonsSO* seasons = nullptr;          // none: the content manager's season table
    engine::RandomSource* random = nullptr;      // the engine's draws (training size, basic level); none: the game's
    engine::RandomSource* paletteShuffle = nullptr;  // none: ListExtension::Shuffle's own source
    std::function<void()> onDisplayFinalPainting;     // the season's victory painting (MadnessFinalPainting)
    std::function<std::string()> deviceModel;         // none: the platform's

    // ---- operations ----
    void Init();
    void InitiateRandomSeason();
    void LaunchMadnessLevelFromMainButton();
    void launchRandomProLevels(bool fromButton) override;
    void launchrandomProAfterSeeingPurchase(bool fromButton);
    void launchRandomProTrainingLevel(bool fromButton) override;
    void launchSeed();
    void launchMadnessSeed(const std::string& code);
    void launchARandomLevel();
    void goBack(bool dontStartNewRandom);
    void LaunchQuilmarMadness();
    void launchLevelGeneratorCalculation();
    // The outcome of a generation, on the main thread: the level string and its code.
    void OperateAfterGeneratedlevelString(const GeneratedLevel& result);

    // ---- the saved run (MadnessSave::Update and MadnessSave::ChargeOngame) ----
    void captureRun(MadnessSave& save);
    // False, with nothing restored, when the record fails a check.
    bool restoreRun(MadnessSave& save);

    // ---- the rules, by themselves ----
    struct TurnSize {
        int rows = 5;
        int columns = 5;
        bool operator==(const TurnSize&) const = default;
    };
    // The size of turn `randomTurn` (from 0) of a run in that season.
    static TurnSize turnSize(const SeasonsSO::SeasonStruct* season, int randomTurn);
    // What the first turn of a run starts with.
    struct FirstTurn {
        BonusName tool = madPencil;
        int count = 3;
        int seconds = FIRST_TURN_SECONDS;
        bool operator==(const FirstTurn&) const = default;
    };
    static FirstTurn firstTurn(const SeasonsSO::SeasonStruct* season);
    // The level's digits and palette with the colours the digits do not use
    // dropped: every digit an index of the new palette, each keeping its
    // colour. None when at most one colour is used or a digit is no index.
    struct Recoloured {
        std::string digits;
        std::vector<engine::Color> palette;
    };
    static std::optional<Recoloured> dropUnusedColors(const std::string& digits, const std::vector<engine::Color>& palette);
    // The grid of a typed code (read lower-cased): its digits and side. None
    // unless it has 5 or 10 words and decodes.
    struct TypedLevel {
        std::string digits;
        int side = 0;
    };
    static std::optional<TypedLevel> decodeTypedCode(const std::string& code);

    // ---- GameMadness ----
    BonusName seasonTool() const override;
    bool isSpringSeason() const override;
    std::int32_t currentSeason() const override;
    engine::Color firstRandomColor() const override;
    void hideDiceWaitingScreen() override;
    std::string LevelCode() const override { return levelCode; }
    void displayFinalPainting() override;

    // The id of the generation whose outcome counts (0 before the first).
    std::uint64_t currentGenerationId() const { return generationId_; }
    bool isGenerating() const { return generating_; }

protected:
    void awake() override;
    void start() override;

private:
    Game* level() const;
    engine::RandomSource& engineRandom() const;
    const SeasonsSO* seasonTable() const;
    // The season palette in the order of a new turn (Spring keeps its own).
    std::vector<engine::Color> turnPalette();
    void showGeneratingScreen();
    void newRunPictures();
    void launchGenerated(const std::string& digits, std::vector<engine::Color> palette, bool training);
    void catSays(const std::string& key);
    void stopGenerating();
    engine::Routine awaitGeneration(engine::Task<GeneratedLevel> task, std::uint64_t id);

    std::uint64_t generationId_ = 0;
    bool generating_ = false;
};
