#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

// news/: the pictures the news popup shows without a download.
void drawNews(PictureSink& out) {
    // The madness tooltip: what a madness run is made of, a ticket paid for
    // random boards (the die) raced against the clock for a trophy.
    Canvas c(384, 256);
    const Shape card = roundRect(6, 6, 378, 250, 28);
    c.fill(card, lit(ink::purple, 6, 250, 0.2f));
    c.fill(outline(grow(card, -3), 3), ink::line);
    for (Vec2 p : {Vec2{40, 40}, Vec2{344, 44}, Vec2{52, 214}, Vec2{330, 210}, Vec2{196, 30}})
        drawSparkle(c, p, 10, ink::gold);
    drawTicket(c, {88, 150}, 110, 60, -14, ink::gold);
    part(c, rotate(roundRect(142, 70, 242, 170, 18), {192, 120}, 10), ink::white, 4);
    for (Vec2 p : {Vec2{166, 94}, Vec2{218, 94}, Vec2{192, 120}, Vec2{166, 146}, Vec2{218, 146}})
        c.fill(rotate(circle(p, 9), {192, 120}, 10), ink::line);
    drawTimer(c, {196, 206}, 26);
    part(c,
         unite({polygon({{268, 84}, {340, 84}, {334, 128}, {320, 142}, {288, 142}, {274, 128}}),
                outline(circle({268, 104}, 15), 4.5f), outline(circle({340, 104}, 15), 4.5f), rect(296, 140, 312, 164),
                roundRect(276, 162, 332, 180, 4)}),
         lit(ink::gold, 84, 180), 3.5f);
    drawStar(c, {304, 108}, 13, ink::white, 2);
    out.save("news/madness_tooltip", c);
}

}  // namespace pictures
