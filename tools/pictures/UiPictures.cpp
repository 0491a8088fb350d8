/*
 * Paints the interface pictures: buttons, panels, switches, gauges, badges, counters and the logo.
 * drawUi works through them one block at a time; each makes its own canvas, lays shapes on it from
 * back to front and hands it to the sink, so blocks share no state and can be moved freely.
 * Pictures passed to saveSliced carry a number that reaches at least to the end of their rounded
 * corners, and the two must be changed together. drawUi finishes by passing the same sink to
 * drawIcons.
 */
#include <string>

#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

// Declared outside the unnamed namespace below, where the name would be local to this file and the
// call at the end of drawUi could not link.
void drawIcons(PictureSink& out);

namespace {

void starRow(PictureSink& out, int filled) {
    Canvas c(192, 72);
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = 36, 96 and 156, which leaves 36 pixels at both ends of the 192
        // wide canvas. The middle star sits 8 pixels higher and is larger.
        const Vec2 o{36.0f + i * 60, i == 1 ? 32.0f : 40.0f};
        drawStar(c, o, i == 1 ? 30.0f : 26.0f, i < filled ? ink::gold : hex(0xD9D4CF));
    }
    out.save("ui/stars_" + std::to_string(filled), c);
}

}  // namespace

void drawUi(PictureSink& out) {
    {
        // The plain button: a white face over a grey lip, tinted by the
        // image colour (usually the theme's button colour).
        Canvas c(128, 128);
        c.shadow(roundRect(4, 6, 124, 124, 28), 0, 2, 5, ink::shadow);
        // The grey reaches down to 122 and the white face to 112, so 10 pixels of lip stay visible
        // at the foot. The corners end at 4 + 28 = 32, the number given to saveSliced.
        c.fill(roundRect(4, 4, 124, 122, 28), hex(0xBDBDBD));
        c.fill(roundRect(4, 4, 124, 112, 28), linear({0, 4}, {0, 112}, ink::white, hex(0xEFEFEF)));
        // The rim is inset by its own half width of 1.5, so its outer edge falls exactly on the
        // edge of the button at 4 and 122.
        c.fill(outline(roundRect(5.5f, 5.5f, 122.5f, 120.5f, 27), 1.5f), hex(0x000000, 0.28f));
        out.saveSliced("ui/button", c, 32);
    }
    {
        Canvas c(128, 128);
        c.shadow(circle({64, 66}, 58), 0, 2, 5, ink::shadow);
        // Two equal discs 6 pixels apart in height: the lower one shows as the lip beneath the
        // white one, whose top at 3 and foot at 119 are also the ends of the gradient.
        c.fill(circle({64, 67}, 58), hex(0xBDBDBD));
        c.fill(circle({64, 61}, 58), linear({0, 3}, {0, 119}, ink::white, hex(0xEFEFEF)));
        c.fill(outline(circle({64, 64}, 59), 1.5f), hex(0x000000, 0.28f));
        out.save("ui/button_round", c);
    }
    {
        Canvas c(128, 128);
        // The band runs 4 pixels to either side of the edge at 8, from 4 to 12, and the middle of
        // the canvas stays empty.
        c.fill(outline(roundRect(8, 8, 120, 120, 26), 4), ink::white);
        out.saveSliced("ui/button_outline", c, 34);
    }
    {
        // Popups: a paper panel with a dark edge.
        Canvas c(128, 128);
        const Shape p = roundRect(6, 6, 122, 122, 30);
        c.shadow(p, 0, 3, 8, hex(0x000000, 0.3f));
        // The panel is shrunk by the width of its line, while the shadow above keeps the full
        // shape.
        c.fillOutlined(grow(p, -4), ink::white, ink::line, 4);
        out.saveSliced("ui/panel", c, 40);
    }
    {
        Canvas c(128, 128);
        const Shape f = roundRect(4, 4, 124, 124, 18);
        // Both bands follow the same edge at 10. The dark one covers 4 to 16 and the white one
        // then 7 to 13, leaving 3 pixels of dark on each side; in the other order the white would
        // vanish.
        c.fill(outline(grow(f, -6), 6), ink::line);
        c.fill(outline(grow(f, -6), 3), ink::white);
        out.saveSliced("ui/frame", c, 24);
    }
    {
        Canvas c(128, 128);
        const Shape t = roundRect(4, 4, 124, 124, 20);
        c.fill(t, ink::white);
        // Shrinking by the half width first keeps the whole rim inside the tile, from 4 to 7.
        c.fill(outline(grow(t, -1.5f), 1.5f), hex(0x000000, 0.2f));
        out.saveSliced("ui/tile", c, 28);
    }
    {
        // A tappable tile: raised, with a lip, unlike the flat tile.
        Canvas c(128, 128);
        // The grey starts 4 pixels lower than the white and ends 10 pixels lower, so it shows as a
        // lip at the foot and not along the top.
        c.fill(roundRect(4, 8, 124, 124, 20), hex(0xBDBDBD));
        c.fill(roundRect(4, 4, 124, 114, 20), linear({0, 4}, {0, 114}, ink::white, hex(0xF2F2F2)));
        c.fill(outline(roundRect(5, 5, 123, 123, 19), 1.5f), hex(0x000000, 0.25f));
        out.saveSliced("ui/tile_clickable", c, 28);
    }
    {
        // The frame of a painting nobody has started: grey canvas, plain frame.
        Canvas c(128, 128);
        c.fill(rect(0, 0, 128, 128), hex(0xA39C96));
        c.fill(rect(10, 10, 118, 118), hex(0xEDE9E4));
        // Faint lines one pixel high, 18 apart: the first covers y 19 to 20 and the last 109 to
        // 110, inside the canvas area that ends at 118.
        for (int i = 0; i < 6; ++i)
            c.fill(rect(10, 10 + i * 18.0f + 9, 118, 10 + i * 18.0f + 10), hex(0x000000, 0.04f));
        c.fill(outline(rect(10, 10, 118, 118), 1), hex(0x000000, 0.3f));
        c.fill(outline(rect(1, 1, 127, 127), 1), hex(0x000000, 0.4f));
        out.saveSliced("ui/frame_empty", c, 12);
    }
    for (bool on : {true, false}) {
        Canvas c(128, 64);
        const Shape track = roundRect(6, 8, 122, 56, 24);
        c.fillOutlined(grow(track, -2.5f), on ? lit(ink::green, 8, 56) : lit(hex(0xC8C2BE), 8, 56), ink::line, 2.5f);
        // The two knob positions lie 30 pixels either side of the middle at 64. The tick or the
        // ring drawn below goes in the half the knob leaves free.
        const Vec2 knob{on ? 94.0f : 34.0f, 32};
        c.shadow(circle(knob, 20), 0, 2, 3, ink::shadow);
        c.fillOutlined(circle(knob, 18), ink::white, ink::line, 2.5f);
        if (on)
            c.fill(polyline({{24, 32}, {32, 40}, {46, 24}}, 3.5f), ink::white);
        else
            c.fill(outline(circle({94, 32}, 8), 2.5f), ink::white);
        out.save(std::string("ui/toggle_") + (on ? "on" : "off"), c);
    }
    for (bool on : {true, false}) {
        Canvas c(64, 64);
        const Shape box = roundRect(8, 8, 56, 56, 10);
        c.shadow(box, 0, 2, 3, ink::shadow);
        // The checkbox keeps the same outline in both states, so switching changes the fill and
        // the tick but not the size.
        c.fillOutlined(grow(box, -2.5f), on ? solid(ink::green) : solid(ink::white), ink::line, 2.5f);
        if (on) c.fill(polyline({{18, 33}, {28, 43}, {47, 21}}, 4.5f), ink::white);
        out.save(std::string("ui/checkbox_") + (on ? "on" : "off"), c);
    }
    {
        Canvas c(128, 32);
        c.fill(roundRect(4, 8, 124, 24, 8), hex(0x000000, 0.25f));
        out.saveSliced("ui/slider_track", c, 12);
    }
    {
        Canvas c(128, 32);
        // The same bar as the slider track, so that the fill lies exactly over it when both are
        // drawn at one size.
        c.fill(roundRect(4, 8, 124, 24, 8), ink::white);
        out.saveSliced("ui/slider_fill", c, 12);
    }
    {
        Canvas c(64, 64);
        c.shadow(circle({32, 32}, 22), 0, 2, 3, ink::shadow);
        c.fillOutlined(circle({32, 32}, 20), lit(ink::white, 12, 52, 0.06f), ink::line, 3);
        out.save("ui/slider_handle", c);
    }
    {
        Canvas c(128, 32);
        const Shape bar = roundRect(3, 3, 125, 29, 13);
        c.fill(bar, hex(0x000000, 0.3f));
        c.fill(outline(grow(bar, -1.5f), 1.5f), ink::line);
        out.saveSliced("ui/gauge_back", c, 16);
    }
    {
        Canvas c(128, 32);
        // The bar is inset 2 pixels further than the one in gauge_back, which lets the backing
        // show around it.
        const Shape bar = roundRect(5, 5, 123, 27, 11);
        c.fill(bar, linear({0, 5}, {0, 27}, ink::white, hex(0xDDDDDD)));
        // The highlight's round ends finish at 14 and begin again at 114, so they stay within the
        // outer 16 pixels along with the bar's own ends.
        c.fill(roundRect(12, 8, 116, 12, 2), ink::white.withAlpha(0.8f));
        out.saveSliced("ui/gauge_fill", c, 16);
    }
    {
        Canvas c(96, 96);
        drawStar(c, {48, 50}, 42, ink::gold);
        out.save("ui/star_full", c);
    }
    {
        Canvas c(96, 96);
        drawStar(c, {48, 50}, 42, hex(0xD9D4CF));
        out.save("ui/star_empty", c);
    }
    // Rows with one, two and three gold stars are written; there is no picture for zero.
    for (int n = 1; n <= 3; ++n) starRow(out, n);
    for (bool full : {true, false}) {
        Canvas c(64, 64);
        // At size 50 the lobes have radius 13.5 and the heart covers x 7.5 to 56.5 and y 13.5 to
        // 56, which leaves room for the outline.
        const Shape h = heart({32, 34}, 50);
        c.shadow(grow(h, 3), 0, 2, 3, ink::shadow);
        c.fillOutlined(h, full ? lit(ink::red, 10, 58) : solid(ink::white), ink::line, 3);
        if (full) c.fill(ellipse({22, 24}, 5, 4), ink::white.withAlpha(0.6f), 2);
        out.save(std::string("ui/heart_") + (full ? "full" : "empty"), c);
    }
    {
        Canvas c(32, 32);
        c.fillOutlined(circle({16, 16}, 11.5f), ink::red, ink::white, 2.5f);
        out.save("ui/dot_notification", c);
    }
    {
        Canvas c(128, 128);
        // The gradient turns fully transparent at 64, the radius of the disc, so the glow has no
        // visible rim.
        c.fill(circle({64, 64}, 64), radial({64, 64}, 64, ink::white, ink::white.withAlpha(0)));
        out.save("ui/glow", c);
    }
    {
        Canvas c(128, 128);
        c.fill(outline(circle({64, 64}, 48), 6), ink::white, 20);
        out.save("ui/rarity_glow", c);
    }
    {
        Canvas c(64, 64);
        c.fill(circle({32, 32}, 28), ink::white, 5);
        out.save("ui/spot", c);
    }
    {
        Canvas c(64, 64);
        // The shackle starts as a closed loop whose lower part reaches y 44. That part lies behind
        // the body, so the shadow can use the loop uncut.
        const Shape shackle = outline(roundRect(20, 8, 44, 40, 12), 4);
        const Shape body = roundRect(12, 28, 52, 58, 7);
        c.shadow(grow(unite(shackle, body), 2.5f), 0, 2, 3, ink::shadow);
        // Cut at y 30, two pixels below the top of the body, so that the body drawn next hides the
        // cut ends.
        c.fillOutlined(intersect(shackle, rect(0, 0, 64, 30)), ink::silver, ink::line, 2.5f);
        c.fillOutlined(body, lit(ink::gold, 28, 58), ink::line, 2.5f);
        c.fill(unite(circle({32, 40}, 4.5f), roundRect(30, 40, 34, 50, 1.5f)), ink::line);
        out.save("ui/lock", c);
    }
    {
        Canvas c(64, 64);
        const Shape disc = circle({32, 32}, 25);
        c.shadow(grow(disc, 2.5f), 0, 2, 3, ink::shadow);
        c.fillOutlined(disc, lit(ink::green, 7, 57), ink::white, 3);
        c.fill(polyline({{20, 33}, {29, 42}, {45, 22}}, 4.5f), ink::white);
        out.save("ui/selected", c);
    }
    {
        Canvas c(96, 96);
        const Shape disc = circle({48, 48}, 40);
        c.shadow(grow(disc, 3), 0, 2, 4, ink::shadow);
        c.fillOutlined(disc, lit(hex(0x9E8CB8), 8, 88), ink::line, 3);
        // The question mark is laid out in fractions of s, so changing s resizes the strokes and
        // the dot with it.
        const float s = 56;
        const float w = s * 0.09f;
        // The hook sweeps from the left over the top to 395, which is 35 degrees past the right.
        // Writing 35 would put the end before the start and leave nothing but the two round ends.
        c.fill(unite({arc({48, 44 - s * 0.22f}, s * 0.2f, 180, 395, w),
                      capsule({48 + s * 0.15f, 44 - s * 0.09f}, {48, 44 + s * 0.04f}, w),
                      capsule({48, 44 + s * 0.04f}, {48, 44 + s * 0.14f}, w), circle({48, 44 + s * 0.36f}, w * 1.2f)}),
               ink::white);
        out.save("ui/unknown", c);
    }
    {
        Canvas c(96, 96);
        // The tip is at the left. Growing the polygon in the fill below rounds its outward
        // corners.
        const Shape a = polygon({{10, 48}, {46, 16}, {46, 34}, {86, 34}, {86, 62}, {46, 62}, {46, 80}});
        c.shadow(grow(a, 3), 0, 2, 4, ink::shadow);
        c.fillOutlined(grow(a, 2), lit(ink::orange, 16, 80), ink::line, 3);
        out.save("ui/arrow", c);
    }

    // Counters of the header and prices.
    {
        Canvas c(64, 64);
        drawCoin(c, {32, 31}, 26);
        out.save("ui/currency/coin", c);
    }
    {
        Canvas c(64, 64);
        drawBrush(c, {10, 54}, {54, 12}, 13, ink::purple, ink::wood);
        drawSparkle(c, {50, 48}, 7, ink::white);
        out.save("ui/currency/brush", c);
    }
    {
        Canvas c(64, 64);
        drawTicket(c, {32, 32}, 52, 32, -15, hex(0xF2B632));
        out.save("ui/currency/ticket", c);
    }
    {
        // Experience is counted in sardines.
        Canvas c(64, 64);
        drawFish(c, {31, 32}, 56, hex(0x9DB4C8), hex(0xE3ECF3));
        out.save("ui/currency/sardine", c);
    }
    {
        Canvas c(64, 64);
        drawChest(c, 6, 10, 58, 56, {hex(0xB7793F), hex(0x7E4E25), ink::gold, ink::gold}, false);
        out.save("ui/currency/chest", c);
    }
    {
        // The title logo: the painter cat.
        Canvas c(256, 256);
        c.fill(circle({128, 132}, 118), radial({128, 120}, 120, hex(0xFFE9C7), hex(0xF4B977)));
        c.fill(outline(circle({128, 132}, 116), 4), ink::line);
        const Color fur = hex(0x8FA3B8);
        // The ears reach down to y 128 and are drawn before the head, which starts at 84 and
        // covers their lower edges. The pink insides must come before the head as well.
        const Shape ears = unite(polygon({{50, 128}, {48, 40}, {106, 86}}), polygon({{206, 128}, {208, 40}, {150, 86}}));
        c.fillOutlined(ears, fur, ink::line, 5);
        c.fill(polygon({{62, 110}, {60, 62}, {92, 88}}), ink::pink);
        c.fill(polygon({{194, 110}, {196, 62}, {164, 88}}), ink::pink);
        const Shape head = ellipse({128, 150}, 84, 66);
        c.fillOutlined(head, lit(fur, 84, 216, 0.12f), ink::line, 5);
        c.fill(ellipse({128, 178}, 44, 30), hex(0xF3F0EA));
        // The eyes lie 32 pixels either side of the middle. Both highlights shift to the right and
        // are not mirrored, so the light seems to come from one side.
        for (float x : {96.0f, 160.0f}) {
            c.fill(ellipse({x, 146}, 13, 16), ink::line);
            c.fill(circle({x + 4, 140}, 5), ink::white);
        }
        c.fill(polygon({{118, 166}, {138, 166}, {128, 178}}), hex(0xE77F9A));
        // Angles 20 to 160 trace the lower part of each circle. The two strokes meet at about x
        // 128, under the nose.
        c.fill(arc({118, 180}, 10, 20, 160, 2.5f), ink::line);
        c.fill(arc({138, 180}, 10, 20, 160, 2.5f), ink::line);
        // A beret with a paint brush.
        const Shape beret = unite(ellipse({128, 86}, 50, 18), circle({128, 66}, 6));
        // Cap and stalk are united first and turned together about the centre of the cap; the
        // negative angle tips it anticlockwise.
        c.fillOutlined(rotate(beret, {128, 86}, -8), lit(ink::red, 62, 104), ink::line, 5);
        drawBrush(c, {186, 236}, {236, 166}, 22, ink::blue, ink::wood);
        out.save("ui/logo", c);
    }
    drawIcons(out);
}

}  // namespace pictures
