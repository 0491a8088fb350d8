/*
 * Draws the pieces of a cat: a CatLook goes in, and a canvas with one piece on it comes out.
 * catPartSize fixes the canvas that drawCatPart opens, and a helper paints in that canvas's own
 * pixels, y down, so sizes and coordinates have to change together. Eyes and mouth take no look
 * and have drawings of their own. CatComposer::place then uses catPartPosition, y up from the
 * layout's centre, to lay finished canvases over each other, later ones covering earlier ones.
 */
#include "CatParts.h"

#include "Style.h"

namespace pictures {

namespace {

using M = CatLook::Markings;

constexpr float kLine = 3.5f;

// The left ear's points serve for both: the right one is mirrored about x 38, half the 76-pixel
// canvas, so the tip at 17 goes to 59. The earring is placed in right-ear coordinates directly and
// isn't mirrored.
void earShape(Canvas& c, const CatLook& k, bool left) {
    Shape outer = grow(polygon({{8, 74}, {17, 8}, {72, 64}}), 3);
    Shape inner = polygon({{20, 64}, {23, 24}, {54, 58}});
    if (!left) {
        outer = mirrorX(outer, 38);
        inner = mirrorX(inner, 38);
    }
    const Color fur = k.markings == M::Points ? k.dark : k.fur;
    c.fillOutlined(outer, lit(fur, 8, 74, 0.1f), ink::line, kLine);
    c.fill(inner, k.innerEar);
    if (k.markings == M::Calico && !left) {
        // The pirate's gold earring.
        c.fill(outline(circle({24, 56}, 6), 2), ink::goldDark);
    }
}

// Layers go down in order: skull, markings, muzzle, whiskers, so the muzzle covers markings that
// reach it. Markings near the edge are intersected with the skull to keep them off the outline and
// the empty canvas; the Calico stroke and the Night crescent lie well inside and need no clipping.
void head(Canvas& c, const CatLook& k) {
    const Vec2 o{92, 78};
    const Shape skull = unite({ellipse(o, 82, 66), ellipse({44, 100}, 42, 36), ellipse({140, 100}, 42, 36)});
    c.fillOutlined(skull, lit(k.fur, 12, 146, 0.1f), ink::line, kLine);
    switch (k.markings) {
        case M::Tabby:
            for (float x : {78.0f, 92.0f, 106.0f}) c.fill(intersect(skull, capsule({x, 10}, {x, 32}, 4)), k.dark);
            c.fill(intersect(skull, unite(capsule({8, 84}, {28, 88}, 3.5f), capsule({10, 100}, {28, 98}, 3.5f))), k.dark);
            c.fill(intersect(skull, unite(capsule({176, 84}, {156, 88}, 3.5f), capsule({174, 100}, {156, 98}, 3.5f))), k.dark);
            break;
        case M::Points:
            // A softness of 18 instead of 1 makes the dark mask fade into the fur.
            c.fill(intersect(skull, ellipse({92, 100}, 56, 44)), k.dark.withAlpha(0.85f), 18);
            break;
        case M::Calico:
            c.fill(intersect(skull, ellipse({140, 60}, 48, 40)), k.dark);
            c.fill(intersect(skull, ellipse({40, 40}, 30, 26)), hex(0x2F2624));
            c.fill(capsule({28, 96}, {50, 112}, 2), ink::line.withAlpha(0.7f));
            break;
        case M::Night:
            c.fill(subtract(circle({92, 30}, 11), circle({98, 26}, 10)), ink::gold);
            break;
        case M::Plain:
            break;
    }
    c.fill(intersect(skull, ellipse({92, 114}, 40, 26)), k.muzzle);
    // Whiskers.
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = 92 + side * 40.0f, x1 = 92 + side * 84.0f;
        c.fill(capsule({x0, 108}, {x1, 102}, 1.3f), ink::line.withAlpha(0.65f));
        c.fill(capsule({x0, 116}, {x1, 118}, 1.3f), ink::line.withAlpha(0.65f));
    }
}

void body(Canvas& c, const CatLook& k) {
    const Color tailColour = k.markings == M::Points || k.markings == M::Calico ? k.dark : k.fur;
    // Drawn before the torso, which hides the stretch of the arc that passes behind it near x 162.
    const Shape tail = arc({196, 96}, 34, 100, 300, 10);
    c.fillOutlined(tail, tailColour, ink::line, kLine);
    if (k.markings == M::Tabby)
        for (float a : {150.0f, 200.0f, 250.0f})
            c.fill(intersect(tail, rotate(rect(190, 40, 260, 48), {196, 96}, a - 90)), k.dark);
    const Shape torso = unite(ellipse({120, 104}, 72, 58), ellipse({120, 56}, 54, 48));
    c.fillOutlined(torso, lit(k.fur, 10, 162, 0.1f), ink::line, kLine);
    // Flank stripes in pairs mirrored about x 120, so 48 answers to 192 and 70 to 170. The torso's
    // edge is near x 62 at y 70, and the intersection trims the outer ends there.
    if (k.markings == M::Tabby)
        for (float y : {70.0f, 92.0f, 114.0f}) {
            c.fill(intersect(torso, capsule({48, y + 6}, {70, y}, 4)), k.dark);
            c.fill(intersect(torso, capsule({192, y + 6}, {170, y}, 4)), k.dark);
        }
    if (k.markings == M::Calico) c.fill(intersect(torso, ellipse({80, 90}, 34, 30)), k.dark);
    c.fill(intersect(torso, ellipse({120, 108}, 38, 44)), k.muzzle);
}

// One drawing serves both paws, as it is symmetric about x 26, the middle of the 52-pixel canvas:
// the toe lines stand at 19 and 33.
void paw(Canvas& c, const CatLook& k) {
    const Color fur = k.markings == M::Points ? k.dark : k.fur;
    const Shape p = ellipse({26, 22}, 21, 15);
    c.fillOutlined(p, lit(fur, 7, 37, 0.1f), ink::line, kLine);
    c.fill(capsule({19, 28}, {19, 33}, 1.6f), ink::line);
    c.fill(capsule({33, 28}, {33, 33}, 1.6f), ink::line);
}

void nose(Canvas& c, const CatLook& k) {
    // Growing by 2.5 and the 2-pixel line take the triangle's 5..23 to 0.5..27.5, which just fits
    // the 28-pixel width.
    const Shape n = grow(polygon({{5, 5}, {23, 5}, {14, 16}}), 2.5f);
    c.fillOutlined(n, k.nose, ink::line, 2);
    c.fill(ellipse({11, 7}, 3, 1.8f), ink::white.withAlpha(0.5f), 1.5f);
}

}  // namespace

