#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Math.h"

class Board;
class CatAvatar;
class Number;
class PopupInfo;

namespace engine {
class GameObject;
class Scene;
class Texture2D;
}  // namespace engine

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

// How many pixels (every second one, both ways) inside the rectangle differ
// clearly between two screenshots of the same size.
int pixelsChanged(const engine::Texture2D& a, const engine::Texture2D& b, const engine::Rect& r);

// The whole screen of the scene, in the coordinates of world rectangles.
engine::Rect screenRect(engine::Scene& scene);
// Every shown part under `root` lies on the screen, and no label shows its text key
// (each fault is a failed expectation naming the part).
void everyPartOnTheScreenInWords(engine::GameObject& root, const engine::Rect& screen);

// The rectangles of the cat (its holder) and of its bubble when it shows.
engine::Rect catRect(const CatAvatar& cat);
engine::Rect bubbleRect(const CatAvatar& cat);

// The shared popup as a player sees it: the panel in the middle of the
// screen; the cat's words in its bubble, on the screen and drawn above the
// panel (the top-most thing where it stands); neither the cat nor its bubble
// over a button the popup shows.
::testing::AssertionResult popupSpeaks(engine::Scene& scene, const PopupInfo& popup, const CatAvatar& cat);

// The cat in a level as a player sees it, with its bubble when it speaks: on
// the screen, and clear of the board's cell blocks, its clue boxes and every
// button of the screen but its own.
::testing::AssertionResult catClearOfTheLevel(engine::Scene& scene, const Board& board, const CatAvatar& cat);

}  // namespace zarnikel::testing
