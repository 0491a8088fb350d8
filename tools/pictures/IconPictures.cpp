/*
 * Draws the white interface icons, one 96 x 96 canvas each, and saves them under ui/icons/. A
 * table pairs every name with a function that builds the white glyph and, for some, a second one
 * that paints marks over it. The loop at the end runs the table in order: glyph first, then marks,
 * then save. Coordinates are written directly in canvas pixels with y pointing down, so 48, 48 is
 * the middle and a change of canvas size would mean redrawing the table. Nothing is shared between
 * icons except the sink.
 */
#include <functional>
#include <string>
#include <vector>

#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"

namespace pictures {

// Pictures.h does not list this function, so a caller that declares it itself must repeat this
// exact signature. A mismatch shows up when linking, not when compiling.
void drawIcons(PictureSink& out);

namespace {

// Passed to glyph() for every icon, so a change here alters the whole set at once.
constexpr float kLine = 3.5f;

// An entry may stop after the glyph: the default leaves details as an empty function, which
// drawIcons tests before calling it.
struct Icon {
    std::string name;
    std::function<Shape()> shape;                 // the white glyph
    std::function<void(Canvas&)> details = {};    // dark marks drawn on it
};

// The shaft stops at x = 70, short of the head's corner at 74, so the corner of the head forms the
// tip. Only the height varies; "back" is this arrow mirrored about x = 48, which moves the corner
// from 74 to 22.
Shape arrowRight(float y) {
    return unite(capsule({20, y}, {70, y}, 7.5f), polyline({{52, y - 22}, {74, y}, {52, y + 22}}, 7.5f));
}

// r is the half-extent of each arm along x and y, not its length: a cross at 48 with r = 22 runs
// from 26 to 70 both ways before stroke width is added.
Shape cross(Vec2 o, float r, float w) {
    return unite(capsule({o.x - r, o.y - r}, {o.x + r, o.y + r}, w), capsule({o.x + r, o.y - r}, {o.x - r, o.y + r}, w));
}

// Box and cone overlap between x = 28 and 32, so they fuse into one silhouette. The cone ends at x
// = 50, which leaves the right side free for the sound waves or the small cross.
Shape speaker() {
    return unite(roundRect(14, 36, 32, 60, 3), polygon({{28, 38}, {50, 20}, {50, 76}, {28, 58}}));
}

Shape note() {
    return unite({rotate(ellipse({30, 70}, 11, 8), {30, 70}, -20), rotate(ellipse({66, 62}, 11, 8), {66, 62}, -20),
                  rect(36, 24, 43, 70), rect(72, 16, 79, 62), polygon({{36, 22}, {79, 12}, {79, 26}, {36, 36}})});
}

// o is a reference point inside the mark, not its middle: the hook's centre lies 0.22 s above it
// and the dot 0.36 s below. With o.y = 44 and s = 76 those are about y = 27.3 and y = 71.4.
Shape question(Vec2 o, float s) {
    // A question mark drawn with strokes: s is its height.
    const float w = s * 0.09f;
    // Angles grow clockwise on screen from the right, and 395 means 35 degrees past a full turn,
    // so the hook runs from the left over the top. It ends near 0.16 s right and 0.10 s above o,
    // where the first slanting stroke takes over.
    return unite({arc({o.x, o.y - s * 0.22f}, s * 0.2f, 180, 395, w),
                  capsule({o.x + s * 0.15f, o.y - s * 0.09f}, {o.x, o.y + s * 0.04f}, w), capsule({o.x, o.y + s * 0.04f}, {o.x, o.y + s * 0.14f}, w),
                  circle({o.x, o.y + s * 0.36f}, w * 1.2f)});
}

// The teeth start at half the radius, well inside the 0.78 r disc, so turning them leaves no gap
// at their roots. For r = 38 the disc reaches 29.6, the teeth 38 and the hole 12.2.
Shape gear(Vec2 o, float r) {
    std::vector<Shape> teeth{circle(o, r * 0.78f)};
    // Eight teeth at 45 degree steps close the circle evenly; another count needs a step of 360
    // divided by it.
    for (int i = 0; i < 8; ++i)
        teeth.push_back(rotate(roundRect(o.x - r * 0.16f, o.y - r, o.x + r * 0.16f, o.y - r * 0.5f, r * 0.05f), o, i * 45.0f));
    // The hole is cut after the union, so no part can fill it in again.
    return subtract(unite(teeth), circle(o, r * 0.32f));
}

// Names become file names and must stay unique, because the sink refuses a path it has already
// saved and counts a failure. Shapes are built only when an entry's function is called.
std::vector<Icon> icons() {
    return {
        {"back", [] { return mirrorX(arrowRight(48), 48); }},
        {"next", [] { return arrowRight(48); }},
        {"close", [] { return cross({48, 48}, 22, 8); }},
        {"ok", [] { return polyline({{18, 50}, {38, 70}, {78, 26}}, 8.5f); }},
        {"cancel", [] { return unite(outline(circle({48, 48}, 28), 6.5f), capsule({29, 67}, {67, 29}, 6.5f)); }},
        {"home",
         [] {
             // The door is subtracted from roof and walls together. The roof's base at y = 48 dips
             // 4 pixels below the top of the walls, which fuses the two.
             return subtract(unite(polygon({{10, 48}, {48, 12}, {86, 48}}), rect(20, 44, 76, 84)), roundRect(40, 58, 56, 84, 3));
         }},
        {"settings", [] { return gear({48, 48}, 38); }},
        {"play", [] { return grow(polygon({{32, 20}, {76, 48}, {32, 76}}), 4); }},
        {"pause", [] { return unite(roundRect(24, 18, 42, 78, 5), roundRect(54, 18, 72, 78, 5)); }},
        {"restart",
         [] { return unite(arc({48, 50}, 28, 300, 590, 7), grow(polygon({{58, 12}, {78, 28}, {56, 38}}), 2)); }},
        {"undo",
         [] { return unite(arc({52, 54}, 24, 200, 450, 7), grow(polygon({{14, 40}, {38, 30}, {36, 56}}), 2)); }},
        {"sound_on", [] { return unite({speaker(), arc({50, 48}, 16, -50, 50, 4.5f), arc({50, 48}, 30, -50, 50, 4.5f)}); }},
        {"sound_off", [] { return unite(speaker(), cross({72, 48}, 10, 4.5f)); }},
        {"music_on", [] { return note(); }},
        {"music_off", [] { return subtract(note(), capsule({14, 14}, {84, 84}, 8)); },
         [](Canvas& c) { c.fillOutlined(capsule({16, 16}, {82, 82}, 4), ink::red, ink::line, 2.5f); }},
        {"share",
         [] {
             // The links run from centre to centre; their ends vanish inside the three discs.
             return unite({circle({68, 22}, 12), circle({26, 48}, 12), circle({68, 74}, 12), capsule({68, 22}, {26, 48}, 4),
                           capsule({26, 48}, {68, 74}, 4)});
         }},
        {"info", [] { return circle({48, 48}, 34); },
         [](Canvas& c) { c.fill(unite(circle({48, 30}, 5.5f), roundRect(43, 42, 53, 72, 3)), ink::line); }},
        {"plus", [] { return unite(roundRect(40, 14, 56, 82, 5), roundRect(14, 40, 82, 56, 5)); }},
        {"minus", [] { return roundRect(14, 40, 82, 56, 5); }},
        {"shop", [] { return unite(roundRect(16, 34, 80, 84, 8), outline(roundRect(32, 14, 64, 48, 14), 4)); },
         [](Canvas& c) { c.fill(circle({48, 58}, 6), ink::line); }},
        {"gallery", [] { return roundRect(12, 18, 84, 78, 6); },
         [](Canvas& c) {
             // The frame comes first, then the hills, then the sun, so the sun stays in front
             // where it comes close to the slope.
             c.fill(outline(roundRect(18, 24, 78, 72, 3), 1.5f), ink::line);
             c.fill(polygon({{22, 68}, {42, 42}, {56, 60}, {64, 50}, {76, 68}}), ink::green);
             c.fill(circle({64, 36}, 6), ink::gold);
         }},
        {"trophy",
         [] {
             return unite({polygon({{26, 14}, {70, 14}, {66, 44}, {58, 54}, {38, 54}, {30, 44}}), ellipse({48, 38}, 22, 16),
                           outline(circle({26, 30}, 10), 3.5f), outline(circle({70, 30}, 10), 3.5f), rect(42, 50, 54, 68),
                           roundRect(28, 66, 68, 82, 3)});
         },
         [](Canvas& c) { c.fill(starShape({48, 32}, 9), ink::gold); }},
        {"stats", [] { return unite({roundRect(14, 52, 32, 82, 3), roundRect(39, 20, 57, 82, 3), roundRect(64, 38, 82, 82, 3)}); }},
        {"leaderboard", [] { return unite({rect(10, 50, 34, 82), rect(36, 36, 60, 82), rect(62, 58, 86, 82)}); },
         [](Canvas& c) {
             // The star sits above the middle step, whose top is y = 36, and the bar below it
             // marks first place.
             c.fill(starShape({48, 20}, 10), ink::gold);
             c.fill(rect(46, 50, 50, 68), ink::line);
         }},
        {"mail", [] { return roundRect(12, 22, 84, 74, 6); },
         [](Canvas& c) { c.fill(polyline({{16, 27}, {48, 52}, {80, 27}}, 2.5f), ink::line); }},
        {"user", [] { return unite(circle({48, 32}, 16), intersect(ellipse({48, 82}, 32, 30), rect(0, 0, 96, 82))); }},
        {"news",
         [] {
             return unite({polygon({{24, 66}, {28, 40}, {36, 24}, {48, 18}, {60, 24}, {68, 40}, {72, 66}}), roundRect(16, 62, 80, 72, 4),
                           circle({48, 78}, 7), circle({48, 16}, 4)});
         }},
        {"story", [] { return unite(polygon({{10, 24}, {46, 30}, {46, 80}, {10, 74}}), polygon({{86, 24}, {50, 30}, {50, 80}, {86, 74}})); },
         [](Canvas& c) {
             for (int i = 0; i < 3; ++i) {
                 c.fill(capsule({18, 40.0f + i * 10}, {38, 43.0f + i * 10}, 1.5f), ink::soft);
                 c.fill(capsule({58, 43.0f + i * 10}, {78, 40.0f + i * 10}, 1.5f), ink::soft);
             }
         }},
        {"madness", [] { return rotate(roundRect(20, 20, 76, 76, 12), {48, 48}, 12); },
         [](Canvas& c) {
             for (Vec2 p : {Vec2{34, 34}, Vec2{62, 34}, Vec2{48, 48}, Vec2{34, 62}, Vec2{62, 62}})
                 c.fill(circle(p, 5), ink::line);
         }},
        {"question", [] { return question({48, 44}, 76); }},
        {"camera", [] { return unite(roundRect(10, 30, 86, 80, 8), roundRect(32, 20, 60, 36, 4)); },
         [](Canvas& c) {
             c.fill(outline(circle({48, 55}, 15), 3), ink::line);
             c.fill(circle({48, 55}, 6), ink::soft);
             c.fill(circle({74, 40}, 3.5f), ink::red);
         }},
        {"palette",
         [] { return subtract(ellipse({48, 50}, 38, 32), unite(circle({62, 64}, 7), ellipse({74, 78}, 14, 10))); },
         [](Canvas& c) {
             const Color dots[4] = {ink::red, ink::gold, ink::green, ink::blue};
             const Vec2 at[4] = {{28, 44}, {40, 30}, {58, 30}, {70, 44}};
             for (int i = 0; i < 4; ++i) c.fillOutlined(circle(at[i], 6.5f), dots[i], ink::line, 1.5f);
         }},
        {"cat",
         [] {
             return unite({ellipse({48, 56}, 32, 26), polygon({{18, 48}, {22, 14}, {42, 34}}), polygon({{78, 48}, {74, 14}, {54, 34}})});
         },
         [](Canvas& c) {
             c.fill(ellipse({36, 54}, 4, 5.5f), ink::line);
             c.fill(ellipse({60, 54}, 4, 5.5f), ink::line);
             c.fill(polygon({{44, 64}, {52, 64}, {48, 69}}), ink::pink);
         }},
        {"battery", [] { return unite(roundRect(12, 30, 78, 66, 6), roundRect(78, 40, 86, 56, 2)); },
         [](Canvas& c) {
             c.fill(roundRect(18, 36, 50, 60, 3), ink::green);
             c.fill(outline(roundRect(18, 36, 72, 60, 3), 1), ink::line.withAlpha(0.4f));
         }},
        {"grid", [] { return roundRect(14, 14, 82, 82, 6); },
         [](Canvas& c) {
             // The cuts lie at the thirds of the 68 pixel square: 14 + 68 / 3 is about 36.6 and 14
             // + 136 / 3 about 59.3.
             for (float v : {36.6f, 59.3f}) {
                 c.fill(rect(v - 1.5f, 16, v + 1.5f, 80), ink::line);
                 c.fill(rect(16, v - 1.5f, 80, v + 1.5f), ink::line);
             }
         }},
        {"colorblind", [] { return unite(intersect(circle({48, 70}, 40), circle({48, 10}, 40)), roundRect(20, 60, 76, 84, 6)); },
         [](Canvas& c) {
             // The eye is the overlap of two circles of radius 40 centred at y = 70 and y = 10, a
             // lens from y = 30 to 50. The pupil and its glint sit on its middle, y = 40, with
             // three differently shaped marks on the plate below.
             c.fill(circle({48, 40}, 11), ink::line);
             c.fill(circle({44, 36}, 3.5f), ink::white);
             c.fill(circle({32, 72}, 6), ink::line);
             c.fill(polygon({{42, 78}, {48, 66}, {54, 78}}), ink::line);
             c.fill(rect(59, 66, 70, 77), ink::line);
         }},
        {"phone", [] { return roundRect(28, 8, 68, 88, 9); },
         [](Canvas& c) {
             c.fill(roundRect(33, 16, 63, 76, 3), ink::lightGrey);
             c.fill(roundRect(40, 12, 56, 20, 4), ink::line);
             c.fill(circle({48, 82}, 3), ink::line);
         }},
        {"recolor", [] { return roundRect(14, 14, 62, 62, 6); },
         [](Canvas& c) {
             c.fill(roundRect(18, 18, 58, 58, 4), ink::blue);
             // The brush comes after the blue square so that its bristles lie over it; its handle
             // end is at the lower right.
             drawBrush(c, {86, 86}, {46, 44}, 14, ink::red, ink::wood);
         }},
        {"language", [] { return circle({48, 48}, 34); },
         [](Canvas& c) {
             c.fill(outline(ellipse({48, 48}, 14, 33), 1.8f), ink::line);
             c.fill(rect(46.5f, 15, 49.5f, 81), ink::line);
             c.fill(rect(15, 46.5f, 81, 49.5f), ink::line);
             // The rectangle's upright sides at x = 10 and 86 fall outside the circle, which spans
             // 15 to 81, so the clip leaves just two parallels at y = 30 and 66.
             c.fill(intersect(circle({48, 48}, 33), outline(rect(10, 30, 86, 66), 1.5f)), ink::line);
         }},
        {"trash", [] { return unite({roundRect(22, 30, 74, 84, 6), roundRect(14, 20, 82, 28, 3), roundRect(38, 12, 58, 22, 3)}); },
         [](Canvas& c) {
             for (float x : {36.0f, 48.0f, 60.0f}) c.fill(capsule({x, 40}, {x, 74}, 2.2f), ink::line);
         }},
        {"save", [] { return roundRect(14, 14, 82, 82, 8); },
         [](Canvas& c) {
             c.fill(roundRect(26, 14, 64, 36, 2), ink::soft);
             c.fill(rect(52, 18, 58, 32), ink::white);
             c.fill(roundRect(24, 50, 72, 82, 3), ink::lightGrey);
         }},
        {"video", [] { return roundRect(12, 22, 84, 74, 6); },
         [](Canvas& c) { c.fill(grow(polygon({{40, 34}, {62, 48}, {40, 62}}), 2), ink::line); }},
    };
}

}  // namespace

void drawIcons(PictureSink& out) {
    for (const Icon& icon : icons()) {
        Canvas c(96, 96);
        // The glyph has to come before the details, which are dark or coloured marks meant to lie
        // on top of the white.
        glyph(c, icon.shape(), kLine);
        if (icon.details) icon.details(c);
        out.save("ui/icons/" + icon.name, c);
    }
}

}  // namespace pictures