// Values are in the field order of CatLook: fur, dark, muzzle, innerEar, nose, markings. Names
// match exactly, capitals included, and an unknown one gets the grey look without a message.
CatLook catLook(const std::string& name) {
    const Color pink = hex(0xF4A7B9), rose = hex(0xE77F9A);
    if (name == "zarnikel_classic") return {hex(0x8FA3B8), hex(0x667A90), hex(0xF3F0EA), pink, rose, M::Tabby};
    if (name == "cat_black_night") return {hex(0x34344A), hex(0x22222F), hex(0x4A4A63), hex(0x8C6A9A), hex(0xB07A92), M::Night};
    if (name == "cat_snow") return {hex(0xF8F8FB), hex(0xDDE3EA), hex(0xFFFFFF), hex(0xF6C1CF), hex(0xF29BB0), M::Plain};
    if (name == "cat_ginger") return {hex(0xEE9A45), hex(0xC2661F), hex(0xFBE3C4), pink, rose, M::Tabby};
    if (name == "cat_siamese") return {hex(0xF2E6D0), hex(0x5A3E2E), hex(0xF7EEDF), hex(0xB98D74), hex(0x3E2A20), M::Points};
    if (name == "cat_sakura") return {hex(0xF7D4DF), hex(0xD98AA5), hex(0xFFF1F5), hex(0xF29BB0), hex(0xC2456E), M::Points};
    if (name == "cat_lagoon") return {hex(0x9FD3DA), hex(0x4E9DAA), hex(0xE8F7F8), hex(0xF3B7A6), hex(0x2B6F7E), M::Tabby};
    if (name == "cat_Pirate_captain") return {hex(0xE6C79C), hex(0xC0672C), hex(0xF7EBDA), pink, rose, M::Calico};
    return {hex(0xC9C4C0), hex(0xA9A39F), hex(0xE6E2DE), hex(0xE0D6D0), hex(0xA89E9A), M::Plain};
}

// Also the canvas size in drawCatPart; drawEye and drawMouth repeat theirs as plain numbers, which
// must stay equal to these.
Vec2 catPartSize(CatPart part) {
    switch (part) {
        case CatPart::Head: return {184, 156};
        case CatPart::EarL:
        case CatPart::EarR: return {76, 76};
        case CatPart::Nose: return {28, 22};
        case CatPart::Body: return {240, 164};
        case CatPart::PawL:
        case CatPart::PawR: return {52, 40};
        case CatPart::EyeL:
        case CatPart::EyeR: return {40, 44};
        case CatPart::Mouth: return {48, 24};
        case CatPart::Collar: return {140, 60};
        case CatPart::Glasses: return {160, 60};
        case CatPart::Hat: return {160, 140};
        case CatPart::Box: return {260, 130};
    }
    return {0, 0};
}

