#include <gtest/gtest.h>

#include <vector>

#include "platform/window/FillGeometry.h"
#include "platform/window/ScreenMapping.h"

using namespace engine;

namespace {

bool covers(const std::vector<Vec2>& triangles, Vec2 p) {
    auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const float d1 = cross(triangles[i], triangles[i + 1], p);
        const float d2 = cross(triangles[i + 1], triangles[i + 2], p);
        const float d3 = cross(triangles[i + 2], triangles[i], p);
        const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos)) return true;
    }
    return false;
}

using M = Image::FillMethod;

}  // namespace

TEST(ScreenMapping, WindowPointsBecomeScreenPointsFromTheBottomLeft) {
    // A 1080 x 1920 screen in a 540 x 960 window: half size, no bars.
    const ScreenMapping m = ScreenMapping::fit(1080, 1920, 540, 960);
    EXPECT_FLOAT_EQ(m.scale, 0.5f);
    EXPECT_EQ(m.windowToScreen({0, 0}), (Vec2{0, 1920}));      // window top-left is the screen's top-left
    EXPECT_EQ(m.windowToScreen({0, 960}), (Vec2{0, 0}));       // window bottom is screen y = 0
    EXPECT_EQ(m.windowToScreen({270, 480}), (Vec2{540, 960}));  // centre to centre
    EXPECT_EQ(m.windowToScreen({540, 240}), (Vec2{1080, 1440}));

    // A wider window: bars left and right, the screen keeps its shape.
    const ScreenMapping wide = ScreenMapping::fit(1080, 1920, 1000, 960);
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_FLOAT_EQ(wide.offsetX, 230);
    EXPECT_EQ(wide.windowToScreen({230, 960}), (Vec2{0, 0}));
    EXPECT_LT(wide.windowToScreen({100, 480}).x, 0);  // on a bar: off the screen
    const Rect area = wide.screenAreaInWindow();
    EXPECT_EQ(area, (Rect{230, 0, 540, 960}));

    // Back and forth, with bars above and below.
    const ScreenMapping tall = ScreenMapping::fit(1080, 1920, 540, 1200);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{333, 777}}) {
        const Vec2 back = tall.windowToScreen(tall.screenToWindow(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    EXPECT_EQ(screenToFramePixel({10, 0}, 1920), (Vec2{10, 1920}));
}

TEST(FillGeometry, AreaFollowsTheAmountAtCornersAndEdges) {
    struct Case {
        M method;
        float step;  // amounts where the fill edge meets a corner or an edge's middle
    };
    for (Case c : {Case{M::Horizontal, 0.1f}, Case{M::Vertical, 0.1f}, Case{M::Radial90, 0.5f},
                   Case{M::Radial180, 0.25f}, Case{M::Radial360, 0.125f}}) {
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                for (float amount = 0; amount <= 1.0001f; amount += c.step) {
                    const auto tris = fillTriangles(c.method, origin, clockwise, amount);
                    // Points serve as texture coordinates too: never a hair outside the square.
                    for (Vec2 p : tris) ASSERT_TRUE(p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1) << p.x << "," << p.y;
                    EXPECT_NEAR(trianglesArea(tris), amount, 1e-4f)
                        << "method " << static_cast<int>(c.method) << " origin " << origin << " clockwise "
                        << clockwise << " amount " << amount;
                }
    }
    // Out of range amounts are clamped; nothing at all is drawn at 0.
    EXPECT_TRUE(fillTriangles(M::Radial360, 0, true, 0).empty());
    EXPECT_TRUE(fillTriangles(M::Horizontal, 0, true, -3).empty());
    EXPECT_NEAR(trianglesArea(fillTriangles(M::Radial360, 2, false, 7)), 1, 1e-4f);
    EXPECT_NEAR(trianglesArea(fullQuadTriangles()), 1, 1e-6f);
}

TEST(FillGeometry, FillsStartAtTheirOriginAndTurnTheWayAsked) {
    struct Case {
        M method;
        int origin;
        bool clockwise;
        float amount;
        Vec2 inside, outside;
    };
    const Case cases[] = {
        {M::Horizontal, Image::OriginLeft, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {M::Horizontal, Image::OriginRight, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {M::Vertical, Image::OriginBottom, true, 0.3f, {0.5f, 0.1f}, {0.5f, 0.5f}},
        {M::Vertical, Image::OriginTop, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // A quarter turn about the bottom-left corner: clockwise sweeps down from the top edge.
        {M::Radial90, Image::Origin90BottomLeft, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {M::Radial90, Image::Origin90BottomLeft, false, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        {M::Radial90, Image::Origin90TopRight, true, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        // A half turn about the bottom edge's middle: clockwise rises from the left.
        {M::Radial180, Image::Origin180Bottom, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {M::Radial180, Image::Origin180Left, true, 0.5f, {0.5f, 0.8f}, {0.5f, 0.2f}},
        {M::Radial180, Image::Origin180Top, false, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        // A full turn from the origin's side of the centre.
        {M::Radial360, Image::Origin360Top, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        {M::Radial360, Image::Origin360Top, false, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
        {M::Radial360, Image::Origin360Bottom, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {M::Radial360, Image::Origin360Right, true, 0.5f, {0.5f, 0.2f}, {0.5f, 0.8f}},
        {M::Radial360, Image::Origin360Left, false, 0.75f, {0.75f, 0.75f}, {0.25f, 0.75f}},
    };
    for (const Case& c : cases) {
        const auto tris = fillTriangles(c.method, c.origin, c.clockwise, c.amount);
        EXPECT_TRUE(covers(tris, c.inside)) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
        EXPECT_FALSE(covers(tris, c.outside)) << "method " << static_cast<int>(c.method) << " origin " << c.origin;
    }
}
