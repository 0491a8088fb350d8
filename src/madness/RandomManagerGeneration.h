#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "madness/LineSolver.h"
#include "madness/RandomManager.h"

// The working state of one generation and its steps. Nothing else touches it
// while it runs. Cells are stored row by row: tab[row * C + column].
class RandomManager::Generation {
public:
    Generation(int rows, int columns, engine::CancellationToken token = {});
    Generation(int rows, int columns, engine::CancellationToken token, GenerationOptions options);

    const int R;  // rows
    const int C;  // columns, the cells of one row
    std::vector<SlotPossibilities> tab;
    std::vector<LineNumbers> lineNumbers;      // drawn row clues
    std::vector<LineNumbers> lineNumbersCopy;  // working row clues: remaining counts
    std::vector<std::string> proofString;
    std::vector<int> columnsToSettle;
    // Counters of the group walk.
    bool alreadyGotElementOfThisColor = false;
    int sinceFixedCounter = 0;
    int groupeElmentsNumber = 0;

    // Everything after the row clues are drawn up to the proof: the initial
    // deduction, the columns in the given order (taken from its end) and the
    // proof. False when the generation fails; throws engine::OperationCancelled.
    bool buildGrid(std::vector<int> columnOrder);
    // The finished grid as a level, turned a quarter anticlockwise when asked
    // (square grids only). Empty unless the level is one the board can play
    // and its clues have exactly one solution.
    GeneratedLevel output(bool turned) const;

    void drawRowClues(engine::RandomSource& rnd);
    void EliminitateTabPossibilitiesFromLineNumbers();
    void countFixedCells();
    // False when a column has no colouring of its own.
    bool settleColumns(std::vector<int> order);
    void settleColumn(int column, const std::vector<SlotPossibilities>& chosen, bool lastColumn);
    // Whether some row, whatever the columns still to settle give it, ends
    // off its proof text, so that the generation is bound to fail. Rows that
    // still have a completion meeting their clue are not followed.
    bool someRowCannotPass();
    bool rowCannotPass(int row) const;
    bool CheckTabWithProofString() const;
    std::vector<LineNumbers> generateLineNumbersfromtab() const;
    std::string writeLevelString(bool turned) const;

    // Rows and cells.
    std::span<SlotPossibilities> tabLine(int row) { return {tab.data() + static_cast<std::size_t>(row) * C, static_cast<std::size_t>(C)}; }
    SlotPossibilities& slot(int row, int cell) { return tab[static_cast<std::size_t>(row) * C + cell]; }
    const SlotPossibilities& slot(int row, int cell) const { return tab[static_cast<std::size_t>(row) * C + cell]; }
    int& rem(int row, int colour) { return lineNumbersCopy[row].colorNumbers[colour].number; }
    bool grouped(int row, int colour) const { return lineNumbersCopy[row].colorNumbers[colour].isGroup; }
    int whatIsTheOnlyColorRemaining(int row, int cell) const { return slot(row, cell).fixedColor(); }
    bool IsThereAnotherColor(int row, int cell, int colour) const;

    // Cell changes that keep every remaining count equal to the colour's drawn
    // count less its fixed cells.
    void strike(int row, int cell, int colour);
    void fix(int row, int cell, int colour);
    // Whether some colouring of the row that meets its drawn clue gives the cell that colour.
    bool rowCanTake(int row, int cell, int colour) const;
    // A strike that a rule proposes on a test that is not exact: done only
    // when no colouring of the row that meets its clue needs the colour there.
    void strikeIfRuledOut(int row, int cell, int colour);
    void forgetSupport(int row);
    std::array<LineSolver::ColourClue, COLORS> rowClue(int row) const;

    // The deduction rules, one row at a time. newCell is the row's cell in the
    // column just settled.
    void applyRules(int row, int newCell);
    void SolveAlreadyExistingColorGroup(int colour, int row);
    void getThroughGroup(int row, int colour, int cell, int count);
    void ClearEmptyColors(int colour, int row);
    void clearStep(int row);
    // The clear step, skipped while the row is as the last one left it. Only
    // for applyRules, which forgets that record first: tests set cells directly.
    void clearStepIfChanged(int row);
    void ruleWalkedGroup(int row, int colour, int newCell);          // rule 1
    void ruleGroupSegments(int row, int colour, int newCell);        // rule 2
    void ruleLastCellOfSplitColor(int row, int colour);              // rule 3
    void ruleSingleBesideFixedSingle(int row, int colour);           // rule 4
    void ruleSingleBesideGroupAndSplit(int row, int colour);         // rule 5
    void ruleSingleAgainstSplit(int row, int colour);                // rule 6
    void ruleGroupAgainstSplit(int row, int colour);                 // rule 7
    void ruleSingleOpenStretch(int row);                             // rule 8
    // Whether the split colour's fixed cells are already bound to stay apart.
    bool spreadTest(int row, int colour, bool forwards) const;

private:
    // Per row, the colours some completion of the row still gives each cell,
    // computed when a guarded strike first needs them. Cells only lose
    // colours, so an older copy allows at least what is true now, and a
    // strike it permits stays sound.
    std::vector<std::vector<std::uint8_t>> supported_;
    std::vector<char> supportedKnown_;
    // Per row, how many cell changes strike and fix made, and that figure when
    // a clear step last found nothing to do (NEVER_CLEAN: not known).
    static constexpr std::uint32_t NEVER_CLEAN = 0xFFFFFFFFu;
    std::vector<std::uint32_t> rowChanges_;
    std::vector<std::uint32_t> cleanSince_;
    // Per row, the change count when its cells last had a completion that
    // meets its clue.
    std::vector<std::uint32_t> feasibleAt_;

    engine::CancellationToken token_;
    GenerationOptions options_;
};