Vec2 catPartPosition(CatPart part) {
    switch (part) {
        case CatPart::Head: return {0, 35};
        case CatPart::EarL: return {-65, 105};
        case CatPart::EarR: return {65, 105};
        case CatPart::Nose: return {0, 20};
        case CatPart::Body: return {0, -55};
        case CatPart::PawL: return {-45, -90};
        case CatPart::PawR: return {45, -90};
        case CatPart::EyeL: return {-35, 45};
        case CatPart::EyeR: return {35, 45};
        case CatPart::Mouth: return {0, 0};
        case CatPart::Collar: return {0, -40};
        case CatPart::Glasses: return {0, 45};
        case CatPart::Hat: return {0, 130};
        case CatPart::Box: return {0, -115};
    }
    return {0, 0};
}

// Parts that don't depend on the look, such as eyes or a hat, come back as a canvas of the right
// size with nothing drawn on it.
Canvas drawCatPart(const CatLook& look, CatPart part) {
    const Vec2 size = catPartSize(part);
    Canvas c(static_cast<int>(size.x), static_cast<int>(size.y));
    switch (part) {
        case CatPart::Head: head(c, look); break;
        case CatPart::EarL: earShape(c, look, true); break;
        case CatPart::EarR: earShape(c, look, false); break;
        case CatPart::Nose: nose(c, look); break;
        case CatPart::Body: body(c, look); break;
        case CatPart::PawL:
        case CatPart::PawR: paw(c, look); break;
        default: break;
    }
    return c;
}

const std::map<std::string, CatPart>& catalogueParts() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::map<std::string, CatPart> parts{{"cat", CatPart::Head},   {"ear_l", CatPart::EarL},
                                                      {"ear_r", CatPart::EarR}, {"nose", CatPart::Nose},
                                                      {"body", CatPart::Body},  {"paw_l", CatPart::PawL},
                                                      {"paw_r", CatPart::PawR}};
    return parts;
}

Canvas drawEye(EyeKind kind, bool left) {
    Canvas c(40, 44);
    switch (kind) {
        case EyeKind::Open:
        case EyeKind::Angry: {
            const Shape white = ellipse({20, 24}, 14, 17);
            c.fillOutlined(white, ink::white, ink::line, 2.5f);
            // Shifts pupil and glint 2 pixels towards the nose, which is to the right of the left
            // eye.
            const float dx = left ? 2.0f : -2.0f;
            c.fill(intersect(white, ellipse({20 + dx, 26}, 8.5f, 11.5f)), hex(0x2A1E1C));
            c.fill(circle({17 + dx, 21}, 3.2f), ink::white);
            if (kind == EyeKind::Angry) {
                // A frowning lid across the top, sloping to the nose.
                Shape lid = polygon({{0, 0}, {40, 0}, {40, 14}, {0, 4}});
                if (!left) lid = mirrorX(lid, 20);
                // Cuts the eye away above the lid's edge, then the stroke covers the cut. In the
                // other order the erase would eat into the stroke.
                c.erase(intersect(lid, rect(0, 0, 40, 44)));
                c.fill(left ? capsule({4, 6}, {38, 15}, 2.8f) : capsule({36, 6}, {2, 15}, 2.8f), ink::line);
            }
            break;
        }
        case EyeKind::Closed:
            // Angles run clockwise from the right with y down, so 30 to 150 sags downward, while
            // Happy's 200 to 340 arches upward.
            c.fill(arc({20, 14}, 14, 30, 150, 2.8f), ink::line);
            break;
        case EyeKind::Happy:
            c.fill(arc({20, 30}, 13, 200, 340, 3), ink::line);
            break;
    }
    return c;
}

Canvas drawMouth(bool open) {
    Canvas c(48, 24);
    if (open) {
        const Shape m = ellipse({24, 12}, 12, 9);
        c.fillOutlined(m, hex(0x7A2630), ink::line, 2.5f);
        // The tongue's ellipse reaches y 25, past the mouth's bottom at 21, so it is clipped to
        // the mouth.
        c.fill(intersect(m, ellipse({24, 20}, 8, 5)), hex(0xF28C9B));
    } else {
        c.fill(arc({15, 5}, 9, 20, 160, 2.2f), ink::line);
        c.fill(arc({33, 5}, 9, 20, 160, 2.2f), ink::line);
    }
    return c;
}

// Turns the layout's centre-based, y-up place into the picture's top-left corner. The head, 184 x
// 156 at (0, 35), lands on a 320 canvas at x 160 + 0 - 92 = 68 and y 160 - 35 - 78 = 47.
void CatComposer::place(const Canvas& picture, CatPart part) {
    const Vec2 p = catPartPosition(part);
    const float half = canvas_.width() / 2.0f;
    canvas_.draw(picture, half + p.x - picture.width() / 2.0f, half - p.y - picture.height() / 2.0f);
}

}  // namespace pictures
