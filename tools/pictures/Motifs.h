#pragma once

#include "Canvas.h"

namespace pictures {

// Drawings used in more than one picture (a coin is a board bonus, a header
// counter and a shop item), each placed by a centre and a size in pixels.

enum class CoinKind { Plain, Chinese, Pirate };
void drawCoin(Canvas& c, Vec2 centre, float radius, CoinKind kind = CoinKind::Plain);

// Rounded five-point star.
Shape starShape(Vec2 centre, float radius);
void drawStar(Canvas& c, Vec2 centre, float radius, Color fill, float line = 3);

// A fish facing right (or left when `flip`), `length` from nose to tail.
void drawFish(Canvas& c, Vec2 centre, float length, Color body, Color belly, bool flip = false);

// A paint brush from the end of its handle to the tip of its bristles.
void drawBrush(Canvas& c, Vec2 handleEnd, Vec2 tip, float width, Color bristles, Color handle);
// A pencil from its back end to its point; `body` is the lacquer colour.
void drawPencil(Canvas& c, Vec2 back, Vec2 point, float width, Color body, Color stripe);

void drawTicket(Canvas& c, Vec2 centre, float width, float height, float tiltDeg, Color body);
void drawSnowball(Canvas& c, Vec2 centre, float radius);
// A small four-point sparkle.
void drawSparkle(Canvas& c, Vec2 centre, float radius, Color color);

struct ChestLook {
    Color body, bodyDark, band, lock;
};
// A chest filling the box, lid shut or thrown open with light inside.
void drawChest(Canvas& c, float x0, float y0, float x1, float y1, const ChestLook& look, bool open);

// A stopwatch.
void drawTimer(Canvas& c, Vec2 centre, float radius);
// A glass bubble around whatever is drawn after it.
void drawBubble(Canvas& c, Vec2 centre, float radius);

}  // namespace pictures
