#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"
#include "platform/tasks/CancellationToken.h"

// The madness manager. For now it holds the random puzzle generator: the
// records of the working grid and the entry points that run one generation.
// A generation's working state lives in RandomManager::Generation, one per
// generation, so a cancelled generation that is still winding down never
// shares anything with the next one.
class RandomManager {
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

    // Which column step a generation runs. Literal keeps every candidate in
    // memory; it exists so the benchmark can compare the two.
    enum class ColumnStepKind { Counting, Literal };

    // Measurements a benchmark may ask of a generation.
    struct GenerationStats {
        std::uint64_t largestCandidateCount = 0;  // the most colourings one column step faced
        std::size_t largestWorkingBytes = 0;       // the most memory one column step held
        bool literalCutShort = false;              // the literal step hit its candidate cap
    };

    struct GenerationOptions {
        ColumnStepKind columnStep = ColumnStepKind::Counting;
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
    // cells; none when every clue is shared. Counts clues without listing the
    // candidates, so its memory does not grow with their number.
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
};
