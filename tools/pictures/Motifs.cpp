/*
 * Paints the reusable motifs as stacks of filled shapes on the caller's canvas. Most painters take
 * a line width as a fraction of the motif's size, lay a shadow, fill an outlined silhouette and
 * add details on top; the sparkle and the bubble go without a shadow. Later fills cover earlier
 * ones, so the order of calls is the depth order. Offsets are nearly all fractions of the size
 * arguments, which lets one drawing serve at many sizes. Nothing is remembered between calls, and
 * the chest builds its loot from the coin and the sparkle.
 */
#include "Motifs.h"

#include <cmath>
#include <numbers>

#include "Style.h"

namespace pictures {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Degrees, because rotate() and arc() are given degrees here. With y pointing down, a target
// straight below gives 90; two equal points give 0.
float angleOf(Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x) * 180.0f / kPi; }
float distance(Vec2 a, Vec2 b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

void drawCoin(Canvas& c, Vec2 o, float r, CoinKind kind) {
    // The floor of 2 pixels keeps small coins outlined: at r = 20 the fraction gives 1.6, so 2 is
    // used.
    const float line = std::max(2.0f, r * 0.08f);
    // Inset by the line width, so that the plain rim grown by it comes back to exactly r.
    Shape rim = circle(o, r - line);
    if (kind == CoinKind::Pirate) {
        // A struck doubloon: a slightly wavy edge.
        std::vector<Vec2> edge;
        // The last point is left out because it would repeat the first. The wave factors 7 and 3
        // must stay whole numbers, or the edge would jump where the turn closes.
        for (int i = 0; i < 48; ++i) {
            const float a = 2 * kPi * i / 48;
            // The two waves together move the edge by at most 5.5 percent: with r = 100 the base
            // radius is 92 and stays between about 87 and 97.
            const float rr = (r - line) * (1 + 0.035f * std::sin(a * 7) + 0.02f * std::cos(a * 3));
            edge.push_back({o.x + rr * std::cos(a), o.y + rr * std::sin(a)});
        }
        rim = polygon(edge);
    }
    c.shadow(grow(rim, line), 0, line, line * 2, ink::shadow);
    c.fillOutlined(rim, lit(ink::goldDark, o.y - r, o.y + r, 0.1f), ink::line, line);
    // Face and ring are derived from the rim rather than from r, so they follow the pirate coin's
    // wavy edge. For a plain coin of r = 100 the rim is 92, the face 78 and the ring sits at 68.
    const Shape face = grow(rim, -r * 0.14f);
    c.fill(face, lit(ink::gold, o.y - r, o.y + r, 0.25f));
    c.fill(outline(grow(rim, -r * 0.24f), r * 0.035f), shade(ink::goldDark, 0.1f));
    // A highlight across the upper left.
    c.fill(intersect(face, arc(o, r * 0.62f, 200, 250, r * 0.07f)), ink::white.withAlpha(0.7f));
    // There is no default branch: a new kind would still get rim, face and highlight, but no mark
    // in the middle until it has a case.
    switch (kind) {
        case CoinKind::Plain:
            c.fill(grow(starShape(o, r * 0.36f), r * 0.02f), ink::goldDark);
            break;
        case CoinKind::Chinese: {
            const float h = r * 0.2f;
            const Shape hole = rect(o.x - h, o.y - h, o.x + h, o.y + h);
            // The collar is grown from the hole and covers it too, so the erase must follow it and
            // every fill beneath. The thin dark outline comes last or the erase would cut into it.
            c.fill(grow(hole, r * 0.1f), ink::goldDark);
            c.erase(hole);
            c.fill(outline(hole, line * 0.5f), ink::line);
            break;
        }
        case CoinKind::Pirate:
            c.fill(capsule({o.x - r * 0.32f, o.y - r * 0.32f}, {o.x + r * 0.32f, o.y + r * 0.32f}, r * 0.07f), ink::goldDark);
            c.fill(capsule({o.x + r * 0.32f, o.y - r * 0.32f}, {o.x - r * 0.32f, o.y + r * 0.32f}, r * 0.07f), ink::goldDark);
            c.fill(circle(o, r * 0.16f), ink::goldDark);
            break;
    }
}

Shape starShape(Vec2 o, float r) {
    const float round = r * 0.1f;
    // The star is made smaller by the amount it is then grown, which rounds the points while
    // keeping the reach at r: for r = 40, a star of 36 grown by 4.
    return grow(star(o, r - round, 0.47f, 5), round);
}

// Unlike the other outlined motifs, the line width comes from the caller with no minimum. It is
// taken off r first, so r = 13 with a line of 2 gives a star of 11 plus its outline.
void drawStar(Canvas& c, Vec2 o, float r, Color fill, float line) {
    const Shape s = starShape(o, r - line);
    c.shadow(grow(s, line), 0, line, line * 2, ink::shadow);
    c.fillOutlined(s, lit(fill, o.y - r, o.y + r, 0.2f), ink::line, line);
    c.fill(intersect(s, circle({o.x - r * 0.12f, o.y - r * 0.2f}, r * 0.22f)), ink::white.withAlpha(0.45f), r * 0.2f);
}

void drawFish(Canvas& c, Vec2 o, float L, Color body, Color belly, bool flip) {
    const float line = std::max(2.0f, L * 0.035f);
    // The body sits forward of the centre to make room for the tail. At L = 100 the nose is 44
    // right of o and the grown tail reaches about 48 left of it.
    const Vec2 bodyCentre{o.x + L * 0.1f, o.y};
    Shape fishBody = ellipse(bodyCentre, L * 0.34f, L * 0.19f);
    Shape tail = grow(polygon({{o.x - L * 0.16f, o.y}, {o.x - L * 0.46f, o.y - L * 0.17f}, {o.x - L * 0.42f, o.y + L * 0.17f}}),
                      L * 0.02f);
    Shape fin = polygon({{o.x + L * 0.02f, o.y - L * 0.15f}, {o.x + L * 0.2f, o.y - L * 0.26f}, {o.x + L * 0.24f, o.y - L * 0.14f}});
    // Fusing the three parts gives a single outline around the fish, with no lines where tail and
    // fin meet the body.
    Shape whole = unite({fishBody, tail, fin});
    Shape bellyShape = intersect(fishBody, ellipse({bodyCentre.x, o.y + L * 0.12f}, L * 0.34f, L * 0.12f));
    Shape eye = circle({o.x + L * 0.3f, o.y - L * 0.04f}, L * 0.045f);
    Shape gill = arc({o.x + L * 0.2f, o.y}, L * 0.1f, 300, 420, line * 0.45f);
    // Everything is mirrored about o.x, not about the body's own centre, so the fish stays within
    // the same span. Body, tail and fin keep their unflipped form after this, so later drawing has
    // to use the four mirrored shapes, and a new detail needs its own mirror line here.
    if (flip) {
        whole = mirrorX(whole, o.x);
        bellyShape = mirrorX(bellyShape, o.x);
        eye = mirrorX(eye, o.x);
        gill = mirrorX(gill, o.x);
    }
    c.shadow(grow(whole, line), 0, line, line * 2, ink::shadow);
    c.fillOutlined(whole, lit(body, o.y - L * 0.2f, o.y + L * 0.2f), ink::line, line);
    c.fill(bellyShape, belly);
    c.fill(gill, ink::line);
    c.fill(grow(eye, line * 0.6f), ink::white);
    c.fill(eye, ink::line);
}

void drawBrush(Canvas& c, Vec2 back, Vec2 tip, float w, Color bristles, Color handle) {
    const float len = distance(back, tip), angle = angleOf(back, tip);
    const float line = std::max(2.0f, w * 0.14f);
    // Built pointing right from the origin, then turned into place.
    auto place = [&](const Shape& s) { return translate(rotate(s, {0, 0}, angle), back.x, back.y); };
    // Along the x axis each part overlaps the next: the handle ends at 0.55 of the length while
    // the ferrule starts at 0.52, and the ferrule ends at 0.68 while the hair starts at 0.66.
    const Shape handleShape = place(capsule({w * 0.5f, 0}, {len * 0.55f, 0}, w * 0.32f));
    const Shape ferrule = place(roundRect(len * 0.52f, -w * 0.42f, len * 0.68f, w * 0.42f, w * 0.1f));
    const Shape hair = place(unite(polygon({{len * 0.66f, -w * 0.5f}, {len * 0.8f, -w * 0.55f}, {len, 0}, {len * 0.8f, w * 0.55f},
                                            {len * 0.66f, w * 0.5f}}),
                                   ellipse({len * 0.8f, 0}, len * 0.12f, w * 0.55f)));
    const Shape all = unite({handleShape, ferrule, hair});
    c.shadow(grow(all, line), 0, line, line * 2, ink::shadow);
    // One dark silhouette lies under all parts, so the line shows around the brush but not across
    // its joints.
    c.fill(grow(all, line), ink::line);
    c.fill(handleShape, handle);
    c.fill(ferrule, ink::silver);
    c.fill(place(rect(len * 0.58f, -w * 0.42f, len * 0.6f, w * 0.42f)), ink::silverDark);
    c.fill(hair, lit(bristles, back.y - w, back.y + w));
    c.fill(intersect(hair, place(ellipse({len * 0.8f, -w * 0.22f}, len * 0.1f, w * 0.12f))), ink::white.withAlpha(0.5f), 2);
}

void drawPencil(Canvas& c, Vec2 back, Vec2 point, float w, Color body, Color stripe) {
    const float len = distance(back, point), angle = angleOf(back, point);
    const float line = std::max(2.0f, w * 0.12f);
    auto place = [&](const Shape& s) { return translate(rotate(s, {0, 0}, angle), back.x, back.y); };
    // Half the width, since the pencil is built around the x axis. With w = 20 the body spans -10
    // to 10 and the stripe below covers the middle 5.
    const float h = w * 0.5f;
    // Neighbouring parts overlap by one or two hundredths of the length, so no gap opens at the
    // seams once the pencil is turned.
    const Shape eraser = place(roundRect(0, -h, len * 0.14f, h, h * 0.5f));
    const Shape band = place(rect(len * 0.12f, -h, len * 0.2f, h));
    const Shape shaft = place(rect(len * 0.19f, -h, len * 0.74f, h));
    const Shape wood = place(polygon({{len * 0.73f, -h}, {len * 0.97f, -h * 0.14f}, {len * 0.97f, h * 0.14f}, {len * 0.73f, h}}));
    const Shape lead = place(polygon({{len * 0.9f, -h * 0.36f}, {len, 0}, {len * 0.9f, h * 0.36f}}));
    const Shape all = grow(unite({eraser, band, shaft, wood}), 0.5f);
    c.shadow(grow(all, line), 0, line, line * 2, ink::shadow);
    c.fill(grow(all, line), ink::line);
    c.fill(eraser, ink::pink);
    c.fill(band, ink::silver);
    c.fill(shaft, body);
    c.fill(place(rect(len * 0.19f, -h * 0.25f, len * 0.74f, h * 0.25f)), stripe);
    c.fill(wood, hex(0xF1D3A0));
    c.fill(lead, body);
}

void drawTicket(Canvas& c, Vec2 o, float w, float h, float tilt, Color body) {
    const float line = std::max(2.0f, h * 0.06f);
    Shape t = roundRect(o.x - w / 2, o.y - h / 2, o.x + w / 2, o.y + h / 2, h * 0.12f);
    t = subtract(t, circle({o.x - w / 2, o.y}, h * 0.16f));
    t = subtract(t, circle({o.x + w / 2, o.y}, h * 0.16f));
    // The notches are cut while the ticket is upright, then the whole is turned about its centre.
    // Dashes and star are also built upright and turned by the same tilt about the same point; any
    // new detail needs that too, or it will sit askew.
    const Shape turned = rotate(t, o, tilt);
    c.shadow(grow(turned, line), 0, line, line * 2, ink::shadow);
    c.fillOutlined(turned, lit(body, o.y - h / 2, o.y + h / 2), ink::line, line);
    std::vector<Shape> dashes;
    // Five dashes make the tear line. At h = 60 they start 21.6 above the centre, step by 10.8 and
    // are 4.2 long, so the last one ends 25.8 below it, inside the half height of 30.
    for (int i = 0; i < 5; ++i) {
        const float y = o.y - h * 0.36f + i * h * 0.18f;
        dashes.push_back(capsule({o.x + w * 0.22f, y}, {o.x + w * 0.22f, y + h * 0.07f}, line * 0.45f));
    }
    c.fill(rotate(unite(dashes), o, tilt), ink::line.withAlpha(0.6f));
    c.fill(rotate(grow(starShape({o.x - w * 0.08f, o.y}, h * 0.26f), 0), o, tilt), ink::white.withAlpha(0.9f));
}

void drawSnowball(Canvas& c, Vec2 o, float r) {
    const float line = std::max(2.0f, r * 0.07f);
    const Shape ball = circle(o, r - line);
    c.shadow(grow(ball, line), 0, line, line * 2, ink::shadow);
    // The light sits up and to the left. The far edge of the ball is about 1.46 r from there, just
    // within the gradient's 1.5 r, so the shading runs across the whole ball.
    c.fillOutlined(ball, radial({o.x - r * 0.3f, o.y - r * 0.35f}, r * 1.5f, ink::white, hex(0xA9C8E8)), ink::line, line);
    for (Vec2 d : {Vec2{0.3f, 0.25f}, Vec2{-0.25f, 0.4f}, Vec2{0.45f, -0.15f}, Vec2{-0.05f, 0.05f}})
        c.fill(circle({o.x + d.x * r, o.y + d.y * r}, r * 0.07f), hex(0x8FB3DA));
    c.fill(circle({o.x - r * 0.35f, o.y - r * 0.38f}, r * 0.16f), ink::white);
}

void drawSparkle(Canvas& c, Vec2 o, float r, Color color) {
    const Shape s = grow(star(o, r, 0.28f, 4), r * 0.04f);
    // The dark edge is added outside the sparkle, so it reaches beyond r: at r = 10 the star grows
    // by 0.4 and the edge by another 1.5.
    c.fill(grow(s, std::max(1.5f, r * 0.12f)), ink::line);
    c.fill(s, color);
}

void drawChest(Canvas& c, float x0, float y0, float x1, float y1, const ChestLook& k, bool open) {
    const float w = x1 - x0, h = y1 - y0;
    const float line = std::max(2.0f, w * 0.025f);
    // The seam between lid and base, 42 percent down the box. Lid, base, loot and lock are all
    // placed from it, so moving it moves them together.
    const float lidBottom = y0 + h * 0.42f;
    const Shape base = roundRect(x0, lidBottom, x1, y1, w * 0.06f);
    const Shape bandL = rect(x0 + w * 0.16f, lidBottom, x0 + w * 0.26f, y1);
    const Shape bandR = rect(x1 - w * 0.26f, lidBottom, x1 - w * 0.16f, y1);
    // The base's shadow goes down before the lid so that it cannot darken it; the base itself
    // waits until lid and loot are drawn.
    c.shadow(grow(base, line), 0, line, line * 2, ink::shadow);
    if (open) {
        // The lid thrown back, seen from inside, and the glow of the loot.
        const Shape lid = polygon({{x0 + w * 0.04f, lidBottom}, {x1 - w * 0.04f, lidBottom}, {x1 - w * 0.1f, y0 + h * 0.05f},
                                   {x0 + w * 0.1f, y0 + h * 0.05f}});
        c.fillOutlined(grow(lid, -line), lit(k.bodyDark, y0, lidBottom), ink::line, line);
        c.fill(intersect(lid, rect(x0, y0 + h * 0.05f, x1, y0 + h * 0.12f)), k.band);
        c.fill(ellipse({(x0 + x1) / 2, lidBottom - h * 0.02f}, w * 0.55f, h * 0.36f), hex(0xFFF3B0, 0.75f), h * 0.3f);
        // The dark inside covers the lower part of the glow, and the coins then lie on top of
        // both. In a 100 x 100 box they reach down to y = 50 and 46, and the base, starting at 42,
        // hides their lower parts so they seem to lie inside.
        c.fillOutlined(roundRect(x0 + w * 0.04f, lidBottom - h * 0.05f, x1 - w * 0.04f, lidBottom + h * 0.08f, h * 0.04f),
                       hex(0x3A2418), ink::line, line);
        drawCoin(c, {x0 + w * 0.38f, lidBottom - h * 0.02f}, w * 0.1f);
        drawCoin(c, {x0 + w * 0.58f, lidBottom - h * 0.06f}, w * 0.1f);
        drawSparkle(c, {x0 + w * 0.3f, y0 + h * 0.2f}, w * 0.07f, ink::white);
        drawSparkle(c, {x1 - w * 0.25f, y0 + h * 0.28f}, w * 0.05f, ink::white);
    } else {
        // The plain rectangle squares off the lower corners of the rounded lid. Both run one line
        // width past the seam, where the base later covers them.
        const Shape lid = unite(roundRect(x0, y0 + h * 0.06f, x1, lidBottom + line, w * 0.2f),
                                rect(x0, y0 + h * 0.24f, x1, lidBottom + line));
        c.shadow(grow(lid, line), 0, line, line * 2, ink::shadow);
        c.fillOutlined(lid, lit(k.body, y0, lidBottom, 0.25f), ink::line, line);
        // The lid's bands use the same fractions as the base's, so the straps line up across the
        // seam, and the clip makes them follow the rounded top.
        c.fill(intersect(lid, rect(x0 + w * 0.16f, y0, x0 + w * 0.26f, y1)), k.band);
        c.fill(intersect(lid, rect(x1 - w * 0.26f, y0, x1 - w * 0.16f, y1)), k.band);
    }
    c.fillOutlined(base, lit(k.body, lidBottom, y1), ink::line, line);
    c.fill(bandL, k.band);
    c.fill(bandR, k.band);
    c.fill(outline(bandL, line * 0.3f), ink::line.withAlpha(0.5f));
    c.fill(outline(bandR, line * 0.3f), ink::line.withAlpha(0.5f));
    c.fill(rect(x0 + line, lidBottom, x1 - line, lidBottom + line * 1.2f), ink::line.withAlpha(0.7f));
    // The lock plate.
    const Vec2 lock{(x0 + x1) / 2, lidBottom + h * 0.1f};
    const Shape plate = roundRect(lock.x - w * 0.09f, lock.y - h * 0.1f, lock.x + w * 0.09f, lock.y + h * 0.12f, w * 0.03f);
    c.fillOutlined(plate, k.lock, ink::line, line);
    c.fill(unite(circle({lock.x, lock.y}, w * 0.025f), rect(lock.x - w * 0.01f, lock.y, lock.x + w * 0.01f, lock.y + h * 0.07f)),
           ink::line);
}

void drawTimer(Canvas& c, Vec2 o, float r) {
    const float line = std::max(2.0f, r * 0.08f);
    const Shape crown = unite(roundRect(o.x - r * 0.16f, o.y - r * 1.0f, o.x + r * 0.16f, o.y - r * 0.7f, r * 0.05f),
                              rotate(roundRect(o.x + r * 0.55f, o.y - r * 0.82f, o.x + r * 0.78f, o.y - r * 0.62f, r * 0.05f),
                                     {o.x + r * 0.66f, o.y - r * 0.72f}, 45));
    // The face sits 0.08 r low to leave room for the crown. It is filled after the crown and
    // covers its lower end: the face's top is 0.72 r above o, the crown's bottom 0.7 r.
    const Shape face = circle({o.x, o.y + r * 0.08f}, r * 0.8f);
    c.shadow(grow(unite(crown, face), line), 0, line, line * 2, ink::shadow);
    c.fillOutlined(crown, ink::silver, ink::line, line);
    c.fillOutlined(face, lit(hex(0x59B6E8), o.y - r, o.y + r), ink::line, line);
    c.fill(circle({o.x, o.y + r * 0.08f}, r * 0.62f), ink::white);
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * i / 12;
        const Vec2 p{o.x + std::cos(a) * r * 0.52f, o.y + r * 0.08f + std::sin(a) * r * 0.52f};
        // Every third dot is larger, marking the quarters; i = 0 is the one on the right.
        c.fill(circle(p, r * (i % 3 == 0 ? 0.055f : 0.03f)), ink::line);
    }
    const Vec2 hub{o.x, o.y + r * 0.08f};
    c.fill(capsule(hub, {hub.x, hub.y - r * 0.4f}, r * 0.05f), ink::line);
    c.fill(capsule(hub, {hub.x + r * 0.28f, hub.y + r * 0.12f}, r * 0.05f), ink::red);
    c.fill(circle(hub, r * 0.08f), ink::line);
}

void drawBubble(Canvas& c, Vec2 o, float r) {
    // Nearly clear in the middle and denser at the rim, which leaves what is inside readable. The
    // outline is set in by its own 1.5 pixels.
    c.fill(circle(o, r), radial({o.x, o.y}, r, hex(0xDDF3FF, 0.15f), hex(0x9FD8F5, 0.55f)));
    c.fill(outline(circle(o, r - 1.5f), 1.5f), hex(0x5AA9D6, 0.9f));
    c.fill(arc(o, r * 0.72f, 200, 245, r * 0.07f), ink::white.withAlpha(0.85f));
}

}  // namespace pictures
