/*
 * Checks how a canvas turns its own units into screen pixels. The first test asks the scaler for
 * its factor directly, without a scene. The others build a canvas with anchored children, bring it
 * up to date by a frame or a forced update, and compare world rectangles with pixel positions. A
 * changed screen size is read back after another frame has run.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasScaler.h"

using namespace engine;

namespace {

// Compares field by field with a small tolerance, since the rectangles come out of chained float
// scaling and offsets.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

}  // namespace

TEST(CanvasScaler, FactorFromScreenSize) {
    struct Case {
        CanvasScaler::ScreenMatchMode mode;
        float match;
        ScreenInfo screen;
        float expected;
    };
    using M = CanvasScaler::ScreenMatchMode;
    // The two ratios are screen width / 1080 and screen height / 1920. For 2160 x 960 they are 2
    // and 0.5: Expand takes the smaller, Shrink the larger. The even blend gives 1 and not the
    // plain average 1.25, because the ratios are blended as powers: 2^0.5 * 0.5^0.5 = 1.
    const Case cases[] = {
        {M::MatchWidthOrHeight, 0, {1080, 1920}, 1.0f},
        {M::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        {M::MatchWidthOrHeight, 0, {1080, 1620}, 1.0f},      // width decides
        {M::MatchWidthOrHeight, 1, {1080, 1620}, 0.84375f},  // height decides
        {M::MatchWidthOrHeight, 0.5f, {2160, 960}, 1.0f},    // twice as wide, half as high: even blend
        {M::Expand, 0, {2160, 960}, 0.5f},
        {M::Shrink, 0, {2160, 960}, 2.0f},
    };
    CanvasScaler scaler;
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        scaler.screenMatchMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFactorFor(c.screen), c.expected, 1e-5f)
            << c.screen.width << "x" << c.screen.height << " match " << c.match;
    }
    // In this mode the reference resolution set above plays no part; the factor comes back as it
    // was given.
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1920 * 0.7f / 947;
    EXPECT_NEAR(scaler.scaleFactorFor({1080, 1920}), 1.4192f, 1e-4f);
}

// The canvas maps its units onto screen pixels: a widget's world rectangle is
// where it is on screen, for any screen, and corner-anchored widgets follow the
// screen's edges when it changes.
TEST(Canvas, ScreenSpaceCanvasPutsWidgetsInScreenPixels) {
    UiTestScene ui(1080, 1920);
    auto& scaler = ui.canvasObject->addComponent<CanvasScaler>();
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = {1080, 1920};

    GameObject& full = ui.scene.createObject("full", ui.canvasObject);
    full.transform().anchorMin = {0, 0};
    full.transform().anchorMax = {1, 1};
    full.transform().sizeDelta = {0, 0};

    GameObject& corner = ui.scene.createObject("corner", ui.canvasObject);
    Transform& t = corner.transform();
    // Anchors and pivot all sit at the top right, so the position is the gap between the widget's
    // top-right corner and the canvas's. The right edge lands at 1080 - 10 and the left edge
    // another 100 further in, at 1080 - 110.
    t.anchorMin = t.anchorMax = t.pivot = {1, 1};
    t.sizeDelta = {100, 50};
    t.setAnchoredPosition({-10, -20});

    ui.frame();
    expectRect(full.transform().worldRect(), {0, 0, 1080, 1920});
    expectRect(corner.transform().worldRect(), {1080 - 110, 1920 - 70, 100, 50});
    EXPECT_NEAR(ui.canvas->scaleFactor(), 1.0f, 1e-6f);

    ui.scene.screen() = {540, 960};
    ui.frame();
    EXPECT_NEAR(ui.canvas->scaleFactor(), 0.5f, 1e-6f);
    expectRect(full.transform().worldRect(), {0, 0, 540, 960});
    // The offsets of 110 and 70 canvas units shrink with the factor 0.5 to 55 and 35 pixels.
    expectRect(corner.transform().worldRect(), {540 - 55, 960 - 35, 50, 25});
    EXPECT_NEAR(ui.canvasObject->transform().rect().width, 1080, 1e-3f);  // canvas units stay the reference
}

TEST(Canvas, CanvasUnderAScaledManagerStillMapsToPixels) {
    Scene scene;
    scene.screen() = {800, 600};
    GameObject& manager = scene.createObject("manager");
    manager.transform().localScale = {3, 3, 1};
    manager.transform().localPosition = {50, 70, 0};
    GameObject& canvasObject = scene.createObject("canvas", &manager);
    canvasObject.addComponent<Canvas>();
    GameObject& full = scene.createObject("full", &canvasObject);
    full.transform().anchorMin = {0, 0};
    full.transform().anchorMax = {1, 1};
    full.transform().sizeDelta = {0, 0};
    // The canvas has to cancel its parent's scale of 3 and its shift of (50, 70); otherwise the
    // stretched child would not cover exactly the screen. No scene step is needed for this.
    Canvas::forceUpdateCanvases(scene);
    expectRect(full.transform().worldRect(), {0, 0, 800, 600});
}
