#include <string>

#include "DigitFont.h"
#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

namespace {

// A painted cell: white so the image colour paints it, the middle untouched
// so it is exactly the paint; a shade along its foot and a faint edge keep
// neighbouring cells of one colour apart.
void cell(Canvas& c) {
    const Shape face = roundRect(1, 1, 63, 63, 7);
    c.fill(face, ink::white);
    c.fill(intersect(face, rect(0, 50, 64, 64)), linear({0, 50}, {0, 63}, hex(0x000000, 0), hex(0x000000, 0.16f)));
    c.fill(outline(roundRect(1.5f, 1.5f, 62.5f, 62.5f, 7), 0.8f), hex(0x000000, 0.2f));
}

// An empty cell: a sunken socket of a muted sage that no palette colour comes
// near (each channel of it is over 40 away from every built-in palette
// colour), so an empty cell never reads as a painted one, even of white.
const Color emptyCell = hex(0xC4DAC2);

void block(PictureSink& out, const std::string& name, Color between) {
    // Five by five cells of 32 pixels, the sockets inset from the lines between them.
    Canvas c(160, 160);
    c.fill(rect(0, 0, 160, 160), between);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const float x = static_cast<float>(j * 32), y = static_cast<float>(i * 32);
            const Shape socket = roundRect(x + 1.5f, y + 1.5f, x + 30.5f, y + 30.5f, 4);
            c.fill(socket, emptyCell);
            // Lit from above: the socket's upper rim lies in shadow.
            c.fill(intersect(socket, rect(x, y, x + 32, y + 5)), linear({0, y + 1.5f}, {0, y + 5}, hex(0x000000, 0.14f), hex(0x000000, 0)));
        }
    c.fill(outline(rect(1, 1, 159, 159), 1.5f), hex(0x000000, 0.4f));
    out.save(name, c);
}

void colourBlindSymbol(PictureSink& out, int index) {
    Canvas c(64, 64);
    const Vec2 o{32, 32};
    Shape s;
    switch (index) {
        case 0: s = circle(o, 15); break;
        case 1: s = grow(regularPolygon({32, 35}, 18, 3), 1.5f); break;
        case 2: s = roundRect(17, 17, 47, 47, 2.5f); break;
        default: s = unite(rect(26, 13, 38, 51), rect(13, 26, 51, 38)); break;
    }
    c.shadow(grow(s, 3), 0, 1, 3, hex(0x000000, 0.3f));
    c.fillOutlined(s, hex(0x1E1E24), ink::white, 3);
    out.save("board/colorblind/symbol_" + std::to_string(index), c);
}

}  // namespace

