#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTestScene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/window/SdlBackend.h"
#include "support/EnvironmentOverride.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::VirtualDisplay;

namespace {

struct CoverCase {
    const char* name;
    bool holeInPicture;  // the picture's bottom-left quarter is see-through
    float pictureWidth;  // of the 1080-point screen
    float pictureAlpha;
    Color32 bottomLeft, topRight;  // seen at these quarters
};

const Color32 RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255};

// A red screen with a blue picture stretched over it, in the window and captured.
Texture2D drawnScreen(const CoverCase& c) {
    UiTestScene ui;
    ui.image("under", 0, 0, 1080, 1920).color = Color{1, 0, 0, 1};
    auto picture = std::make_shared<Texture2D>(2, 2);
    picture->filterMode = FilterMode::Point;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) picture->setPixel32(x, y, c.holeInPicture && x == 0 && y == 0 ? Color32{0, 0, 0, 0} : BLUE);
    picture->apply();
    Image& over = ui.image("over", 0, 0, c.pictureWidth, 1920);
    over.sprite = Sprite::create(picture);
    over.color = Color{1, 1, 1, c.pictureAlpha};

    std::string whyNot;
    const auto window = SdlBackend::create(ui.scene.screen(), whyNot);
    EXPECT_TRUE(window) << whyNot;
    if (!window) return {};
    window->attach(ui.scene);
    ui.frame();
    window->present(ui.scene);
    auto shot = window->captureScreen();
    EXPECT_TRUE(shot.has_value());
    return shot ? *shot : Texture2D{};
}

void expectNear(Color32 actual, Color32 expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 2) << where;
    EXPECT_NEAR(actual.g, expected.g, 2) << where;
    EXPECT_NEAR(actual.b, expected.b, 2) << where;
}

}  // namespace

// The window skips what lies under a full-screen opaque picture; whatever
// is not both (a see-through pixel, a narrower picture, a faded one) still
// lets what is under it show.
TEST(WindowCover, OnlyAFullScreenOpaquePictureHidesWhatIsUnderIt) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    environment.useDisplay(display.name());

    const CoverCase cases[] = {
        {"opaque over the whole screen", false, 1080, 1, BLUE, BLUE},
        {"a see-through quarter", true, 1080, 1, RED, BLUE},
        {"half the screen wide", false, 540, 1, BLUE, RED},
        {"faded to half", false, 1080, 0.5f, Color32{128, 0, 128, 255}, Color32{128, 0, 128, 255}},
    };
    for (const CoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Texture2D shot = drawnScreen(c);
        ASSERT_EQ(shot.width(), 1080);
        ASSERT_EQ(shot.height(), 1920);
        expectNear(shot.getPixel32(270, 480), c.bottomLeft, "bottom-left quarter");
        expectNear(shot.getPixel32(810, 1440), c.topRight, "top-right quarter");
    }
}
