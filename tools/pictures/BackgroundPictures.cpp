#include "Pictures.h"
#include "Style.h"

namespace pictures {

namespace {

Shape pawPrint(Vec2 o, float s) {
    return unite({ellipse({o.x, o.y + s * 0.25f}, s * 0.34f, s * 0.28f), ellipse({o.x - s * 0.38f, o.y - s * 0.12f}, s * 0.13f, s * 0.17f),
                  ellipse({o.x - s * 0.14f, o.y - s * 0.36f}, s * 0.13f, s * 0.17f), ellipse({o.x + s * 0.14f, o.y - s * 0.36f}, s * 0.13f, s * 0.17f),
                  ellipse({o.x + s * 0.38f, o.y - s * 0.12f}, s * 0.13f, s * 0.17f)});
}

// Paw prints placed so that the tile repeats without a seam.
void pawTile(Canvas& c, Color colour) {
    const Vec2 at[] = {{32, 36}, {96, 100}, {100, 30}, {30, 98}};
    const float turn[] = {-20, 15, 30, -35};
    for (int i = 0; i < 4; ++i) c.fill(rotate(pawPrint(at[i], 22), at[i], turn[i]), colour);
}

}  // namespace

void drawBackgrounds(PictureSink& out) {
    {
        // The launch screen: warm light from the top.
        Canvas c(32, 256);
        c.fill(rect(0, 0, 32, 256), linear({0, 0}, {0, 256}, hex(0xFFE3B8), hex(0xF08A4B)));
        out.save("backgrounds/launch", c);
    }
    {
        Canvas c(32, 256);
        c.fill(rect(0, 0, 32, 256), linear({0, 0}, {0, 256}, hex(0xFFF8F0), hex(0xF6E3D0)));
        out.save("backgrounds/title", c);
    }
    {
        Canvas c(32, 256);
        c.fill(rect(0, 0, 32, 256), linear({0, 0}, {0, 256}, hex(0x3B2468), hex(0x8E5BC8)));
        out.save("backgrounds/madness", c);
    }
    {
        Canvas c(128, 128);
        c.fill(rect(0, 0, 128, 128), hex(0xFFF8F0));
        pawTile(c, hex(0xF1DFCB));
        out.save("backgrounds/title_tile", c);
    }
    {
        // White prints over transparent: laid over any colour, tinted or not.
        Canvas c(128, 128);
        pawTile(c, ink::white.withAlpha(0.16f));
        out.save("backgrounds/paws_overlay", c);
    }
    {
        // Tinted with the selected colour behind the board: fades upward.
        Canvas c(32, 128);
        c.fill(rect(0, 0, 32, 128), linear({0, 0}, {0, 128}, ink::white.withAlpha(0), ink::white));
        out.save("backgrounds/fade_bottom", c);
    }
    {
        Canvas c(32, 128);
        c.fill(rect(0, 0, 32, 128), linear({0, 0}, {0, 128}, ink::white, ink::white.withAlpha(0)));
        out.save("backgrounds/fade_top", c);
    }
}

}  // namespace pictures
