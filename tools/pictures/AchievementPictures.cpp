#include <functional>
#include <string>
#include <vector>

#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

namespace {

// One badge per achievement, in the order of their ids: a medal on a
// ribbon, its face in the colour of what the achievement counts, and a
// picture of it in the middle.
struct Badge {
    Color face;
    std::function<void(Canvas&)> glyph;  // drawn inside the face, centred at (64, 58)
};

constexpr Vec2 kMiddle{64, 58};

void grid(Canvas& c, float x0, float y0, float cell, int n, const std::vector<int>& painted, Color paint) {
    c.fill(roundRect(x0 - 3, y0 - 3, x0 + cell * n + 3, y0 + cell * n + 3, 4), ink::white);
    for (int i = 0; i < n * n; ++i) {
        const float x = x0 + cell * (i % n), y = y0 + cell * (i / n);
        bool on = false;
        for (int p : painted) on = on || p == i;
        c.fill(rect(x + 1, y + 1, x + cell - 1, y + cell - 1), on ? paint : ink::lightGrey);
    }
}

void stars(Canvas& c, int count) {
    const float gap = 26;
    for (int i = 0; i < count; ++i) {
        const float x = kMiddle.x + (static_cast<float>(i) - (count - 1) / 2.0f) * gap;
        const float y = count == 3 && i == 1 ? kMiddle.y - 8 : kMiddle.y + 2;
        drawStar(c, {x, y}, count == 1 ? 26 : 15, ink::gold, 2.5f);
    }
}

std::vector<Badge> badges() {
    using namespace ink;
    return {
        // 0 PERFECT: a level without a mistake.
        {green, [](Canvas& c) { part(c, polyline({{40, 58}, {58, 76}, {90, 40}}, 8), white, 3); }},
        // 1 a gallery finished: one star.
        {blue, [](Canvas& c) { stars(c, 1); }},
        // 2 a difficulty finished: a brush.
        {blue, [](Canvas& c) { drawBrush(c, {86, 84}, {42, 34}, 16, red, wood); }},
        // 3 many basic levels: the painter's palette.
        {blue,
         [](Canvas& c) {
             part(c, subtract(ellipse(kMiddle, 32, 27), circle({76, 72}, 7)), paper, 3);
             const Color dots[4] = {red, gold, green, hex(0x2F6DB5)};
             const Vec2 at[4] = {{46, 52}, {58, 42}, {74, 44}, {84, 56}};
             for (int i = 0; i < 4; ++i) c.fillOutlined(circle(at[i], 6), dots[i], line, 1.5f);
         }},
        // 4 MASTER: stars in the galleries.
        {purple, [](Canvas& c) { stars(c, 3); }},
        // 5 a level very fast: the stopwatch.
        {orange, [](Canvas& c) { drawTimer(c, kMiddle, 28); }},
        // 6 a big level without help: a solved grid.
        {hex(0x2F6DB5), [](Canvas& c) { grid(c, 40, 34, 12, 4, {0, 1, 2, 5, 6, 9, 10, 12, 13, 14, 15}, red); }},
        // 7 a weekly painting: the calendar page.
        {red,
         [](Canvas& c) {
             part(c, roundRect(38, 34, 90, 84, 6), white, 3);
             c.fill(roundRect(38, 34, 90, 48, 6), red);
             c.fill(rect(38, 42, 90, 48), red);
             for (float x : {50.0f, 78.0f}) c.fill(capsule({x, 28}, {x, 40}, 3), line);
             c.fill(polyline({{52, 66}, {60, 74}, {76, 56}}, 4), green);
         }},
        // 8 every level of a weekly painting: the nine tiles.
        {red, [](Canvas& c) { grid(c, 41, 35, 15.5f, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8}, gold); }},
        // 9 experience: the sardine.
        {hex(0x2F6DB5), [](Canvas& c) { drawFish(c, kMiddle, 64, silver, white); }},
        // 10 coins caught on the board.
        {orange, [](Canvas& c) { drawCoin(c, kMiddle, 26); }},
        // 11 many items: a hat.
        {pink,
         [](Canvas& c) {
             part(c, unite(roundRect(46, 30, 82, 72, 4), ellipse({64, 74}, 34, 9)), hex(0x3D3D4A), 3);
             c.fill(rect(47, 60, 81, 68), red);
         }},
        // 12 frescoes: a framed painting.
        {purple,
         [](Canvas& c) {
             part(c, roundRect(34, 32, 94, 84, 4), wood, 3);
             c.fill(rect(42, 40, 86, 76), hex(0xBFE3F2));
             c.fill(polygon({{42, 76}, {58, 54}, {70, 68}, {76, 60}, {86, 76}}), green);
             c.fill(circle({76, 48}, 5), gold);
         }},
        // 13 feeding the cat: a bowl with a fish.
        {green,
         [](Canvas& c) {
             drawFish(c, {64, 50}, 44, orange, paper);
             part(c, intersect(ellipse({64, 62}, 30, 24), rect(30, 62, 98, 90)), hex(0x4A90D9), 3);
         }},
        // 14 a lot of coins: a pile.
        {orange,
         [](Canvas& c) {
             drawCoin(c, {50, 68}, 17);
             drawCoin(c, {78, 68}, 17);
             drawCoin(c, {64, 44}, 17);
         }},
        // 15 the hundred best of the week: the podium.
        {gold,
         [](Canvas& c) {
             part(c, unite({rect(36, 62, 54, 84), rect(55, 48, 73, 84), rect(74, 68, 92, 84)}), white, 3);
             drawStar(c, {64, 34}, 11, gold, 2);
         }},
        // 16 a weekly painting with three stars.
        {red, [](Canvas& c) { stars(c, 3); }},
        // 17 golden tiles.
        {gold,
         [](Canvas& c) {
             part(c, roundRect(42, 36, 86, 80, 6), lit(gold, 36, 80, 0.25f), 3);
             drawSparkle(c, {56, 48}, 9, white);
             drawSparkle(c, {76, 68}, 6, white);
         }},
        // 18 a madness run: the die.
        {purple,
         [](Canvas& c) {
             part(c, rotate(roundRect(40, 34, 88, 82, 10), kMiddle, 10), white, 3);
             for (Vec2 p : {Vec2{52, 46}, Vec2{76, 46}, Vec2{64, 58}, Vec2{52, 70}, Vec2{76, 70}})
                 c.fill(rotate(circle(p, 4.5f), kMiddle, 10), line);
         }},
        // 19 PRO: the trophy.
        {purple,
         [](Canvas& c) {
             part(c,
                  unite({polygon({{44, 32}, {84, 32}, {80, 58}, {72, 66}, {56, 66}, {48, 58}}),
                         outline(circle({44, 46}, 9), 3), outline(circle({84, 46}, 9), 3), rect(59, 64, 69, 78),
                         roundRect(46, 76, 82, 86, 3)}),
                  lit(gold, 32, 86), 2.5f);
             drawStar(c, {64, 46}, 8, white, 1.5f);
         }},
    };
}

}  // namespace

void drawAchievements(PictureSink& out) {
    int id = 0;
    for (const Badge& badge : badges()) {
        Canvas c(128, 128);
        // The ribbon behind the medal, its two tails hanging below.
        for (float side : {-1.0f, 1.0f}) {
            const Shape tail = polygon({{64 + side * 8, 80}, {64 + side * 34, 80}, {64 + side * 40, 124},
                                        {64 + side * 27, 114}, {64 + side * 18, 124}});
            part(c, tail, shade(badge.face, -0.15f), 2.5f);
        }
        part(c, circle(kMiddle, 50), lit(ink::gold, 8, 108, 0.22f), 3);
        c.fill(outline(circle(kMiddle, 44), 1.5f), ink::goldDark);
        c.fill(circle(kMiddle, 41), lit(badge.face, 17, 99, 0.2f));
        badge.glyph(c);
        out.save("Achievements/" + std::to_string(id++), c);
    }
}

}  // namespace pictures
