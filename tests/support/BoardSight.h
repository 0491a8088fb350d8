#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Math.h"

class Board;
class Number;

namespace zarnikel::testing {

// The drawn square of a clue's digit: the aspect-kept picture in its rectangle.
engine::Rect digitSquare(const Number& clue);

bool rectsOverlap(const engine::Rect& a, const engine::Rect& b, float eps = 0.01f);
bool rectInside(const engine::Rect& inner, const engine::Rect& outer, float eps = 0.5f);

// The clues a player must read: every clue of the board whose colour is in
// its line (the others are ticked and hidden from the start).
std::vector<const Number*> cluesToRead(const Board& board);

// Every clue to read is shown, inside the plate of its clue box and apart
// from every other clue, as the board is laid out now.
::testing::AssertionResult everyClueLaidOut(const Board& board);

}  // namespace zarnikel::testing
