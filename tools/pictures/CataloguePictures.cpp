/*
 * Draws the catalogue's icons and the cat's shared pictures, and hands the canvases to a
 * PictureSink under their paths. drawCat writes a fixed set under cat/. drawCatalogue takes its
 * paths from AssetRefs and goes through items, themes, kits and chests in turn. Kind and name
 * strings choose the drawing, so a name that no branch here knows falls back to a plain picture,
 * in several cases with a line on std::cerr. Fills cover what is already there, which makes the
 * order of calls in the helpers matter.
 */
#include <cmath>
#include <iostream>
#include <string>

#include "CatParts.h"
#include "Motifs.h"
#include "Pictures.h"
#include "Style.h"
#include "WearPictures.h"

namespace pictures {

namespace {

constexpr float kLine = 3;

// (x0, y0) is the top-left corner of the centre line: (8, 34) with size 18 joins (8, 34), (26,
// 34), (8, 52) and (26, 52). The stroke's thickness comes on top of that box.
Shape zigzagZ(float x0, float y0, float size, float w) {
    return polyline({{x0, y0}, {x0 + size, y0}, {x0, y0 + size}, {x0 + size, y0 + size}}, w);
}

void badge(Canvas& c, Color colour) {
    const Shape disc = circle({64, 64}, 54);
    // The shadow goes down first and is grown by kLine, so that it matches the disc with its
    // outline and not the bare disc.
    c.shadow(grow(disc, kLine), 0, 3, 5, ink::shadow);
    c.fillOutlined(disc, lit(colour, 10, 118), ink::line, kLine);
}

// The cat's face for its catalogue tile and rewards.
Canvas catIcon(const CatLook& look) {
    CatComposer cat(320);
    // Ears go first so that the head covers their lower ends; nose, eyes and mouth follow on top
    // of the head.
    for (CatPart p : {CatPart::EarL, CatPart::EarR, CatPart::Head, CatPart::Nose}) cat.place(drawCatPart(look, p), p);
    cat.place(drawEye(EyeKind::Open, true), CatPart::EyeL);
    cat.place(drawEye(EyeKind::Open, false), CatPart::EyeR);
    cat.place(drawMouth(false), CatPart::Mouth);
    // A layout point (x, y) lands at 64 + 0.56 * x across and 64 + 0.56 * (50 - y) down. The
    // face's middle, y 50, is thus in the centre, and its 190 units of height become about 106
    // pixels.
    Canvas c(128, 128);
    // The face spans about x -110..110 and y -45..145 of the layout.
    c.draw(cat.canvas(), 64 - 160 * 0.56f, 64 - (160 - 50) * 0.56f, 0.56f);
    return c;
}

// Kind picks the group and name the drawing; the last branch in a group also takes names it
// doesn't know. Animations and food report such a name on std::cerr, while coins, brushes and
// tickets draw their ordinary picture silently. An unknown kind is reported and gets a grey badge.
Canvas itemIcon(const std::string& kind, const std::string& name) {
    Canvas c(128, 128);
    if (kind == "animations") {
        if (name == "anim_dance") {
            badge(c, hex(0xF48FB1));
            const Shape notes = unite({ellipse({44, 86}, 11, 8), ellipse({84, 78}, 11, 8), rect(49, 36, 56, 86), rect(89, 28, 96, 78),
                                       polygon({{49, 34}, {96, 24}, {96, 38}, {49, 48}})});
            glyph(c, notes, 2.5f);
            drawSparkle(c, {28, 40}, 9, ink::gold);
        } else {
            if (name != "anim_idle") std::cerr << "no drawing for the animation \"" << name << "\": drawn plain\n";
            badge(c, hex(0x7EC8E3));
            const Shape head = unite({ellipse({60, 74}, 30, 24), polygon({{32, 66}, {36, 36}, {54, 54}}), polygon({{88, 66}, {84, 36}, {66, 54}})});
            glyph(c, head, 2.5f);
            c.fill(arc({48, 72}, 6, 20, 160, 2), ink::line);
            c.fill(arc({72, 72}, 6, 20, 160, 2), ink::line);
            c.fill(zigzagZ(88, 28, 14, 2.5f), ink::white);
            c.fill(zigzagZ(100, 50, 9, 2), ink::white);
        }
    } else if (kind == "coins") {
        if (name == "coins_big") {
            // Stacks are built from the bottom, here at y 100, 88, 76 and 64, so that a higher
            // coin overlaps the one under it.
            for (int i = 0; i < 4; ++i) drawCoin(c, {40, 100.0f - i * 12}, 26);
            for (int i = 0; i < 3; ++i) drawCoin(c, {88, 100.0f - i * 12}, 26);
            drawCoin(c, {64, 50}, 26);
        } else {
            for (int i = 0; i < 3; ++i) drawCoin(c, {64, 96.0f - i * 16}, 30);
        }
    } else if (kind == "magicBrushes") {
        if (name == "brush_pack") {
            drawBrush(c, {24, 116}, {40, 20}, 16, ink::red, ink::wood);
            drawBrush(c, {64, 118}, {64, 14}, 16, ink::purple, ink::wood);
            drawBrush(c, {104, 116}, {88, 20}, 16, ink::blue, ink::wood);
            drawSparkle(c, {104, 36}, 9, ink::white);
        } else {
            drawBrush(c, {22, 108}, {104, 24}, 22, ink::purple, ink::wood);
            drawSparkle(c, {100, 90}, 12, ink::white);
            drawSparkle(c, {30, 34}, 9, ink::white);
        }
    } else if (kind == "food") {
        if (name == "food_salmon") {
            drawFish(c, {62, 64}, 110, hex(0xF28C6A), hex(0xFFD3C0));
        } else if (name == "food_milk") {
            const Shape bottle = unite({roundRect(38, 44, 90, 116, 10), polygon({{46, 46}, {82, 46}, {76, 28}, {52, 28}})});
            const Shape cap = roundRect(50, 14, 78, 30, 4);
            // One shadow for bottle and cap together, laid before either, so the cap casts none
            // onto the bottle.
            c.shadow(grow(unite(bottle, cap), kLine), 0, 3, 5, ink::shadow);
            c.fillOutlined(bottle, lit(ink::white, 28, 116, 0.08f), ink::line, kLine);
            c.fillOutlined(cap, ink::blue, ink::line, kLine);
            c.fill(roundRect(38, 64, 90, 96, 2), ink::blue);
            c.fill(ellipse({64, 80}, 12, 8), ink::white);
        } else if (name == "food_tuna") {
            const Shape can = roundRect(22, 44, 106, 104, 10);
            c.shadow(grow(can, kLine), 0, 3, 5, ink::shadow);
            c.fillOutlined(can, lit(ink::silver, 44, 104), ink::line, kLine);
            // The lid is centred on the can's top edge and runs from 64 - 42 = 22 to 106, exactly
            // the can's width, so it hides the flat edge.
            c.fillOutlined(ellipse({64, 44}, 42, 12), lit(ink::silver, 32, 56, 0.3f), ink::line, kLine);
            c.fill(outline(ellipse({64, 44}, 32, 7), 1.5f), ink::silverDark);
            c.fill(rect(22, 60, 106, 92), ink::blue);
            drawFish(c, {64, 76}, 44, hex(0x9DB4C8), ink::white);
        } else {
            if (name != "food_sardine") std::cerr << "no drawing for the food \"" << name << "\": drawn plain\n";
            drawFish(c, {62, 64}, 104, hex(0x9DB4C8), hex(0xE3ECF3));
        }
    } else if (kind == "tickets") {
        if (name == "ticket_pack") {
            drawTicket(c, {64, 44}, 86, 44, -12, hex(0xE0405A));
            drawTicket(c, {64, 66}, 86, 44, 6, hex(0x5AA9E6));
            drawTicket(c, {64, 88}, 86, 44, -4, hex(0xF2B632));
        } else {
            drawTicket(c, {64, 64}, 100, 56, -12, hex(0xF2B632));
        }
    } else {
        std::cerr << "no drawing for the " << kind << " item \"" << name << "\": drawn plain\n";
        badge(c, ink::grey);
    }
    return c;
}

// t may be null: the ink colours then stand in. Any new read of t needs the same test.
Canvas themeIcon(const AssetRefs::Theme* t) {
    Canvas c(128, 128);
    const Color light = t ? t->light : ink::paper, dark = t ? t->dark : ink::line, button = t ? t->button : ink::orange;
    const Color completion = t ? t->completion : ink::green;
    const Shape tile = roundRect(10, 10, 118, 118, 20);
    c.shadow(grow(tile, kLine), 0, 3, 5, ink::shadow);
    c.fillOutlined(tile, light, ink::line, kLine);
    // Clipped to the tile, so the strip's upper corners follow the tile's rounding and the outline
    // stays uncovered.
    c.fill(intersect(tile, rect(0, 0, 128, 40)), dark);
    c.fillOutlined(roundRect(24, 56, 104, 84, 12), button, ink::line, 2.5f);
    drawStar(c, {64, 100}, 14, completion, 2);
    c.fill(circle({28, 25}, 5), light);
    c.fill(circle({44, 25}, 5), button);
    return c;
}

// Saves three pictures for a theme: the header bar, the painting frame and the label plate. The
// last two are sliced, and the border number given must cover the corners that may not stretch.
void themePictures(PictureSink& out, const AssetRefs::Theme& t) {
    {
        // The header bar: the dark colour with a light pattern, edged below
        // with the button colour.
        Canvas c(256, 64);
        c.fill(rect(0, 0, 256, 52), lit(t.dark, 0, 52, 0.08f));
        const Color mark = shade(t.dark, 0.18f);
        // Marks stand at x 16, 48 and so on up to 240, in turn at y 18 and 36. Half a step, 16
        // pixels, remains at either end, so the spacing carries on if bars are put side by side.
        for (int i = 0; i < 8; ++i) {
            const Vec2 p{16.0f + i * 32, i % 2 == 0 ? 18.0f : 36.0f};
            if (t.name == "theme_night") c.fill(grow(star(p, 5, 0.4f, 4), 0.5f), shade(t.button, -0.1f).withAlpha(0.7f));
            else if (t.name == "theme_forest") c.fill(rotate(ellipse(p, 8, 4), p, i * 40.0f), mark);
            else if (t.name == "theme_candy") c.fill(rotate(rect(p.x - 3, -10, p.x + 3, 70), p, 30), mark);
            else c.fill(unite({circle({p.x, p.y + 2}, 4.5f), circle({p.x - 5, p.y - 4}, 2), circle({p.x, p.y - 6}, 2), circle({p.x + 5, p.y - 4}, 2)}), mark);
        }
        // Has to follow the pattern, since the candy stripes run below y 52. The strips fill 52 to
        // 60, 60 to 62 and 62 to 64, the canvas's bottom.
        c.fill(rect(0, 52, 256, 60), t.button);
        c.fill(rect(0, 60, 256, 62), ink::line);
        c.fill(rect(0, 62, 256, 64), ink::shadow);
        out.save(t.header, c);
    }
    {
        // A painting's frame: open in the middle, the painting shows through.
        Canvas c(128, 128);
        const Color band = t.name == "default" ? hex(0xB7793F) : shade(t.dark, 0.15f);
        const Shape outer = rect(1, 1, 127, 127);
        const Shape inner = rect(17, 17, 111, 111);
        c.fill(subtract(outer, inner), lit(band, 0, 128, 0.12f));
        c.fill(subtract(rect(6, 6, 122, 122), rect(12, 12, 116, 116)), t.name == "default" ? ink::gold : t.button);
        c.fill(outline(outer, 1), ink::line);
        c.fill(outline(inner, 1), ink::line);
        // Corner mitres.
        for (Vec2 a : {Vec2{1, 1}, Vec2{127, 1}, Vec2{1, 127}, Vec2{127, 127}}) {
            // Joins an outer corner to the nearest inner one: (127, 1) goes to (111, 17).
            const Vec2 b{a.x < 64 ? 17.0f : 111.0f, a.y < 64 ? 17.0f : 111.0f};
            c.fill(capsule(a, b, 0.8f), ink::line.withAlpha(0.6f));
        }
        // 18 takes in the band, whose inner edge is at 17, and the thin line along it.
        out.saveSliced(t.frame, c, 18);
    }
    {
        Canvas c(192, 64);
        const Shape plate = roundRect(4, 4, 188, 60, 18);
        c.shadow(plate, 0, 2, 4, ink::shadow);
        // Shrinking by 3 makes room for the 3-pixel outline, whose outer edge then falls on the
        // plate's own edge, the shape that cast the shadow.
        c.fillOutlined(grow(plate, -3), lit(t.button, 4, 60, 0.12f), ink::line, 3);
        c.fill(outline(grow(plate, -8), 1.5f), t.light.withAlpha(0.8f));
        // The rounded corners end 4 + 18 = 22 pixels in, within the 24-pixel border.
        out.saveSliced(t.label, c, 24);
    }
}

// A name decides if there is one; the index counts just for an empty name, so an unnamed chest at
// index 2 looks like chest_gold. Whatever matches nothing becomes wood, and is reported unless it
// is named chest_wood.
ChestLook chestLook(const std::string& name, std::size_t index) {
    if (name == "chest_silver" || (name.empty() && index == 1)) return {hex(0xC9D1DA), hex(0x8C97A3), hex(0x5C6773), hex(0x5AA9E6)};
    if (name == "chest_gold" || (name.empty() && index == 2)) return {hex(0xF2C14E), hex(0xC98B1C), hex(0xC0392B), ink::white};
    if (name == "chest_story" || (name.empty() && index == 3)) return {hex(0x4FA3A5), hex(0x2F6F71), hex(0xE8D9B0), ink::gold};
    if (name == "chest_madness" || (name.empty() && index == 4)) return {hex(0x8E5BC8), hex(0x5E3592), hex(0x5FD08A), ink::gold};
    if (name == "chest_madness_big" || (name.empty() && index == 5)) return {hex(0xC2417A), hex(0x7E1F4D), hex(0x5FD08A), ink::gold};
    if (name != "chest_wood") std::cerr << "no drawing for the chest \"" << name << "\": drawn as wood\n";
    return {hex(0xB7793F), hex(0x7E4E25), hex(0x6B6B6B), ink::gold};
}

}  // namespace

void drawCat(PictureSink& out) {
    const std::pair<EyeKind, const char*> eyes[] = {
        {EyeKind::Open, "eye"}, {EyeKind::Closed, "eye_closed"}, {EyeKind::Happy, "eye_happy"}, {EyeKind::Angry, "eye_angry"}};
    // Two pictures per kind, as pupils and lids differ by side: "eye" gives cat/eye_l and
    // cat/eye_r.
    for (const auto& [kind, name] : eyes) {
        out.save(std::string("cat/") + name + "_l", drawEye(kind, true));
        out.save(std::string("cat/") + name + "_r", drawEye(kind, false));
    }
    out.save("cat/mouth", drawMouth(false));
    out.save("cat/mouth_open", drawMouth(true));
    {
        Canvas c(128, 32);
        c.fill(ellipse({64, 16}, 58, 11), ink::white, 8);
        out.save("cat/shadow", c);
    }
    {
        // The speech bubble, tail at the lower left towards the cat's head.
        Canvas c(128, 128);
        // The lower corners start to curve at y 104 - 30 = 74 and the tail ends near 126; the
        // bottom 56 rows, from 72 on, hold both.
        const Shape body = unite(roundRect(6, 4, 124, 104, 30), grow(polygon({{16, 92}, {40, 100}, {6, 124}}), 2));
        c.shadow(body, 0, 3, 5, ink::shadow);
        c.fillOutlined(grow(body, -3), ink::white, ink::line, 3);
        // The tail hangs below the body's rounded corners: the bottom border
        // takes both, so neither stretches.
        out.save("cat/bubble", c, {44, 56, 44, 44});
    }
    {
        Canvas c(48, 48);
        const Shape h = heart({24, 25}, 38);
        c.fillOutlined(h, lit(hex(0xFF6F91), 6, 44), ink::white, 2);
        out.save("cat/heart", c);
    }
    {
        Canvas c(64, 64);
        const Shape puff = unite({circle({24, 36}, 14), circle({38, 28}, 16), circle({44, 42}, 12), circle({28, 46}, 10)});
        c.fill(puff, ink::white.withAlpha(0.95f), 3);
        c.fill(outline(puff, 1), hex(0xB8C4CE, 0.8f));
        out.save("cat/puff", c);
    }
    {
        Canvas c(64, 64);
        glyph(c, zigzagZ(8, 34, 18, 3), 2);
        glyph(c, zigzagZ(30, 18, 13, 2.5f), 2);
        glyph(c, zigzagZ(46, 6, 9, 2), 1.5f);
        out.save("cat/zzz", c);
    }
    {
        // What is left of a fish once the cat has eaten it.
        Canvas c(128, 64);
        const Color bone = hex(0xF4EFE6);
        const Shape spine = capsule({24, 32}, {92, 32}, 3);
        std::vector<Shape> ribs;
        // Five pairs of ribs at x 36, 47, 58, 69 and 80, mirrored about the spine at y 32 and
        // leaning 4 pixels towards the skull.
        for (int i = 0; i < 5; ++i) {
            const float x = 36.0f + i * 11;
            ribs.push_back(capsule({x, 32}, {x + 4, 18}, 2.5f));
            ribs.push_back(capsule({x, 32}, {x + 4, 46}, 2.5f));
        }
        const Shape skull = subtract(ellipse({104, 32}, 16, 13), circle({106, 28}, 3.5f));
        const Shape tail = polygon({{26, 32}, {6, 18}, {10, 32}, {6, 46}});
        // United before filling, so that the line goes round the whole skeleton and doesn't cross
        // it where bones meet.
        const Shape all = unite({spine, unite(ribs), skull, tail});
        c.fillOutlined(all, bone, ink::line, 2.5f);
        out.save("cat/fish_bones", c);
    }
}

// Cats are handled apart: an icon for the item's own sprite, then a picture for each known part
// that has a path. Items and chests with an empty path are passed over, and the rest still get
// drawn.
void drawCatalogue(PictureSink& out, const AssetRefs& refs) {
    for (const AssetRefs::Item& item : refs.items) {
        if (item.kind == "cats") {
            const CatLook look = catLook(item.name);
            if (!item.sprite.empty()) out.save(item.sprite, catIcon(look));
            for (const auto& [partName, path] : item.parts) {
                const auto part = catalogueParts().find(partName);
                if (part == catalogueParts().end()) {
                    std::cerr << "unknown cat part \"" << partName << "\" of " << item.name << "\n";
                    continue;
                }
                if (!path.empty()) out.save(path, drawCatPart(look, part->second));
            }
            continue;
        }
        if (item.sprite.empty()) continue;
        // Kinds without a drawing function of their own go to itemIcon, which also reports the
        // unknown ones.
        if (item.kind == "hats") out.save(item.sprite, drawHat(item.name));
        else if (item.kind == "collars") out.save(item.sprite, drawCollar(item.name));
        else if (item.kind == "glasses") out.save(item.sprite, drawGlasses(item.name));
        else if (item.kind == "boxes") out.save(item.sprite, drawBox(item.name));
        else if (item.kind == "themes") out.save(item.sprite, themeIcon(refs.theme(item.name)));
        else out.save(item.sprite, itemIcon(item.kind, item.name));
    }
    for (const AssetRefs::Theme& theme : refs.themes) themePictures(out, theme);
    for (const AssetRefs::Kit& kit : refs.kits) {
        {
            // The stand's corner: a ribbon of the kit's button colour with a star.
            Canvas c(128, 128);
            // A triangle in the canvas's top-left corner. Its outline falls off the canvas at the
            // left and top and shows along the slanted edge. The star's centre, (24, 24), is the
            // triangle's centroid, 72 / 3 both ways.
            const Shape ribbon = polygon({{0, 0}, {72, 0}, {0, 72}});
            c.shadow(ribbon, 2, 3, 4, ink::shadow);
            c.fillOutlined(ribbon, lit(kit.button, 0, 72, 0.2f), ink::line, 3);
            c.fill(starShape({24, 24}, 14), ink::white);
            out.save(kit.corner, c);
        }
        {
            // The stand's background: a panel of the kit's light colour edged with its dark one.
            Canvas c(128, 128);
            const Shape panel = roundRect(3, 3, 125, 125, 22);
            c.fillOutlined(panel, lit(kit.light, 3, 125, 0.06f), kit.dark, 5);
            // This inner line's corners end 12 + 16 = 28 pixels in, so the 32-pixel borders hold
            // the curves of both panel and line.
            c.fill(outline(roundRect(12, 12, 116, 116, 16), 2), kit.button.withAlpha(0.6f));
            out.save(kit.frame, c, {32, 32, 32, 32});
        }
    }
    for (std::size_t i = 0; i < refs.chests.size(); ++i) {
        const AssetRefs::Chest& chest = refs.chests[i];
        // The position in refs.chests matters for unnamed chests, so reordering the list changes
        // their look.
        const ChestLook look = chestLook(chest.name, i);
        for (bool open : {false, true}) {
            const std::string& path = open ? chest.openSprite : chest.closeSprite;
            if (path.empty()) continue;
            Canvas c(128, 128);
            drawChest(c, 12, 18, 116, 112, look, open);
            // Sparkles go on closed madness chests: one at the right, and a second at the left for
            // the big one.
            if ((chest.name == "chest_madness" || chest.name == "chest_madness_big") && !open)
                drawSparkle(c, {104, 20}, 10, ink::gold);
            if (chest.name == "chest_madness_big" && !open) drawSparkle(c, {24, 24}, 8, ink::gold);
            out.save(path, c);
        }
    }
}

}  // namespace pictures
