/*
 * Draws the round buttons used beside the board and hands each finished canvas to the sink under a
 * "board/tools/" name. toolButton paints the disc in its armed and unarmed state and then calls a
 * glyph function to draw on top, so a new tool needs just a glyph and a name. The inactive brush,
 * the plus and the hypothesis bulb differ in their discs or their glyphs and are painted directly
 * in drawBoardTools.
 */
#include <functional>
#include <string>

#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

namespace {

using Glyph = std::function<void(Canvas&)>;

// The round buttons beside the board. Armed ("on"): a gold disc with a glow
// and a bright ring. Not armed ("off"): a plain white disc. The glyph is the
// same, so the player sees which tool and whether it is armed.
void toolButton(PictureSink& out, const std::string& name, const Glyph& glyph) {
    for (bool on : {true, false}) {
        Canvas c(128, 128);
        const Vec2 o{64, 64};
        if (on) {
            // The glow goes down before the disc, whose radius of 51 covers its middle and leaves
            // the part out to 62 showing.
            c.fill(circle(o, 62), hex(0xFFE27A, 0.55f), 8);
            c.shadow(circle(o, 54), 0, 3, 5, ink::shadow);
            c.fillOutlined(circle(o, 51), radial({58, 50}, 60, hex(0xFFF2B8), hex(0xF2B632)), ink::line, 3.5f);
            c.fill(outline(circle(o, 46), 2), ink::white.withAlpha(0.8f));
        } else {
            c.shadow(circle(o, 54), 0, 3, 5, ink::shadow);
            c.fillOutlined(circle(o, 51), lit(hex(0xF7F4F1), 13, 115, 0.05f), ink::line, 3.5f);
        }
        glyph(c);
        out.save("board/tools/" + name + (on ? "_on" : "_off"), c);
    }
}

void brushGlyph(Canvas& c) {
    drawBrush(c, {34, 96}, {92, 36}, 20, ink::purple, ink::wood);
    drawSparkle(c, {94, 84}, 11, ink::white);
    drawSparkle(c, {40, 40}, 8, ink::white);
}

void madPencilGlyph(Canvas& c) {
    drawPencil(c, {32, 98}, {96, 32}, 20, ink::red, ink::gold);
    drawSparkle(c, {38, 42}, 9, ink::white);
    drawSparkle(c, {92, 90}, 7, ink::white);
}

void snowballGlyph(Canvas& c) { drawSnowball(c, {64, 66}, 30); }

void fishGlyph(Canvas& c) { drawFish(c, {62, 66}, 78, ink::orange, hex(0xFFE0B8)); }

void starGlyph(Canvas& c) {
    // Two translucent streaks trail off to the lower left; the star comes last so that it covers
    // their upper ends.
    c.fill(capsule({30, 98}, {56, 72}, 7), hex(0xFFF3B0, 0.8f), 5);
    c.fill(capsule({44, 102}, {64, 82}, 4), hex(0xFFF3B0, 0.7f), 4);
    drawStar(c, {72, 56}, 32, ink::gold);
}

// The parameter hides the lit() paint helper inside this function, so the glass is coloured with
// radial or solid instead.
void bulbGlyph(Canvas& c, bool lit) {
    const Shape glass = unite(circle({64, 54}, 24), polygon({{48, 66}, {80, 66}, {73, 84}, {55, 84}}));
    const Shape base = roundRect(54, 84, 74, 100, 4);
    if (lit)
        for (int i = 0; i < 8; ++i) {
            // One ray is drawn above the bulb, 30 to 36 pixels from the centre of the glass and
            // clear of its radius of 24, then turned about that centre in steps of 45 degrees.
            const float a = i * 45.0f;
            c.fill(rotate(capsule({64, 18}, {64, 24}, 2.5f), {64, 54}, a), ink::white);
        }
    // Glass and base share one shadow, cast before either is filled, so neither darkens the other.
    c.shadow(grow(unite(glass, base), 3), 0, 2, 4, ink::shadow);
    c.fillOutlined(glass, lit ? radial({58, 46}, 34, hex(0xFFFBD6), hex(0xFFD54A)) : solid(hex(0xE8E4E0)), ink::line, 3);
    c.fillOutlined(base, ink::silverDark, ink::line, 3);
    c.fill(rect(54, 89, 74, 91), ink::line);
    c.fill(rect(54, 94, 74, 96), ink::line);
    c.fill(polyline({{56, 66}, {60, 58}, {64, 66}, {68, 58}, {72, 66}}, 1.8f), lit ? ink::goldDark : ink::grey);
    c.fill(arc({64, 54}, 16, 200, 250, 3), ink::white.withAlpha(0.9f));
}

}  // namespace

void drawBoardTools(PictureSink& out) {
    toolButton(out, "brush", brushGlyph);
    toolButton(out, "madpencil", madPencilGlyph);
    toolButton(out, "snowball", snowballGlyph);
    toolButton(out, "fish", fishGlyph);
    toolButton(out, "star", starGlyph);
    {
        // The magic button while it cannot be used: greyed and faded.
        Canvas c(128, 128);
        c.fillOutlined(circle({64, 64}, 51), hex(0xDDD8D4), hex(0x9A918E), 3.5f);
        // The brush gets a canvas of its own so that the multiply leaves the disc on c alone. Its
        // ends and width repeat those of brushGlyph, which keeps both pictures lined up.
        Canvas g(128, 128);
        drawBrush(g, {34, 96}, {92, 36}, 20, hex(0xB0AAA6), hex(0xC2BCB8));
        g.multiply(Color(0.85f, 0.85f, 0.85f, 0.7f));
        c.draw(g, 0, 0);
        out.save("board/tools/inactive", c);
    }
    {
        Canvas c(64, 64);
        const Shape disc = circle({32, 32}, 26);
        c.shadow(disc, 0, 2, 3, ink::shadow);
        c.fillOutlined(disc, lit(ink::green, 6, 58), ink::line, 3);
        c.fill(unite(roundRect(28, 16, 36, 48, 3), roundRect(16, 28, 48, 36, 3)), ink::white);
        out.save("board/tools/plus", c);
    }
    // Painted apart from toolButton because the glyph itself changes with the state, and a Glyph
    // receives a canvas but no flag.
    for (bool on : {true, false}) {
        Canvas c(128, 128);
        const Vec2 o{64, 64};
        c.shadow(circle(o, 54), 0, 3, 5, ink::shadow);
        if (on) {
            c.fill(circle(o, 62), hex(0x7FC4FF, 0.5f), 8);
            c.fillOutlined(circle(o, 51), radial({58, 50}, 60, hex(0x7DB9F0), hex(0x2F6FB8)), ink::line, 3.5f);
        } else {
            c.fillOutlined(circle(o, 51), lit(hex(0xF7F4F1), 13, 115, 0.05f), ink::line, 3.5f);
        }
        bulbGlyph(c, on);
        // The explicit std::string is needed because two plain character pointers cannot be added.
        out.save(std::string("board/tools/hypothesis_") + (on ? "on" : "off"), c);
    }
}

}  // namespace pictures