void drawBoard(PictureSink& out) {
    {
        Canvas c(64, 64);
        cell(c);
        out.save("board/cell", c);
    }
    {
        // The first cell of a hypothesis: a dark ring with a white rim, which
        // shows on any colour and leaves the paint in the middle.
        Canvas c(64, 64);
        cell(c);
        c.fill(outline(circle({32, 32}, 15), 5.5f), ink::white);
        c.fill(outline(circle({32, 32}, 15), 3.5f), ink::line);
        out.save("board/cell_tag", c);
    }
    {
        Canvas c(64, 64);
        c.fill(roundRect(2, 2, 62, 62, 8), ink::white.withAlpha(0.35f));
        c.fill(outline(roundRect(4, 4, 60, 60, 7), 2.5f), ink::white);
        out.save("board/cell_highlight", c);
    }
    block(out, "board/block", hex(0xF4F1EC));
    // The painting grid tells the blocks apart by the colour between their cells.
    const Color gridColours[4] = {hex(0x9DB8DC), hex(0xE6C872), hex(0xE2A3B6), hex(0x9CCB8C)};
    for (int k = 0; k < 4; ++k) block(out, "board/block_grid_" + std::to_string(k), gridColours[k]);

    for (int n = 0; n <= 15; ++n) {
        Canvas c(64, 64);
        const Shape digits = DigitFont::number(n, {32, 32}, 44, 3);
        c.shadow(grow(digits, 2.5f), 0, 1.5f, 2.5f, ink::shadow);
        c.fillOutlined(digits, ink::white, ink::line, 2.5f);
        out.save("board/digits/digit_" + std::to_string(n), c);
    }
    {
        // The mark of a clue whose cells form one unbroken block: a box
        // around the digit.
        Canvas c(64, 64);
        const Shape frame = roundRect(3.5f, 3.5f, 60.5f, 60.5f, 13);
        c.fill(outline(frame, 3.5f), ink::line);
        c.fill(outline(frame, 1.6f), ink::white);
        out.save("board/group_mark", c);
    }
    {
        Canvas c(64, 64);
        const Shape slash = capsule({14, 50}, {50, 14}, 4.5f);
        c.fillOutlined(slash, ink::red, ink::white, 2.5f);
        out.save("board/clue_mistake", c);
    }
    {
        Canvas c(48, 48);
        const Shape disc = circle({24, 24}, 19);
        c.shadow(disc, 0, 1.5f, 3, ink::shadow);
        c.fillOutlined(disc, ink::red, ink::white, 2.5f);
        c.fill(unite(capsule({24, 13}, {24, 27}, 3.2f), circle({24, 35}, 3.4f)), ink::white);
        out.save("board/error_marker", c);
    }
    {
        Canvas c(64, 64);
        const Shape band = roundRect(3, 3, 61, 61, 12);
        c.fill(band, ink::red.withAlpha(0.18f));
        c.fill(outline(grow(band, -2.5f), 2.5f), ink::red);
        out.saveSliced("board/error_highlight", c, 20);
    }
    for (int i = 0; i < 4; ++i) colourBlindSymbol(out, i);

    {
        // The colour pencil: white lacquer, tinted with the pencil's colour.
        Canvas c(64, 128);
        const Shape body = rect(18, 42, 46, 104);
        const Shape wood = polygon({{18, 42}, {46, 42}, {34.5f, 12}, {29.5f, 12}});
        const Shape lead = polygon({{27.5f, 22}, {36.5f, 22}, {34.5f, 12}, {29.5f, 12}});
        const Shape cap = roundRect(18, 102, 46, 120, 4);
        const Shape all = grow(unite({body, wood, cap}), 0.5f);
        c.shadow(grow(all, 3), 0, 2, 4, ink::shadow);
        c.fill(grow(all, 3), ink::line);
        c.fill(body, linear({18, 0}, {46, 0}, hex(0xFFFFFF), hex(0xDADADA)));
        c.fill(rect(27, 42, 37, 104), ink::white);
        c.fill(wood, hex(0xE9DCC6));
        c.fill(lead, ink::white);
        c.fill(cap, hex(0xBDBDBD));
        c.fill(rect(18, 106, 46, 108), hex(0x8A8A8A));
        c.fill(rect(18, 112, 46, 114), hex(0x8A8A8A));
        out.save("board/pencil/brush", c);
    }
    {
        Canvas c(64, 64);
        const Shape tick = polyline({{15, 33}, {27, 45}, {49, 19}}, 5);
        c.shadow(grow(tick, 3), 0, 1.5f, 3, ink::shadow);
        c.fillOutlined(tick, ink::white, ink::line, 3);
        out.save("board/pencil/checkmark", c);
    }
    {
        Canvas c(96, 96);
        const Shape r = roundRect(3, 3, 93, 93, 22);
        c.fill(r, linear({0, 0}, {0, 96}, ink::white, hex(0xEDEDED)));
        c.fill(outline(grow(r, -1.5f), 1.5f), hex(0x000000, 0.25f));
        out.saveSliced("board/pencil/background", c, 26);
    }
    {
        // The eraser keeps its own colours: it must never look like a colour.
        Canvas c(64, 128);
        const Shape top = roundRect(16, 16, 48, 62, 7);
        const Shape sleeve = roundRect(14, 56, 50, 116, 5);
        c.shadow(grow(unite(top, sleeve), 3), 0, 2, 4, ink::shadow);
        c.fillOutlined(top, lit(hex(0xF48FB1), 16, 62), ink::line, 3);
        c.fillOutlined(sleeve, lit(hex(0x4F8FE0), 56, 116), ink::line, 3);
        c.fill(rect(14, 74, 50, 80), ink::white.withAlpha(0.85f));
        c.fill(rect(14, 92, 50, 98), ink::white.withAlpha(0.85f));
        c.fill(capsule({22, 24}, {22, 48}, 2.5f), ink::white.withAlpha(0.6f));
        out.save("board/pencil/eraser", c);
    }
    {
        Canvas c(48, 48);
        const Shape drop = unite(circle({24, 29}, 13), polygon({{12.5f, 25}, {35.5f, 25}, {24, 4}}));
        c.fill(drop, ink::white);
        out.save("board/paint_drop", c);
    }
}

}  // namespace pictures
