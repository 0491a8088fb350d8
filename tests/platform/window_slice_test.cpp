#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "UiTestScene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/window/DrawList.h"
#include "platform/window/FillGeometry.h"
#include "platform/window/SliceGeometry.h"

using namespace engine;

namespace {

// A 64 x 64 picture with a different border on each side, so that a side
// taken for another shows.
constexpr SpriteBorder kBorder{4, 6, 8, 10};

std::shared_ptr<Sprite> borderedSprite(SpriteBorder border = kBorder) {
    auto texture = std::make_shared<Texture2D>(64, 64);
    return Sprite::create(texture, Rect{0, 0, 64, 64}, {0.5f, 0.5f}, 100, "framed", border);
}

// Distinct coordinates, rounded to a thousandth, low to high.
std::vector<float> distinct(const std::vector<DrawVertex>& triangles, float Vec2::*axis, bool uv) {
    std::set<long> seen;
    for (const DrawVertex& v : triangles) seen.insert(std::lround((uv ? v.uv : v.position).*axis * 1000));
    std::vector<float> out;
    for (long k : seen) out.push_back(static_cast<float>(k) / 1000);
    return out;
}

float area(const std::vector<DrawVertex>& triangles) {
    std::vector<Vec2> points;
    for (const DrawVertex& v : triangles) points.push_back(v.position);
    return trianglesArea(points);
}

bool covers(const std::vector<DrawVertex>& t, Vec2 p) {
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        auto side = [&](Vec2 u, Vec2 v) { return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

using Floats = std::vector<float>;

}  // namespace

TEST(SlicedImage, CornersKeepTheirPixelSizeWhileEdgesAndMiddleStretch) {
    UiTestScene ui;
    Image& image = ui.image("panel", 100, 200, 300, 100);
    image.sprite = borderedSprite();
    image.type = Image::Type::Sliced;
    ui.frame();
    const std::vector<DrawCommand> list = buildDrawList(ui.scene);
    ASSERT_EQ(list.size(), 1u);
    const auto& t = list[0].triangles;
    EXPECT_EQ(t.size(), 9u * 6);
    // Cut 4 px from the left, 8 from the right, 6 from the bottom, 10 from the top...
    EXPECT_EQ(distinct(t, &Vec2::x, false), (Floats{100, 104, 392, 400}));
    EXPECT_EQ(distinct(t, &Vec2::y, false), (Floats{200, 206, 290, 300}));
    // ... and the texture cut at the same pixels.
    EXPECT_EQ(distinct(t, &Vec2::x, true), (Floats{0, 0.063f, 0.875f, 1}));
    EXPECT_EQ(distinct(t, &Vec2::y, true), (Floats{0, 0.094f, 0.844f, 1}));
    EXPECT_NEAR(area(t), 300 * 100, 0.5f);
    // Each corner of a piece is drawn from the matching cut of the texture.
    const Floats xs{100, 104, 392, 400}, us{0, 4.0f / 64, 56.0f / 64, 1};
    const Floats ys{200, 206, 290, 300}, vs{0, 6.0f / 64, 54.0f / 64, 1};
    for (const DrawVertex& v : t)
        for (int k = 0; k < 4; ++k) {
            if (std::fabs(v.position.x - xs[k]) < 1e-3f) {
                EXPECT_NEAR(v.uv.x, us[k], 1e-5f);
            }
            if (std::fabs(v.position.y - ys[k]) < 1e-3f) {
                EXPECT_NEAR(v.uv.y, vs[k], 1e-5f);
            }
        }
}

TEST(SlicedImage, WithoutFillCenterOnlyTheFrameIsDrawn) {
    UiTestScene ui;
    Image& image = ui.image("frame", 0, 0, 200, 100);
    image.sprite = borderedSprite();
    image.type = Image::Type::Sliced;
    image.fillCenter = false;
    ui.frame();
    const auto list = buildDrawList(ui.scene);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].triangles.size(), 8u * 6);
    EXPECT_NEAR(area(list[0].triangles), 200 * 100 - (200 - 12) * (100 - 16), 0.5f);
    EXPECT_FALSE(covers(list[0].triangles, {100, 50}));
    EXPECT_TRUE(covers(list[0].triangles, {2, 50}));
}

TEST(SlicedImage, ARectSmallerThanItsBordersShrinksTheCornersAlike) {
    UiTestScene ui;
    // 6 px wide for 4 + 8 px of border: every border is halved, the top and
    // bottom ones too, so the corners keep their shape; the middle column is gone.
    Image& image = ui.image("narrow", 0, 0, 6, 100);
    image.sprite = borderedSprite();
    image.type = Image::Type::Sliced;
    ui.frame();
    const auto list = buildDrawList(ui.scene);
    ASSERT_EQ(list.size(), 1u);
    const auto& t = list[0].triangles;
    EXPECT_EQ(distinct(t, &Vec2::x, false), (Floats{0, 2, 6}));
    EXPECT_EQ(distinct(t, &Vec2::y, false), (Floats{0, 3, 95, 100}));
    EXPECT_EQ(t.size(), 6u * 6);
    EXPECT_NEAR(area(t), 6 * 100, 0.01f);
}

