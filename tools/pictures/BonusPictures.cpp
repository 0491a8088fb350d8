/*
 * Draws the small pictures of the board's bonuses, each on its own transparent canvas, and hands
 * each to the sink under a "board/bonus/" name. Simple ones call the shared motif functions, while
 * eggs, flowers, the ingot, the curled fish and the medal are built here from shapes. Later fills
 * cover earlier ones, so each picture runs from back to front: shadow, outlined body, decoration,
 * highlight. Coordinates are canvas pixels with y growing downward.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Traces 64 points clockwise from the top, with y running from -1 at the top to 1 at the foot. The
// half width is scaled by 0.82 near the top and 1.18 near the foot, which makes the egg
// bottom-heavy. For w 36 and h 50 around (32, 33) it spans y 8 to 58, and its widest part, just
// below the middle, is slightly over 36.
Shape eggShape(Vec2 o, float w, float h) {
    // Narrower at the top than at the foot.
    std::vector<Vec2> v;
    for (int i = 0; i < 64; ++i) {
        const float t = 2 * kPi * i / 64;
        const float y = -std::cos(t);
        const float widen = 1 + 0.18f * y;
        v.push_back({o.x + std::sin(t) * w / 2 * widen, o.y + y * h / 2});
    }
    return polygon(v);
}

// The index picks the base colour, the decoration colour and the pattern, and must be 0 to 3
// because it indexes both tables unchecked.
void egg(PictureSink& out, int index) {
    const Color base[4] = {hex(0xF49AC1), hex(0x7EC8E3), hex(0xFFD966), hex(0x9BD68A)};
    const Color deco[4] = {hex(0xFFFFFF), hex(0xFFF2A8), hex(0xE96D8C), hex(0x5A8FD6)};
    Canvas c(64, 64);
    const Shape e = eggShape({32, 33}, 36, 50);
    // The shadow's shape is grown by the outline's 2.5 pixels; cast from the bare egg, most of it
    // would vanish beneath the outline.
    c.shadow(grow(e, 2.5f), 0, 2, 3, ink::shadow);
    c.fillOutlined(e, lit(base[index], 8, 58), ink::line, 2.5f);
    switch (index) {
        case 0:  // stripes
            // Every pattern is intersected with the egg, so bands and dots that run past its edge
            // do not paint over the outline or the empty background.
            c.fill(intersect(e, unite(rect(0, 22, 64, 27), rect(0, 38, 64, 43))), deco[index]);
            break;
        case 1:  // dots
            for (Vec2 p : {Vec2{24, 22}, Vec2{38, 28}, Vec2{28, 40}, Vec2{40, 46}, Vec2{22, 50}})
                c.fill(intersect(e, circle(p, 3.5f)), deco[index]);
            break;
        case 2:  // zigzag
            c.fill(intersect(e, polyline({{8, 34}, {16, 28}, {24, 34}, {32, 28}, {40, 34}, {48, 28}, {56, 34}}, 2.6f)),
                   deco[index]);
            break;
        default:  // two halves
            c.fill(intersect(e, rect(0, 34, 64, 64)), deco[index]);
            // A white band two pixels high, drawn last so that it covers the seam at y 34.
            c.fill(intersect(e, rect(0, 33, 64, 35)), ink::white);
            break;
    }
    // The gloss comes after the pattern so that it lies over the decoration too; a softness of 2
    // blurs its edge.
    c.fill(intersect(e, ellipse({25, 20}, 4, 6)), ink::white.withAlpha(0.55f), 2);
    out.save("board/bonus/egg_" + std::to_string(index), c);
}

// A spring flower from seed (0) to full bloom (5).
void flower(PictureSink& out, int stage) {
    Canvas c(64, 64);
    const Color leaf = hex(0x5FB04C), petal = hex(0xF7A8C8), heart = hex(0xF6C445);
    // The patch of soil goes first, so the seed or the stem stands in front of it.
    c.fill(ellipse({32, 58}, 14, 3.5f), hex(0x7E4E25, 0.5f), 2);
    if (stage == 0) {
        const Shape seed = ellipse({32, 52}, 6, 4.5f);
        c.fillOutlined(seed, ink::wood, ink::line, 2);
    } else {
        // The stem's tip rises 6 pixels per stage, from y 44 at stage 1 to y 20 at stage 5. Buds
        // and bloom are placed relative to it. In full bloom the outlined petals reach up to about
        // y 1, so a taller stem would cut them off at the canvas edge.
        const float top = 58 - 8 - stage * 6.0f;
        c.fillOutlined(capsule({32, 58}, {32, top}, 2), leaf, ink::line, 1.5f);
        if (stage >= 2) {
            // The two leaves mirror each other, both turned about the same point on the stem. They
            // stay at that height while the stem grows past them.
            c.fillOutlined(rotate(ellipse({24, 46}, 8, 3.5f), {32, 48}, -25), leaf, ink::line, 1.5f);
            c.fillOutlined(rotate(ellipse({40, 46}, 8, 3.5f), {32, 48}, 25), leaf, ink::line, 1.5f);
        }
        // The bud is still green at stage 3; at stage 4 it shows the petal colour, held by a green
        // wedge at its base.
        if (stage == 3) c.fillOutlined(ellipse({32, top - 2}, 4.5f, 6.5f), leaf, ink::line, 1.5f);
        if (stage == 4) {
            c.fillOutlined(ellipse({32, top - 3}, 6, 8), petal, ink::line, 1.5f);
            c.fill(polygon({{26, top}, {38, top}, {32, top + 6}}), leaf);
        }
        if (stage == 5) {
            const Vec2 o{32, top - 2};
            // Each petal starts above the centre and is turned about the flower's centre, not its
            // own, in steps of 60 degrees, so the six form a ring. Neighbours overlap, and the
            // heart is drawn afterwards to hide where their inner ends meet.
            for (int i = 0; i < 6; ++i) {
                const float a = i * 60.0f;
                c.fillOutlined(rotate(ellipse({o.x, o.y - 8}, 5, 7.5f), o, a), petal, ink::line, 1.5f);
            }
            c.fillOutlined(circle(o, 5.5f), heart, ink::line, 1.5f);
        }
    }
    out.save("board/bonus/flower_" + std::to_string(stage), c);
}

}  // namespace

void drawBonuses(PictureSink& out) {
    {
        Canvas c(64, 64);
        drawCoin(c, {32, 31}, 26);
        out.save("board/bonus/coin", c);
    }
    {
        Canvas c(64, 64);
        drawCoin(c, {32, 31}, 26, CoinKind::Chinese);
        out.save("board/bonus/coin_chinese", c);
    }
    {
        Canvas c(64, 64);
        drawCoin(c, {32, 31}, 26, CoinKind::Pirate);
        out.save("board/bonus/coin_pirate", c);
    }
    {
        // The Chinese ingot: a gold boat with a dome.
        Canvas c(64, 64);
        const Shape boat = grow(polygon({{6, 30}, {58, 30}, {48, 50}, {16, 50}}), 2);
        const Shape dome = ellipse({32, 28}, 13, 11);
        c.shadow(grow(unite(boat, dome), 2.5f), 0, 2, 3, ink::shadow);
        // The dome has to be painted before the boat, whose front then hides the dome's lower
        // half.
        c.fillOutlined(dome, lit(ink::gold, 16, 40), ink::line, 2.5f);
        c.fillOutlined(boat, lit(ink::goldDark, 30, 52, 0.25f), ink::line, 2.5f);
        c.fill(ellipse({32, 33}, 18, 3), shade(ink::goldDark, -0.2f));
        c.fill(ellipse({27, 23}, 4, 3), ink::white.withAlpha(0.6f), 2);
        out.save("board/bonus/ingot", c);
    }
    for (int i = 0; i < 4; ++i) egg(out, i);
    {
        Canvas c(64, 64);
        drawTimer(c, {32, 33}, 27);
        out.save("board/bonus/timer", c);
    }
    {
        Canvas c(64, 64);
        drawPencil(c, {12, 54}, {54, 12}, 13, ink::red, ink::gold);
        drawSparkle(c, {50, 48}, 7, ink::white);
        out.save("board/bonus/pencil", c);
    }
    {
        Canvas c(64, 64);
        drawSnowball(c, {32, 32}, 26);
        out.save("board/bonus/snowball", c);
    }
    {
        Canvas c(64, 64);
        drawFish(c, {31, 32}, 56, ink::orange, hex(0xFFE0B8));
        out.save("board/bonus/fish_swimming", c);
    }
    {
        // The fish curled up while it waits: its body bent round into a ring.
        Canvas c(64, 64);
        // The sweep from 215 to 495 degrees covers 280 and leaves an opening of 80; the end lies
        // past 360 so that the arc runs on through zero.
        const Shape body = arc({32, 32}, 17, 215, 495, 8);
        const Shape tail = grow(polygon({{20, 45}, {4, 38}, {8, 56}}), 1);
        c.shadow(grow(unite(body, tail), 2.5f), 0, 2, 3, ink::shadow);
        // Body and tail are filled as one union, so no outline is drawn where they join.
        c.fillOutlined(unite(body, tail), ink::orange, ink::line, 2.5f);
        // The pale stripe stops 15 degrees short of the body at both ends.
        c.fill(arc({32, 32}, 21, 230, 480, 2), hex(0xFFE0B8));
        c.fill(circle({19, 22}, 3.2f), ink::white);
        c.fill(circle({18.5f, 22}, 1.8f), ink::line);
        out.save("board/bonus/fish_circle", c);
    }
    {
        // The grade of a magic point: a white medal, tinted by its value.
        Canvas c(64, 64);
        // The ribbon lies behind the medal, whose disc reaches down to y 45 and covers the upper
        // ends of both strips.
        const Shape ribbon = unite(polygon({{22, 30}, {30, 34}, {22, 60}, {17, 52}}), polygon({{42, 30}, {34, 34}, {42, 60}, {47, 52}}));
        c.fillOutlined(ribbon, hex(0xDADADA), ink::line, 2);
        const Shape medal = circle({32, 26}, 19);
        c.shadow(grow(medal, 2.5f), 0, 2, 3, ink::shadow);
        c.fillOutlined(medal, lit(ink::white, 7, 45, 0.1f), ink::line, 2.5f);
        c.fill(grow(starShape({32, 26}, 11), 0), hex(0xC9C9C9));
        out.save("board/bonus/point", c);
    }
    {
        Canvas c(64, 64);
        drawStar(c, {32, 33}, 27, ink::gold);
        drawSparkle(c, {52, 12}, 6, ink::white);
        out.save("board/bonus/star", c);
    }
    {
        Canvas c(64, 96);
        // The trail is a wide soft glow with a narrower bright core over it. Both end at y 56,
        // inside the star's reach, so the star drawn next hides their lower end.
        c.fill(capsule({32, 8}, {32, 56}, 9), hex(0xFFF3B0, 0.75f), 8);
        c.fill(capsule({32, 14}, {32, 56}, 4), ink::white.withAlpha(0.8f), 4);
        drawStar(c, {32, 66}, 24, ink::gold);
        out.save("board/bonus/falling_star", c);
    }
    {
        Canvas c(96, 96);
        drawBubble(c, {48, 48}, 44);
        drawChest(c, 22, 26, 74, 70, {hex(0xB7793F), hex(0x7E4E25), ink::gold, ink::gold}, false);
        out.save("board/bonus/chest_floating", c);
    }
    {
        Canvas c(96, 96);
        drawBubble(c, {48, 48}, 44);
        drawStar(c, {48, 50}, 26, ink::gold);
        out.save("board/bonus/star_floating", c);
    }
    // Both ends of this range matter: flower draws the seed only for 0 and the open bloom only for
    // 5.
    for (int s = 0; s <= 5; ++s) flower(out, s);
}

}  // namespace pictures
