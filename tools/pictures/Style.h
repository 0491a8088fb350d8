#pragma once

#include "Canvas.h"

namespace pictures {

// The few colours every picture shares, so the set reads as one game.
namespace ink {
inline const Color line = hex(0x3D2C2E);       // outlines and dark details
inline const Color soft = hex(0x6E5A5C);       // secondary details
inline const Color white = hex(0xFFFFFF);
inline const Color paper = hex(0xFFF8F0);
inline const Color grey = hex(0xB8B2AE);
inline const Color lightGrey = hex(0xE4E0DC);
inline const Color gold = hex(0xF6C445);
inline const Color goldDark = hex(0xC98B1C);
inline const Color silver = hex(0xCFD6DE);
inline const Color silverDark = hex(0x8C97A3);
inline const Color red = hex(0xE5484D);
inline const Color green = hex(0x5FB04C);
inline const Color blue = hex(0x4A90D9);
inline const Color orange = hex(0xE08E45);
inline const Color purple = hex(0x8E5BC8);
inline const Color pink = hex(0xF4A7B9);
inline const Color wood = hex(0xB7793F);
inline const Color woodDark = hex(0x7E4E25);
inline const Color shadow = hex(0x000000, 0.22f);
}  // namespace ink

// A white glyph with a dark outline and a soft drop shadow: readable on light
// and dark backgrounds, and tintable through the image colour (the tint
// colours the white, the outline stays dark).
inline void glyph(Canvas& c, const Shape& shape, float line = 3) {
    c.shadow(grow(shape, line), 0, line * 0.8f, line * 1.5f, ink::shadow);
    c.fillOutlined(shape, ink::white, ink::line, line);
}

// A shape in its own colour with the dark outline and a shadow.
inline void part(Canvas& c, const Shape& shape, const Paint& paint, float line = 3) {
    c.shadow(grow(shape, line), 0, line * 0.8f, line * 1.5f, ink::shadow);
    c.fillOutlined(shape, paint, ink::line, line);
}
inline void part(Canvas& c, const Shape& shape, Color color, float line = 3) { part(c, shape, solid(color), line); }

// Top-lit fill of a colour: lighter at the top of the box, darker at its foot.
inline Paint lit(Color base, float y0, float y1, float amount = 0.18f) {
    return linear({0, y0}, {0, y1}, shade(base, amount), shade(base, -amount));
}

}  // namespace pictures
