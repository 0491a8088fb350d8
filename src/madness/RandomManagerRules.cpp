// The row deductions that follow each settled column. Each looks at one row,
// its cells and its working clue, and never at the columns.
#include <algorithm>
#include <array>
#include <vector>

#include "madness/RandomManagerGeneration.h"

namespace {

// Narrows the colours of one row's cells by arguing from its clue: a grouped colour must end as
// one unbroken run, and a split colour must not. applyRules drives the eight rules in a fixed
// order, with clear steps among them so that a colour whose remaining count has reached zero
// leaves the open cells. The rules build on one another through the shared cells and remaining
// counts, which strike and fix change together. Rules whose argument is exact strike directly,
// while those resting on a mere count go through strikeIfRuledOut, which holds back a strike that
// some colouring meeting the clue contradicts.
struct Stretch {
    int begin;  // first cell
    int end;    // one past the last cell
    int length() const { return end - begin; }
};

// The maximal runs of consecutive cells for which `holds` is true.
template <class Predicate>
std::vector<Stretch> stretchesWhere(int cells, Predicate holds) {
    // The runs come out in row order and none is empty, so a caller can take the first as the
    // leftmost and rely on at least one failing cell between two neighbours.
    std::vector<Stretch> stretches;
    for (int i = 0; i < cells;) {
        if (!holds(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < cells && holds(j)) ++j;
        stretches.push_back({i, j});
        i = j;
    }
    return stretches;
}

}  // namespace

// Rules 1 and 2 share the colours between them: rule 1 acts on those the new cell still allows,
// rule 2 on those it does not. The later rules select colours by their remaining counts, so a
// clear step follows each call to keep exhausted colours out of their candidate cells.
void RandomManager::Generation::applyRules(int row, int newCell) {
    forgetSupport(row);
    // Between two of its own clear steps the row often does not change, and
    // a clear step on a row it has just left alone would leave it alone again.
    cleanSince_[row] = NEVER_CLEAN;
    for (int m = 0; m < COLORS; ++m) ruleWalkedGroup(row, m, newCell);
    for (int z = 0; z < COLORS; ++z) ruleGroupSegments(row, z, newCell);
    for (int a = 0; a < COLORS; ++a) {
        ruleLastCellOfSplitColor(row, a);
        clearStepIfChanged(row);
    }
    for (int a = 0; a < COLORS; ++a) {
        ruleSingleBesideFixedSingle(row, a);
        clearStepIfChanged(row);
    }
    for (int a = 0; a < COLORS; ++a) {
        ruleSingleBesideGroupAndSplit(row, a);
        clearStepIfChanged(row);
    }
    for (int a = 0; a < COLORS; ++a) {
        ruleSingleAgainstSplit(row, a);
        clearStepIfChanged(row);
    }
    for (int g = 0; g < COLORS; ++g) {
        ruleGroupAgainstSplit(row, g);
        clearStepIfChanged(row);
    }
    // One clear step can leave work for the next: striking colour 2 may fix a cell to colour 0 and
    // use up its count, but colour 0 was already visited in that step. Repeating lets such chains
    // run on, and a pass over a settled row returns at once.
    for (int i = 0; i < 4; ++i) clearStepIfChanged(row);
    ruleSingleOpenStretch(row);
    clearStepIfChanged(row);
}

void RandomManager::Generation::ClearEmptyColors(int colour, int row) {
    if (rem(row, colour) != 0) return;
    // The test for another colour spares the cells already fixed to this one. They are the reason
    // its count is zero, and striking them would leave the cell with no colour at all.
    for (int i = 0; i < C; ++i)
        if (slot(row, i).allows(colour) && IsThereAnotherColor(row, i, colour)) strike(row, i, colour);
}

void RandomManager::Generation::clearStep(int row) {
    for (int k = 0; k < COLORS; ++k) ClearEmptyColors(k, row);
}

void RandomManager::Generation::clearStepIfChanged(int row) {
    const std::uint32_t before = rowChanges_[row];
    if (cleanSince_[row] == before) return;
    clearStep(row);
    // The row is recorded as clean only when the step changed nothing. After a step that did
    // strike something, another may still find work, so the record stays out of date and the next
    // call runs.
    if (rowChanges_[row] == before) cleanSince_[row] = before;
}

// ---- The group walk -------------------------------------------------------

void RandomManager::Generation::getThroughGroup(int row, int colour, int cell, int count) {
    const SlotPossibilities& s = slot(row, cell);
    if (s.isFixedTo(colour)) {
        alreadyGotElementOfThisColor = true;
    } else if (s.allows(colour)) {
        if (!alreadyGotElementOfThisColor) {
            if (groupeElmentsNumber > 0) --groupeElmentsNumber;
        } else {
            ++sinceFixedCounter;
            if (groupeElmentsNumber >= 1) {
                fix(row, cell, colour);
                --groupeElmentsNumber;
            } else if (sinceFixedCounter > count) {
                strike(row, cell, colour);
            }
        }
    } else if (!alreadyGotElementOfThisColor) {
        // A cell that cannot take the colour cuts off whatever room lay behind it, so the count of
        // cells that must go ahead starts again from the full figure.
        groupeElmentsNumber = count;
    } else {
        // Past the placed cell, such a gap ends the group. Setting the counter beyond count makes
        // each later open cell lose the colour, and the zero stops further fixes.
        sinceFixedCounter = count + 1;
        groupeElmentsNumber = 0;
    }
}

void RandomManager::Generation::SolveAlreadyExistingColorGroup(int colour, int row) {
    // Each pass only deduces about cells ahead of a placed one, so the row is walked both ways.
    // The count is read afresh for the second pass, because fixes in the first have lowered it,
    // but is held constant within a pass. In a row with no placed cell of the colour, the walk
    // changes nothing.
    for (int direction = 0; direction < 2; ++direction) {
        const int count = rem(row, colour);
        alreadyGotElementOfThisColor = false;
        sinceFixedCounter = 0;
        groupeElmentsNumber = count;
        for (int step = 0; step < C; ++step) {
            const int cell = direction == 0 ? C - 1 - step : step;
            getThroughGroup(row, colour, cell, count);
        }
    }
}

// ---- Rule 1 ---------------------------------------------------------------

void RandomManager::Generation::ruleWalkedGroup(int row, int m, int newCell) {
    if (!slot(row, newCell).allows(m) || !grouped(row, m)) return;
    SolveAlreadyExistingColorGroup(m, row);

    // Two grouped colours left beside m, neither placed yet.
    std::vector<int> others;
    bool splitLeft = false;
    for (int k = 0; k < COLORS; ++k) {
        if (rem(row, k) <= 0) continue;
        if (!grouped(row, k)) splitLeft = true;
        if (k != m) others.push_back(k);
    }
    if (others.size() == 2 && grouped(row, others[0]) && grouped(row, others[1]) && !splitLeft) {
        const int P = others[0], Q = others[1];
        bool placed = false;
        for (int i = 0; i < C; ++i)
            if (slot(row, i).isFixedTo(P) || slot(row, i).isFixedTo(Q)) placed = true;
        auto allowsBoth = [&](int i) { return slot(row, i).allows(P) && slot(row, i).allows(Q); };
        // Looks for two stretches, one on each side of a fixed m, that may hold P and Q.
        if (!placed) {
            int s1 = 0;
            while (s1 < C && !allowsBoth(s1)) ++s1;
            int e1 = s1 + 1;
            while (e1 < C && !slot(row, e1).isFixedTo(m)) ++e1;
            if (s1 < C && e1 < C) {
                int s2 = e1;
                while (s2 < C && !allowsBoth(s2)) ++s2;
                if (s2 < C) {
                    int e2 = s2 + 1;
                    while (e2 < C && (allowsBoth(e2) || slot(row, e2).isFixedTo(m))) ++e2;
                    const int both = rem(row, P) + rem(row, Q);
                    // Neither stretch has room for both groups, so one must lie on each side of m.
                    // Say P needs 3, Q needs 2, cells 0 to 3 and 6 to 9 are open and m is fixed at
                    // 4 and 5. The sum 5 exceeds both lengths of 4. The longer group reaches at
                    // most 3 cells in from either outer end, so the loop proposes cells 3 to 6,
                    // skips the two fixed ones, and leaves 3 and 6 to m.
                    if (e1 - s1 < both && e2 - s2 < both) {
                        // The window forgets cells outside the two stretches that
                        // may still hold P or Q, so its strikes are checked.
                        const int b = std::max(rem(row, P), rem(row, Q));
                        for (int i = s1 + b; i < e2 - b; ++i) {
                            if (slot(row, i).isFixedTo(m)) continue;
                            strikeIfRuledOut(row, i, P);
                            strikeIfRuledOut(row, i, Q);
                        }
                    }
                }
            }
        }
    }
    clearStep(row);
}

// ---- Rule 2 ---------------------------------------------------------------

void RandomManager::Generation::ruleGroupSegments(int row, int z, int newCell) {
    if (slot(row, newCell).allows(z) || !grouped(row, z) || rem(row, z) <= 0) return;
    const int k = rem(row, z);

    // 1. Runs of cells allowing z: a run too short for the rest of the colour loses it.
    std::vector<Stretch> holders;
    std::vector<int> holderOpen;
    for (int i = 0; i < C;) {
        if (!slot(row, i).allows(z)) {
            ++i;
            continue;
        }
        Stretch run{i, i};
        int open = 0;
        while (run.end < C && slot(row, run.end).allows(z)) {
            if (slot(row, run.end).isOpen()) ++open;
            ++run.end;
        }
        i = run.end;
        // Only open cells count as room, since cells already fixed to z are no longer in k. With k
        // = 3, a run with 2 open cells loses z, and one with 5 stays a holder.
        if (open < k) {
            for (int j = run.end - 1; j >= 0 && slot(row, j).allows(z); --j)
                if (slot(row, j).isOpen()) strike(row, j, z);
        } else {
            holders.push_back(run);
            holderOpen.push_back(open);
        }
    }

    // 2. Two runs could hold it: the split colour beside it may settle which.
    bool skipOverlap = false;
    // Kept apart from the list because striking a run lowers this number but leaves holders as it
    // was. Step 4 therefore looks for the surviving run in the cells themselves.
    int holderCount = static_cast<int>(holders.size());
    if (holderCount == 2) {
        std::vector<int> othersLeft;
        for (int c = 0; c < COLORS; ++c)
            if (c != z && rem(row, c) > 0) othersLeft.push_back(c);
        const bool oneExact = holderOpen[0] == k || holderOpen[1] == k;
        if (othersLeft.size() == 1 && !grouped(row, othersLeft[0]) && oneExact) {
            const int X = othersLeft[0];
            // Take cells X, open, open, X, open, open with z needing 2 and X split. Putting z in
            // the last pair leaves X on cells 0 to 3 as one block, which breaks its clue, while
            // the first pair leaves X at 0, 3, 4 and 5. So the second run loses z.
            if (holderOpen[0] == k && holderOpen[1] == k) {
                // With Z in a run of exactly rem(Z) open cells, that run's open
                // cells are Z and every other open cell is X: one colouring, which
                // either meets the row's clue or rules the run out.
                auto ruledOut = [&](const Stretch& run) {
                    std::vector<int> colours(static_cast<std::size_t>(C));
                    for (int i = 0; i < C; ++i) {
                        const SlotPossibilities& s = slot(row, i);
                        if (s.isFixed()) colours[i] = s.fixedColor();
                        else if (i >= run.begin && i < run.end) colours[i] = z;
                        else if (s.allows(X)) colours[i] = X;
                        else return true;
                    }
                    // Compares with the drawn clue rather than the working one, because the trial
                    // colouring covers the whole row, fixed cells included.
                    return !(lineNumbersOf(colours) == lineNumbers[row]);
                };
                auto strikeRun = [&](const Stretch& run) {
                    for (int j = run.end - 1; j >= 0 && slot(row, j).allows(z); --j)
                        if (slot(row, j).isOpen()) strike(row, j, z);
                };
                if (ruledOut(holders[0])) {
                    strikeRun(holders[0]);
                    holderCount = 1;
                } else if (ruledOut(holders[1])) {
                    strikeRun(holders[1]);
                    holderCount = 1;
                } else {
                    skipOverlap = true;
                }
            } else {
                // One run fits the colour exactly and the other has room to
                // spare: nothing here tells them apart, so the row is left alone.
                skipOverlap = true;
            }
        }
    }

    // 3. A placed cell of the colour: the walk does the rest.
    for (int i = 0; i < C; ++i)
        if (slot(row, i).isFixedTo(z)) {
            SolveAlreadyExistingColorGroup(z, row);
            return;
        }
    if (skipOverlap || holderCount != 1) return;

    // 4. One run left for the colour.
    int R0 = 0;
    while (R0 < C && !(slot(row, R0).isOpen() && slot(row, R0).allows(z))) ++R0;
    if (R0 >= C) return;
    int g = R0;
    while (g + 1 < C && slot(row, g + 1).allows(z)) ++g;

    // End adjustment: the split colour beside the run.
    int X = -1;
    // The adjustment needs X to be the sole alternative to z throughout the run. Otherwise an end
    // cell without z could take some third colour, and nothing would follow about X.
    bool adjust = true;
    for (int i = 0; i <= g && adjust; ++i) {
        const SlotPossibilities& s = slot(row, i);
        if (!s.isOpen() || !s.allows(z)) continue;
        int other = -1, others = 0;
        for (int c = 0; c < COLORS; ++c)
            if (c != z && s.allows(c)) {
                other = c;
                ++others;
            }
        if (others != 1 || (X >= 0 && other != X)) adjust = false;
        X = other;
    }
    if (adjust && X >= 0 && !grouped(row, X) && rem(row, X) > 0) {
        // Outside R0..g the cells allowing X: a run ending at R0 - 1 and a run
        // starting at g + 1, open only at those two cells.
        bool before = false, after = false;
        for (int i = 0; i < C && adjust; ++i) {
            if (i >= R0 && i <= g) continue;
            if (!slot(row, i).allows(X)) continue;
            if (slot(row, i).isOpen() && i != R0 - 1 && i != g + 1) adjust = false;
            if (i < R0) {
                for (int t = i; t < R0; ++t)
                    if (!slot(row, t).allows(X)) adjust = false;
                before = true;
            } else {
                for (int t = g + 1; t <= i; ++t)
                    if (!slot(row, t).allows(X)) adjust = false;
                after = true;
            }
        }
        // An open cell beside the run with fixed X beyond it may take another
        // colour and leave that X apart: then nothing follows about the run's ends.
        auto uncertainSide = [&](int adjacent, int step) {
            if (adjacent < 0 || adjacent >= C || !slot(row, adjacent).isOpen() || !slot(row, adjacent).allows(X))
                return false;
            const int beyond = adjacent + step;
            return beyond >= 0 && beyond < C && slot(row, beyond).allows(X);
        };
        if (uncertainSide(R0 - 1, -1) || uncertainSide(g + 1, 1)) adjust = false;
        if (adjust) {
            // X is split, so it must appear on both sides of z. If it can otherwise lie only
            // before the run, z reaching g would leave X in one block, so g goes to X. If it has
            // no place outside at all, both ends go to X. When both sides are possible, neither
            // end is forced.
            if (before && !after) {
                fix(row, g, X);
                --g;
            } else if (after && !before) {
                fix(row, R0, X);
                ++R0;
            } else if (!before && !after) {
                fix(row, g, X);
                fix(row, R0, X);
                --g;
                ++R0;
            }
        }
    }

    // Overlap.
    const int left = rem(row, z);
    for (int i = g - left + 1; i <= R0 + left - 1; ++i) fix(row, i, z);
}

// ---- Rule 3 ---------------------------------------------------------------

void RandomManager::Generation::ruleLastCellOfSplitColor(int row, int a) {
    // With one cell left, a split colour must not be completed into a single block.
    if (rem(row, a) != 1 || grouped(row, a)) return;
    int first = 0;
    while (first < C && !slot(row, first).isFixedTo(a)) ++first;
    bool scattered = false, oneApart = false;
    int open = 0;
    bool blocked = false;
    for (int i = first + 1; i < C; ++i) {
        const SlotPossibilities& s = slot(row, i);
        if (s.isFixedTo(a)) {
            // Both figures run on from the first fixed cell without a reset. An impossible cell or
            // two open ones before a later fixed cell mean that the last cell cannot join
            // everything up, so the colour is split already and neither branch below acts.
            if (blocked || open > 1) scattered = true;
            else if (open == 1) oneApart = true;
        } else if (s.allows(a)) {
            ++open;
        } else {
            blocked = true;
        }
    }
    // The fixed cells so far form one block, so the last one may not touch it. With a fixed at 2
    // and 3, cells 1 and 4 lose a.
    if (!scattered && !oneApart) {
        for (int i = 0; i + 1 < C; ++i) {
            const bool leftFixed = slot(row, i).isFixedTo(a), rightFixed = slot(row, i + 1).isFixedTo(a);
            if (leftFixed && slot(row, i + 1).isOpen() && slot(row, i + 1).allows(a)) strike(row, i + 1, a);
            else if (rightFixed && slot(row, i).isOpen() && slot(row, i).allows(a)) strike(row, i, a);
        }
    } else if (oneApart && !scattered) {
        for (int i = first + 1; i < C; ++i)
            if (slot(row, i).isOpen() && slot(row, i).allows(a)) {
                strike(row, i, a);
                break;
            }
    }
}

// ---- The spread test ------------------------------------------------------

bool RandomManager::Generation::spreadTest(int row, int colour, bool forwards) const {
    bool seenFixed = false, blocked = false;
    int open = 0;
    const int left = lineNumbersCopy[row].colorNumbers[colour].number;
    for (int step = 0; step < C; ++step) {
        const int i = forwards ? step : C - 1 - step;
        const SlotPossibilities& s = slot(row, i);
        if (s.isFixedTo(colour)) {
            // Two fixed cells are bound to stay apart when a cell between them cannot take the
            // colour or when too few cells remain to fill the gap. With fixed cells at 0 and 4,
            // three open ones between and 2 left, the test is true.
            if (seenFixed && (blocked || open > left)) return true;
            seenFixed = true;
        } else if (seenFixed) {
            if (s.allows(colour)) ++open;
            else blocked = true;
        }
    }
    return false;
}

// ---- Rule 4 ---------------------------------------------------------------

void RandomManager::Generation::ruleSingleBesideFixedSingle(int row, int a) {
    if (rem(row, a) != 1) return;
    int N = -1, S = -1, emptyColour = -1, manyLeft = 0;
    for (int k = 0; k < COLORS; ++k) {
        if (k == a) continue;
        if (rem(row, k) > 1) {
            ++manyLeft;
            if (!grouped(row, k)) N = k;
        } else if (rem(row, k) == 1) {
            S = k;
        } else if (rem(row, k) == 0) {
            emptyColour = k;
        }
    }
    // Goes on only when the other three colours are exactly one split colour with several cells
    // left, one colour with a single cell left and one used up.
    if (manyLeft != 1 || N < 0 || S < 0 || emptyColour < 0) return;

    // 1. The runs of N.
    auto allows = [&](int i, int k) { return slot(row, i).allows(k); };
    auto nOnly = [&](int i) { return allows(i, N) && !allows(i, a) && !allows(i, S); };
    const bool spread = spreadTest(row, N, true) || spreadTest(row, N, false);
    bool anyNOnly = false, qualifies = false, qualifyingHasNOnly = false;
    for (int i = 0; i < C; ++i) anyNOnly = anyNOnly || nOnly(i);
    for (int i = 0; i < C;) {
        if (!allows(i, N)) {
            ++i;
            continue;
        }
        int aOrS = 0;
        bool hasS = false, hasNOnly = false;
        int j = i;
        for (; j < C && allows(j, N); ++j) {
            if (allows(j, a) || allows(j, S)) ++aOrS;
            hasS = hasS || allows(j, S);
            hasNOnly = hasNOnly || nOnly(j);
        }
        // A run qualifies by the number of its cells that could also be a or S. With 3 cells of N
        // left, that number must be 3, or 4 including a possible S once N is bound to be split.
        const bool q = spread ? (hasS && aOrS == rem(row, N) + 1) : (aOrS == rem(row, N));
        if (q) {
            qualifies = true;
            qualifyingHasNOnly = qualifyingHasNOnly || hasNOnly;
        }
        i = j;
    }
    if (!qualifies || (anyNOnly && !qualifyingHasNOnly)) return;

    // 2. Beside a cell that can only be S. The runs above do not prove that a
    // stays away from it, so each strike is checked against the row's clue.
    bool leftChanged = false, rightChanged = false;
    for (int i = 0; i < C; ++i) {
        if (!(allows(i, S) && !allows(i, a) && !allows(i, N))) continue;
        for (int side = 0; side < 2; ++side) {
            bool& changed = side == 0 ? leftChanged : rightChanged;
            const int nb = side == 0 ? i - 1 : i + 1;
            // Each side stops after its first successful strike in the row; a refused one leaves
            // the flag unset, so the next S cell is still tried.
            if (changed || nb < 0 || nb >= C || !allows(nb, a)) continue;
            if (allows(nb, S) || allows(nb, N)) {
                strikeIfRuledOut(row, nb, a);
                changed = !allows(nb, a);
            }
        }
    }
}

// ---- Rule 5 ---------------------------------------------------------------

void RandomManager::Generation::ruleSingleBesideGroupAndSplit(int row, int a) {
    if (rem(row, a) != 1) return;
    int N = -1, G = -1, empty = -1, splitMany = 0;
    for (int k = 0; k < COLORS; ++k) {
        if (k == a) continue;
        if (rem(row, k) > 1 && !grouped(row, k)) {
            ++splitMany;
            N = k;
        } else if (rem(row, k) > 1 && grouped(row, k)) {
            G = k;
        } else if (rem(row, k) == 0) {
            empty = k;
        }
    }
    if (splitMany != 1 || G < 0 || empty < 0) return;
    if (spreadTest(row, N, true) || spreadTest(row, N, false)) return;
    auto allows = [&](int i, int k) { return slot(row, i).allows(k); };
    const int remG = rem(row, G), remN = rem(row, N);
    // The counts below do not say where G's run lies among its possible
    // places, so each strike is checked against the row's clue.

    // 1. Runs of G that hold exactly the G and N cells and one more.
    for (int i = 0; i < C;) {
        if (!allows(i, G)) {
            ++i;
            continue;
        }
        int j = i, open = 0, firstOpen = -1;
        for (; j < C && allows(j, G); ++j)
            if (slot(row, j).isOpen()) {
                ++open;
                if (firstOpen < 0) firstOpen = j;
            }
        bool followed = false;
        for (int t = j; t < C; ++t)
            if (allows(t, G)) followed = true;
        // A last run of G that stops short of the row's end is passed over.
        const bool examined = followed || j == C;
        // The run has room for G, N and a with nothing to spare. With G and N both needing 2 in
        // cells 0 to 4, a at cell 2 would leave N as one pair whichever side it took, so both
        // strikes propose cell 2.
        if (examined && firstOpen >= 0 && open == remG + remN + 1) {
            strikeIfRuledOut(row, firstOpen + remG, a);
            strikeIfRuledOut(row, j - (remG + 1), a);
        }
        i = j;
    }

    // 2. Equal counts: a stretch one cell longer than the others.
    if (remG == remN) {
        const int k = remG;
        Stretch S{-1, -1}, T{-1, -1};
        for (int i = 0; i < C;) {
            if (!(allows(i, G) && allows(i, N))) {
                ++i;
                continue;
            }
            int j = i;
            while (j < C && allows(j, G) && allows(j, N)) ++j;
            if (j - i == k) S = {i, j};
            if (j - i == k + 1) T = {i, j};
            i = j;
        }
        // One stretch takes k cells of one colour, and the other takes k cells plus a. With k = 2
        // and stretches 0 to 1 and 3 to 5, N stays in one piece unless a stands at cell 4, so
        // cells 3 and 5 lose a. The outer neighbours must not allow N, or N could be split by a
        // cell out there.
        if (S.begin >= 0 && T.begin >= 0) {
            const Stretch& earlier = S.begin < T.begin ? S : T;
            const Stretch& later = S.begin < T.begin ? T : S;
            const bool beforeOk = earlier.begin == 0 || !allows(earlier.begin - 1, N);
            const bool afterOk = later.end == C || !allows(later.end, N);
            if (beforeOk && afterOk) {
                strikeIfRuledOut(row, T.begin, a);
                strikeIfRuledOut(row, T.end - 1, a);
            }
        }
    }
}

// ---- Rule 6 ---------------------------------------------------------------

void RandomManager::Generation::ruleSingleAgainstSplit(int row, int a) {
    if (rem(row, a) != 1) return;
    int N = -1, withCells = 0;
    for (int k = 0; k < COLORS; ++k)
        if (k != a && rem(row, k) > 0) {
            ++withCells;
            N = k;
        }
    if (withCells != 1 || grouped(row, N)) return;
    if (spreadTest(row, N, true) || spreadTest(row, N, false)) return;
    auto allows = [&](int i, int k) { return slot(row, i).allows(k); };
    // N may already be split by cells the window does not see, so each
    // strike is checked against the row's clue.

    // 1. The window from the first cell that may be a or N.
    int O = 0;
    while (O < C && !(allows(O, a) && allows(O, N))) ++O;
    if (O < C) {
        int E = O + 1;
        while (E < C && allows(E, N)) ++E;
        int s = 0;
        for (int i = O; i < E; ++i)
            if (allows(i, N) && !allows(i, a)) ++s;
        // The cells that may be a or N number just one more than N needs. With N needing 3 in
        // cells 0 to 3, a at either end leaves N as one block. The first cell is spared when N may
        // stand before it, since a there would separate the two parts.
        if (E - O - s == rem(row, N) + 1) {
            if (O == 0 || !allows(O - 1, N)) strikeIfRuledOut(row, O, a);
            strikeIfRuledOut(row, E - 1, a);
            return;
        }
    }

    // 2. One isolated cell.
    auto nAt = [&](int i) { return i >= 0 && i < C && allows(i, N); };
    int isolated = -1, isolatedCount = 0;
    for (int i = 0; i < C; ++i)
        if (allows(i, a) && allows(i, N) && !nAt(i - 1) && !nAt(i + 1)) {
            ++isolatedCount;
            isolated = i;
        }
    if (isolatedCount != 1) return;
    bool runFits = false;
    for (int i = 0; i < C;) {
        if (!allows(i, N)) {
            ++i;
            continue;
        }
        int j = i, withA = 0;
        for (; j < C && allows(j, N); ++j)
            if (allows(j, a)) ++withA;
        if (withA == rem(row, N)) runFits = true;
        i = j;
    }
    // If a took the isolated cell, N would have to fill a run elsewhere that fits it exactly, and
    // so end up unbroken. With N needing 2, that is cell 0 alone against cells 2 and 3.
    if (runFits) strikeIfRuledOut(row, isolated, a);
}

// ---- Rule 7 ---------------------------------------------------------------

void RandomManager::Generation::ruleGroupAgainstSplit(int row, int G) {
    if (rem(row, G) <= 1 || !grouped(row, G)) return;
    int N = -1, withCells = 0;
    for (int k = 0; k < COLORS; ++k)
        if (k != G && rem(row, k) > 0) {
            ++withCells;
            N = k;
        }
    if (withCells != 1 || grouped(row, N)) return;
    if (spreadTest(row, N, true)) return;
    auto allows = [&](int i, int k) { return slot(row, i).allows(k); };
    // G's fixed cells may tie its run to either stretch, so each strike is
    // checked against the row's clue.

    // 1. The window from the first open cell that may be N.
    int w = 0;
    while (w < C && !(slot(row, w).isOpen() && allows(w, N))) ++w;
    if (w < C) {
        int v = w + 1;
        while (v < C && allows(v, N)) ++v;
        int k = 0;
        for (int i = w; i < v; ++i)
            if (!slot(row, i).isFixedTo(N)) ++k;
        // The window has room for the rest of N and G only. With 2 of each in cells 0 to 3, G at
        // an end would push N into one block, so cells 0 and 3 lose G and the group falls in the
        // middle. An end whose outer neighbour may be G or N is left alone, since there the block
        // may continue or N may already be cut.
        if (k == rem(row, N) + rem(row, G)) {
            if (w == 0 || (!allows(w - 1, G) && !allows(w - 1, N))) strikeIfRuledOut(row, w, G);
            if (v == C || (!allows(v, G) && !allows(v, N))) strikeIfRuledOut(row, v - 1, G);
            return;
        }
    }

    // 2. Exactly two stretches of open cells.
    const std::vector<Stretch> stretches = stretchesWhere(C, [&](int i) { return slot(row, i).isOpen(); });
    if (stretches.size() != 2) return;
    int fixedNRuns = 0;
    for (int i = 0; i < C; ++i)
        if (slot(row, i).isFixedTo(N) && (i == 0 || !slot(row, i - 1).isFixedTo(N))) ++fixedNRuns;
    auto fixedNNeighbours = [&](const Stretch& s) {
        int n = 0;
        if (s.begin > 0 && slot(row, s.begin - 1).isFixedTo(N)) ++n;
        if (s.end < C && slot(row, s.end).isFixedTo(N)) ++n;
        return n;
    };
    const Stretch S1 = stretches[0], S2 = stretches[1];
    // G filling the first stretch would make N fill the second exactly. That is one block when N
    // has no fixed cells or when each of its fixed runs touches that stretch, so G cannot go
    // there. The test after this one is the same with the stretches exchanged.
    if (S1.length() == rem(row, G) && S2.length() == rem(row, N) &&
        (fixedNRuns == 0 || fixedNRuns == fixedNNeighbours(S2)))
        for (int i = S1.begin; i < S1.end; ++i) strikeIfRuledOut(row, i, G);
    if (S2.length() == rem(row, G) && S1.length() == rem(row, N) &&
        (fixedNRuns == 0 || fixedNRuns == fixedNNeighbours(S1)))
        for (int i = S2.begin; i < S2.end; ++i) strikeIfRuledOut(row, i, G);
}

// ---- Rule 8 ---------------------------------------------------------------

void RandomManager::Generation::ruleSingleOpenStretch(int row) {
    std::array<int, COLORS> order{0, 1, 2, 3};
    // With the counts in falling order, the last grouped colour assigned is the one with the
    // fewest cells left, which is the bound the strikes below need.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return rem(row, x) > rem(row, y); });
    int Gs = -1, Ns = -1, splitCount = 0;
    for (int k : order) {
        if (rem(row, k) <= 0) continue;
        if (grouped(row, k)) Gs = k;
        else {
            Ns = k;
            ++splitCount;
        }
    }
    if (Gs < 0 || splitCount != 1) return;
    const std::vector<Stretch> stretches = stretchesWhere(C, [&](int i) { return slot(row, i).isOpen(); });
    if (stretches.size() != 1) return;
    const int s = stretches[0].begin, e = stretches[0].end;
    const int n = rem(row, Ns), g = rem(row, Gs);
    if (n >= g) return;
    // Ns this far in would have between n and g - 1 cells before it, too few for even the smallest
    // group and more than the other Ns cells can fill. With n = 1, g = 3 and a stretch from 0 to
    // 7, cells 1 and 2 lose it, and the second loop does the same from the far end for cells 5 and
    // 6.
    for (int i = s + n; i <= s + g - 1; ++i) strike(row, i, Ns);
    for (int i = e - g; i <= e - n - 1; ++i) strike(row, i, Ns);
}