TEST(SlicedImage, ASpriteWithoutBorderIsDrawnAsASimpleImage) {
    UiTestScene ui;
    Image& simple = ui.image("simple", 10, 10, 300, 80);
    simple.sprite = borderedSprite(SpriteBorder{});
    Image& sliced = ui.image("sliced", 10, 10, 300, 80);
    sliced.sprite = simple.sprite;
    sliced.type = Image::Type::Sliced;
    sliced.fillCenter = false;  // no frame to draw without a border: the picture stays whole
    ui.frame();
    const auto list = buildDrawList(ui.scene);
    ASSERT_EQ(list.size(), 2u);
    ASSERT_EQ(list[1].triangles.size(), list[0].triangles.size());
    for (std::size_t i = 0; i < list[0].triangles.size(); ++i) {
        EXPECT_EQ(list[1].triangles[i].position, list[0].triangles[i].position);
        EXPECT_EQ(list[1].triangles[i].uv, list[0].triangles[i].uv);
    }
}

TEST(SlicedImage, KeepsTintGroupAlphaClipAndTurn) {
    UiTestScene ui;
    GameObject& masked = ui.rect("mask", 0, 0, 150, 150);
    masked.addComponent<Image>();
    masked.addComponent<Mask>().showMaskGraphic = false;
    masked.addComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = ui.image("turned", 25, 25, 100, 50, &masked);
    image.sprite = borderedSprite();
    image.type = Image::Type::Sliced;
    image.color = Color(1, 0, 0, 0.8f);
    image.transform().pivot = {0.5f, 0.5f};
    image.transform().setAnchoredPosition({75, 50});
    image.transform().localEulerAngles.z = 90;
    ui.frame();
    const auto list = buildDrawList(ui.scene);
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& cmd = list[0];
    EXPECT_EQ(cmd.color, Color(1, 0, 0, 0.4f));
    ASSERT_TRUE(cmd.clip);
    EXPECT_EQ(*cmd.clip, (Rect{0, 0, 150, 150}));
    // A quarter turn about the centre (75, 50): the 100 x 50 rectangle stands
    // 50 wide and 100 high, and its left border (4 px) now lies along the bottom.
    EXPECT_EQ(distinct(cmd.triangles, &Vec2::x, false), (Floats{50, 60, 94, 100}));
    EXPECT_EQ(distinct(cmd.triangles, &Vec2::y, false), (Floats{0, 4, 92, 100}));
}

TEST(SliceGeometry, TiledMiddleRepeatsAtPixelSizeAndCutsTheLastRepeat) {
    SliceShape shape;
    shape.size = {160, 64};
    shape.spriteRect = {0, 0, 64, 64};
    shape.textureSize = {64, 64};
    shape.tiled = true;
    const auto t = slicedTriangles(shape);
    ASSERT_EQ(t.size(), 3u * 6);  // 64 + 64 + 32
    std::set<long> xs;
    for (const SliceVertex& v : t) xs.insert(std::lround(v.unit.x * 160));
    EXPECT_EQ(xs, (std::set<long>{0, 64, 128, 160}));
    // The cut repeat shows the picture's left half.
    for (const SliceVertex& v : t)
        if (std::lround(v.unit.x * 160) == 160) {
            EXPECT_NEAR(v.uv.x, 0.5f, 1e-5f);
        }

    // Bordered and tiled: corners as sliced, the middle 32 px repeated over 112.
    shape.size = {128, 64};
    shape.border = {16, 16, 16, 16};
    const auto framed = slicedTriangles(shape);
    std::set<long> cuts;
    for (const SliceVertex& v : framed) cuts.insert(std::lround(v.unit.x * 128));
    EXPECT_EQ(cuts, (std::set<long>{0, 16, 48, 80, 112, 128}));
    EXPECT_EQ(framed.size(), 15u * 6);  // each of the three rows: a piece, three repeats, a piece

    // A tiny picture over a large rectangle repeats at most maxTilesPerAxis times each way.
    shape.size = {5000, 3000};
    shape.spriteRect = {0, 0, 1, 1};
    shape.textureSize = {1, 1};
    shape.border = {};
    EXPECT_EQ(slicedTriangles(shape).size(), static_cast<std::size_t>(maxTilesPerAxis * maxTilesPerAxis * 6));
}
