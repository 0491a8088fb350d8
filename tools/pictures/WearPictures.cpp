/*
 * Draws what a cat wears or sits in: hats, collars, glasses and boxes. Each function takes an item
 * name, makes a canvas of the size catPartSize gives for that part, and picks the drawing through
 * a chain of exact, case-sensitive comparisons. Positions are fixed numbers within that canvas,
 * such as the brim line of the hats, the eye centres of the glasses and the rim of the box, so
 * items of one kind can replace each other in place. A name with no drawing is reported on the
 * error stream and still yields a plain picture.
 */
#include "WearPictures.h"

#include <iostream>

#include "CatParts.h"
#include "Motifs.h"
#include "Style.h"

namespace pictures {

namespace {

constexpr float kLine = 3.5f;
// The brim of every hat lies on this line of its 160 x 140 picture, just
// over the top of the head.
constexpr float kBrim = 102;

// Canvas takes whole pixels, so any fraction in the part's size is dropped.
Canvas sized(CatPart part) {
    const Vec2 s = catPartSize(part);
    return Canvas(static_cast<int>(s.x), static_cast<int>(s.y));
}

// Reports and returns, leaving the caller to draw its plain version, so one unknown name does not
// stop the rest from being drawn.
void unknown(const char* kind, const std::string& name) {
    std::cerr << "no drawing for the " << kind << " \"" << name << "\": drawn plain\n";
}

}  // namespace

Canvas drawHat(const std::string& name) {
    Canvas c = sized(CatPart::Hat);
    if (name == "painter_classic") {
        // A folded paper painter's cap with paint spots.
        const Shape cap = grow(polygon({{30, kBrim}, {130, kBrim}, {96, 40}, {70, 46}}), 3);
        c.fillOutlined(cap, lit(hex(0xFAF6EC), 40, kBrim), ink::line, kLine);
        // Drawn after the cap to cover its foot, from 14 pixels above the brim line to 4 below it.
        // Several hats below close off their lower edge with a band in the same way.
        c.fillOutlined(roundRect(24, kBrim - 14, 136, kBrim + 4, 5), hex(0xEDE6D6), ink::line, kLine);
        c.fill(circle({72, 72}, 6), ink::blue);
        c.fill(circle({96, 82}, 5), ink::red);
        c.fill(circle({84, 58}, 4), ink::gold);
    } else if (name == "hat_top") {
        const Shape crown = roundRect(46, 22, 114, kBrim, 6);
        c.fillOutlined(crown, lit(hex(0x34313A), 22, kBrim), ink::line, kLine);
        c.fill(rect(46, kBrim - 26, 114, kBrim - 12), ink::red);
        // The brim comes after the crown and the red band, so its upper half hides the straight
        // foot of the crown.
        c.fillOutlined(ellipse({80, kBrim}, 66, 9), hex(0x2A2730), ink::line, kLine);
        c.fill(rect(54, 28, 60, kBrim - 30), ink::white.withAlpha(0.15f));
    } else if (name == "hat_crown") {
        // The points at (36, 44), (80, 34) and (124, 44) are the spikes that carry the gold balls
        // below, so the two lists must be moved together.
        const Shape crown = grow(polygon({{42, kBrim}, {118, kBrim}, {124, 44}, {101, 70}, {80, 34}, {59, 70}, {36, 44}}), 2);
        c.fillOutlined(crown, lit(ink::gold, 34, kBrim, 0.25f), ink::line, kLine);
        c.fill(rect(42, kBrim - 16, 118, kBrim - 12), ink::goldDark);
        c.fillOutlined(circle({80, kBrim - 26}, 7), ink::red, ink::line, 2);
        c.fillOutlined(circle({56, kBrim - 24}, 5), ink::blue, ink::line, 2);
        c.fillOutlined(circle({104, kBrim - 24}, 5), ink::green, ink::line, 2);
        for (Vec2 p : {Vec2{36, 44}, Vec2{80, 34}, Vec2{124, 44}}) c.fillOutlined(circle(p, 5), ink::gold, ink::line, 2);
    } else if (name == "hat_sakura") {
        // A wreath of cherry blossoms.
        c.fillOutlined(ellipse({80, kBrim - 6}, 60, 12), hex(0x7DA453), ink::line, kLine);
        for (int i = 0; i < 5; ++i) {
            // The blossoms stand at x = 36, 58, 80, 102 and 124, even about the middle at 80, and
            // every second one is raised by 8 pixels.
            const Vec2 p{36.0f + i * 22, kBrim - 14 - (i % 2) * 8.0f};
            c.fillOutlined(starShape(p, 16), lit(hex(0xF6A9C1), p.y - 10, p.y + 10), ink::line, 2);
            c.fill(circle(p, 3.5f), ink::gold);
        }
    } else if (name == "hat_lagoon") {
        // A sailor's cap with a blue band.
        c.fillOutlined(ellipse({80, kBrim - 22}, 50, 26), lit(ink::white, kBrim - 48, kBrim), ink::line, kLine);
        c.fillOutlined(roundRect(34, kBrim - 14, 126, kBrim + 4, 6), hex(0x1F6E8C), ink::line, kLine);
        c.fill(circle({80, kBrim - 46}, 6), hex(0x2BA3B4));
    } else if (name == "hat_beret") {
        const Shape beret = rotate(ellipse({80, kBrim - 16}, 66, 22), {80, kBrim - 16}, -6);
        // The stalk is drawn first, so the beret covers its lower end.
        c.fillOutlined(capsule({82, kBrim - 40}, {86, kBrim - 50}, 3), ink::line, ink::line, 1);
        c.fillOutlined(beret, lit(hex(0xC0392B), 60, kBrim), ink::line, kLine);
        c.fillOutlined(roundRect(36, kBrim - 8, 124, kBrim + 4, 6), hex(0x962D22), ink::line, kLine);
    } else if (name == "hat_wizard") {
        // The tip at (60, 4) lies left of the middle and the side comes back in at (70, 40), which
        // makes the cone look bent over.
        const Shape cone = grow(polygon({{36, kBrim}, {124, kBrim}, {92, 30}, {60, 4}, {70, 40}}), 2);
        c.fillOutlined(cone, lit(hex(0x3F51B5), 4, kBrim), ink::line, kLine);
        c.fillOutlined(ellipse({80, kBrim}, 70, 10), hex(0x303F9F), ink::line, kLine);
        c.fill(starShape({84, 64}, 9), ink::gold);
        c.fill(starShape({66, 84}, 6), ink::gold);
        // A crescent: the smaller disc taken away is shifted 3 right and 3 up, leaving the lower
        // left edge about 5 pixels thick.
        c.fill(subtract(circle({96, 88}, 7), circle({99, 85}, 6)), ink::gold);
    } else if (name == "hat_ColdWinter_bonnet") {
        // The ellipse is centred on the brim line and the rectangle cuts away its lower half,
        // leaving a dome from y 32 to 102.
        const Shape dome = intersect(ellipse({80, kBrim}, 56, 70), rect(0, 0, 160, kBrim));
        c.fillOutlined(dome, lit(hex(0xE53935), 32, kBrim), ink::line, kLine);
        // Cutting the stripes with the dome makes their ends follow its curved sides.
        c.fill(intersect(dome, unite(rect(0, 58, 160, 66), rect(0, 78, 160, 86))), ink::white);
        c.fillOutlined(roundRect(20, kBrim - 14, 140, kBrim + 6, 9), ink::white, ink::line, kLine);
        c.fillOutlined(circle({80, 28}, 15), ink::white, ink::line, kLine);
    } else if (name == "dunce_cap") {
        const Shape cone = grow(polygon({{48, kBrim}, {112, kBrim}, {80, 4}}), 2);
        c.fillOutlined(cone, lit(hex(0xFFF4C2), 4, kBrim), ink::line, kLine);
        c.fill(intersect(cone, unite(rect(0, 40, 160, 48), rect(0, 70, 160, 78))), hex(0xE9B949));
        c.fillOutlined(ellipse({80, kBrim}, 38, 6), hex(0xE9B949), ink::line, 2.5f);
    } else if (name == "hat_Pirate_tricorn") {
        const Shape hat = grow(polygon({{14, kBrim - 4}, {40, 52}, {80, 62}, {120, 52}, {146, kBrim - 4}, {80, kBrim + 4}}), 4);
        c.fillOutlined(hat, lit(hex(0x2B2530), 50, kBrim), ink::line, kLine);
        // A polygon closes itself, so the trim also runs straight along the foot at y 94, not just
        // over the top.
        c.fill(outline(polygon({{26, kBrim - 8}, {44, 62}, {80, 70}, {116, 62}, {134, kBrim - 8}}), 2), ink::gold);
        // The skull and bones.
        c.fill(capsule({68, 94}, {92, 76}, 2.5f), ink::white);
        c.fill(capsule({68, 76}, {92, 94}, 2.5f), ink::white);
        // The skull comes after the bones and hides the point near (80, 85) where they cross.
        c.fillOutlined(circle({80, 80}, 8), ink::white, hex(0x2B2530), 1.5f);
        c.fill(circle({77, 80}, 2), hex(0x2B2530));
        c.fill(circle({83, 80}, 2), hex(0x2B2530));
    } else if (name == "hat_jester") {
        // The left and right horns mirror each other about x = 80. They are drawn after the middle
        // one and overlap its sides, and the red band then covers the foot of all three.
        const Shape left = grow(polygon({{40, kBrim}, {80, kBrim}, {70, 50}, {18, 30}}), 2);
        const Shape right = grow(polygon({{80, kBrim}, {120, kBrim}, {142, 30}, {90, 50}}), 2);
        const Shape middle = grow(polygon({{60, kBrim}, {100, kBrim}, {80, 22}}), 2);
        c.fillOutlined(middle, lit(ink::gold, 22, kBrim), ink::line, kLine);
        c.fillOutlined(left, lit(ink::purple, 30, kBrim), ink::line, kLine);
        c.fillOutlined(right, lit(ink::green, 30, kBrim), ink::line, kLine);
        c.fillOutlined(roundRect(34, kBrim - 10, 126, kBrim + 4, 6), ink::red, ink::line, kLine);
        // The bells sit on the tips of the three polygons, so these points have to follow any
        // change there.
        for (Vec2 p : {Vec2{18, 30}, Vec2{142, 30}, Vec2{80, 22}}) c.fillOutlined(circle(p, 8), ink::gold, ink::line, 2.5f);
    } else {
        unknown("hat", name);
        // The plain hat is a half ellipse with a band, placed on the same brim line as the others.
        c.fillOutlined(intersect(ellipse({80, kBrim}, 50, 40), rect(0, 0, 160, kBrim)), lit(ink::blue, 60, kBrim), ink::line, kLine);
        c.fillOutlined(roundRect(30, kBrim - 8, 130, kBrim + 4, 6), shade(ink::blue, -0.3f), ink::line, kLine);
    }
    return c;
}

// The band belongs to a large circle centred above the picture: its middle lies at y = -150 + 178
// = 28 and, with a half width of 8, covers 20 to 36. Tags and bells are placed by hand to hang
// from that lower edge.
Canvas drawCollar(const std::string& name) {
    Canvas c = sized(CatPart::Collar);
    // A band curving under the chin, its middle at the picture's centre.
    const Shape band = arc({70, -150}, 178, 68, 112, 8);
    // The starting colour serves both collar_black and unknown names; the last test in the chain
    // reports the unknown ones. The pearls are given a transparent colour that is never painted,
    // as their branch returns first, but listing them keeps them from being reported.
    Color colour = hex(0x2B2B33);
    if (name == "collar_red") colour = hex(0xD63A3A);
    else if (name == "collar_bell") colour = hex(0x3D7DD8);
    else if (name == "collar_pearls") colour = hex(0x000000, 0);
    else if (name == "collar_sakura") colour = hex(0xE86A92);
    else if (name == "collar_lagoon") colour = hex(0x2BA3B4);
    else if (name != "collar_black") unknown("collar", name);
    if (name == "collar_pearls") {
        for (int i = -5; i <= 5; ++i) {
            // Eleven pearls from 70 to 110 degrees on the same circle as the band. Steps of 4
            // degrees at radius 178 are about 12.4 pixels, so pearls 12 wide nearly touch.
            const float a = (90 + i * 4.0f) * 3.14159265f / 180;
            const Vec2 p{70 + 178 * std::cos(a), -150 + 178 * std::sin(a)};
            c.fillOutlined(circle(p, 6), radial({p.x - 2, p.y - 2}, 8, ink::white, hex(0xE6DCEB)), ink::line, 1.8f);
        }
        return c;
    }
    c.fillOutlined(band, lit(colour, 20, 40, 0.2f), ink::line, 3);
    if (name == "collar_bell") {
        // The disc's top at y 35 just overlaps the band, and the rectangle squares off its lower
        // half into the mouth of the bell.
        const Shape bell = unite(circle({70, 44}, 9), rect(61, 44, 79, 50));
        c.fillOutlined(bell, lit(ink::gold, 35, 53), ink::line, 2.5f);
        c.fill(rect(60, 48, 80, 51), ink::goldDark);
        c.fill(circle({70, 53}, 2.5f), ink::line);
    } else if (name == "collar_red") {
        c.fillOutlined(circle({70, 42}, 7), lit(ink::gold, 35, 49), ink::line, 2.5f);
    } else {
        // Every remaining collar, unknown ones included, gets a plain ring: a band from radius 3
        // to 7 with an open middle.
        c.fillOutlined(outline(circle({70, 40}, 5), 2), ink::silver, ink::line, 1.5f);
    }
    return c;
}

Canvas drawGlasses(const std::string& name) {
    Canvas c = sized(CatPart::Glasses);
    // The eyes sit at (45, 30) and (115, 30) of this picture.
    if (name == "glasses_round") {
        const Shape frames = unite({outline(circle({45, 30}, 20), 3), outline(circle({115, 30}, 20), 3),
                                    arc({80, 34}, 16, 205, 335, 2.5f), capsule({25, 26}, {4, 20}, 2.5f),
                                    capsule({135, 26}, {156, 20}, 2.5f)});
        // The lenses go down before the frame and reach radius 18, just past the inner edge of the
        // rings at 17, so no gap shows between them.
        c.fill(circle({45, 30}, 18), hex(0xBFE3FF, 0.3f));
        c.fill(circle({115, 30}, 18), hex(0xBFE3FF, 0.3f));
        c.fill(frames, hex(0x2B2B33));
    } else if (name == "glasses_star") {
        for (float x : {45.0f, 115.0f}) {
            const Shape s = starShape({x, 31}, 27);
            c.fill(s, hex(0xFF8FC8, 0.35f));
            c.fill(outline(s, 3), hex(0xE0408A));
        }
        c.fill(arc({80, 36}, 12, 205, 335, 2.5f), hex(0xE0408A));
    } else if (name == "glasses_monocle") {
        // A monocle covers the right-hand eye alone.
        c.fill(circle({115, 30}, 19), hex(0xFFF3C4, 0.3f));
        // The wide dark ring is laid first and the narrow gold one along its middle, leaving 2
        // pixels of dark on both sides.
        c.fill(outline(circle({115, 30}, 20), 3.5f), ink::goldDark);
        c.fill(outline(circle({115, 30}, 20), 1.5f), ink::gold);
        c.fill(polyline({{115, 51}, {112, 56}, {104, 58}, {96, 59}}, 1.5f), ink::goldDark);
    } else if (name == "glasses_sakura") {
        for (float x : {45.0f, 115.0f}) {
            c.fill(circle({x, 30}, 18), hex(0xFFD1DF, 0.35f));
            c.fill(outline(circle({x, 30}, 20), 3), hex(0xC2456E));
        }
        c.fill(arc({80, 34}, 16, 205, 335, 2.5f), hex(0xC2456E));
    } else if (name != "empty") {
        unknown("glasses", name);
        // The plain glasses keep the lenses around the same eye centres, though their frames are
        // rectangular.
        c.fill(unite(outline(roundRect(26, 14, 64, 46, 8), 3), outline(roundRect(96, 14, 134, 46, 8), 3)), ink::line);
        c.fill(capsule({64, 28}, {96, 28}, 2.5f), ink::line);
    }
    // "empty" is the owned no-glasses item: nothing to draw.
    return c;
}

Canvas drawBox(const std::string& name) {
    Canvas c = sized(CatPart::Box);
    // The front of the box: its rim at y 60 of the picture (the paws rest
    // on it), its foot at 125; flaps open outward at the sides.
    const float rim = 60, foot = 125;
    const Shape front = roundRect(20, rim, 240, foot, 6);
    const Shape flapL = grow(polygon({{20, rim}, {58, rim}, {24, rim - 26}, {2, rim - 20}}), 1);
    // 130 is the middle of the front, which runs from 20 to 240. The left flap spans x 1 to 59, so
    // its mirror image spans 201 to 259.
    const Shape flapR = mirrorX(flapL, 130);
    // The starting colours are cardboard, used for paper_craft and for unknown names.
    Color body = hex(0xC9995E), dark = hex(0xA7763F);
    // The comma joins both assignments into one statement, so each if governs the pair; a
    // semicolon in its place would break the else chain.
    if (name == "box_wood") body = hex(0xB7793F), dark = hex(0x7E4E25);
    else if (name == "box_velvet") body = hex(0x7B3FA0), dark = hex(0x55266F);
    else if (name == "box_gold") body = hex(0xF2C14E), dark = hex(0xC98B1C);
    else if (name == "box_sakura") body = hex(0xF4B6C8), dark = hex(0xD0708F);
    else if (name == "box_lagoon") body = hex(0x7CC6CF), dark = hex(0x3E8E9A);
    else if (name != "paper_craft") unknown("box", name);
    c.shadow(grow(front, kLine), 0, 2, 4, ink::shadow);
    // The flaps come before the front, which then covers the line where they are hinged along the
    // rim.
    c.fillOutlined(flapL, lit(dark, rim - 26, rim), ink::line, kLine);
    c.fillOutlined(flapR, lit(dark, rim - 26, rim), ink::line, kLine);
    c.fillOutlined(front, lit(body, rim, foot, 0.12f), ink::line, kLine);
    if (name == "box_wood") {
        // Two seams at y 82 and 104 split the front into three boards of nearly equal height.
        for (float y : {rim + 22, rim + 44}) c.fill(rect(22, y - 1.5f, 238, y + 1.5f), ink::line.withAlpha(0.7f));
        for (Vec2 p : {Vec2{30, rim + 10}, Vec2{230, rim + 10}, Vec2{30, foot - 10}, Vec2{230, foot - 10}})
            c.fill(circle(p, 3), ink::line);
    } else if (name == "box_velvet") {
        c.fill(rect(20, rim + 4, 240, rim + 10), ink::gold);
        c.fill(rect(20, foot - 12, 240, foot - 6), ink::gold);
        c.fill(starShape({130, rim + 33}, 12), ink::gold);
    } else if (name == "box_sakura" || name == "box_lagoon") {
        // A ribbon round the box.
        c.fill(rect(118, rim, 142, foot), name == "box_sakura" ? hex(0xFFF1F5) : hex(0xF2B84B));
        // Crosses the upright ribbon, which runs down the middle from 118 to 142, in the same
        // colour so that they read as one.
        c.fill(rect(20, rim + 22, 240, rim + 34), name == "box_sakura" ? hex(0xFFF1F5) : hex(0xF2B84B));
    } else if (name == "box_gold") {
        c.fill(rect(20, rim + 26, 240, rim + 38), ink::goldDark);
        // Four sides with no rotation put the corners right, down, left and up, giving a diamond.
        // Each is centred on the dark band and reaches 9 pixels where the band reaches 6, so its
        // upper and lower corners stick out by 3.
        for (float x : {70.0f, 130.0f, 190.0f}) c.fillOutlined(regularPolygon({x, rim + 32}, 9, 4, 0), ink::red, ink::line, 2);
        c.fill(capsule({34, rim + 10}, {60, rim + 10}, 3), ink::white.withAlpha(0.6f));
    } else {
        // Cardboard: a strip of tape and a "this side up" arrow.
        c.fill(rect(110, rim, 150, foot), hex(0xE4C48E, 0.9f));
        // The shaft rises from y 104 to 80, where the two strokes of the head meet it; y grows
        // downward, so the smaller number is the tip.
        c.fill(polyline({{48, rim + 44}, {48, rim + 20}}, 2.5f), dark);
        c.fill(polyline({{40, rim + 28}, {48, rim + 20}, {56, rim + 28}}, 2.5f), dark);
    }
    return c;
}

}  // namespace pictures
