/*
 * Drives one long-lived SdlBackend through a series of scene changes and compares each frame it
 * shows, pixel by pixel, with the frame of a backend created just for that step. The long-lived
 * one can reuse what it drew before, while the new one has nothing to reuse, so a difference
 * points to an area that was not redrawn. The scene mixes translucent, clipped, textured and text
 * elements, so that a change in one also touches what lies under or over it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "UiTestScene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/window/SdlBackend.h"
#include "support/EnvironmentOverride.h"
#include "support/VirtualDisplay.h"

using namespace engine;
using zarnikel::testing::EnvironmentOverride;
using zarnikel::testing::VirtualDisplay;

namespace {

// Half of the cells have alpha 160, so what lies beneath shows through. Bilinear filtering over a
// stretched 4 x 4 picture makes one changed pixel spread into its neighbours' area.
std::shared_ptr<Texture2D> checkerPicture() {
    auto picture = std::make_shared<Texture2D>(4, 4);
    picture->filterMode = FilterMode::Bilinear;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            picture->setPixel32(x, y, (x + y) % 2 ? Color32{250, 200, 0, 255} : Color32{0, 90, 200, 160});
    picture->apply();
    return picture;
}

// Where two frames differ, in words; empty when they are the same.
std::string difference(const Texture2D& shown, const Texture2D& whole) {
    // Sizes are compared first because the loops below read both pictures with the bounds of the
    // first.
    if (shown.width() != whole.width() || shown.height() != whole.height())
        return "sizes differ: " + std::to_string(shown.width()) + "x" + std::to_string(shown.height()) + " and " +
               std::to_string(whole.width()) + "x" + std::to_string(whole.height());
    // The count goes up only for differing pixels, and the position is kept only while the count
    // was still 0.
    int count = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.getPixel32(x, y) != whole.getPixel32(x, y) && count++ == 0) firstX = x, firstY = y;
    if (count == 0) return {};
    return std::to_string(count) + " pixels differ, the first at (" + std::to_string(firstX) + ", " +
           std::to_string(firstY) + ")";
}

}  // namespace

// The window draws again only what changed since its last frame; after each
// kind of change the frame it shows is the frame a fresh window draws whole.
TEST(WindowRedraw, APartlyRedrawnFrameEqualsAWholeOne) {
    VirtualDisplay display("1280x1024x24");
    ASSERT_TRUE(display.running()) << "the window test needs its own X server: " << display.error();
    EnvironmentOverride environment;
    // Set before the first backend is created. Display and environment are also declared before
    // the backends, so they are destroyed after them.
    environment.useDisplay(display.name());

    UiTestScene ui;
    ui.image("backdrop", 0, 0, 1080, 1920).color = Color{0.2f, 0.25f, 0.3f, 1};  // opaque: nothing under it is drawn
    Image& square = ui.image("square", 100, 100, 200, 200);
    // Translucent and overlapping the picture: the square covers 100 to 300, the picture starts at
    // 250. The later move to (160, 130) changes the overlap from 50 x 50 to 110 x 80.
    square.color = Color{0.9f, 0.1f, 0.1f, 0.8f};
    const auto picture = checkerPicture();
    Image& pictured = ui.image("picture", 250, 250, 300, 300);
    pictured.sprite = Sprite::create(picture);
    Label& label = ui.rect("label", 80, 700, 700, 120).addComponent<Label>();
    label.text = "Fourteen cells";
    label.fontSize = 60;
    label.color = Color{1, 1, 1, 1};
    GameObject& window = ui.rect("window", 500, 1000, 400, 400);
    window.addComponent<RectMask2D>();
    // Reaches 100 beyond the window on each side, so the clip alone decides where it ends and a
    // resized clip shows.
    ui.image("inside", -100, -100, 600, 600, &window).color = Color{0.1f, 0.4f, 0.9f, 1};
    Image* row[3];
    for (int i = 0; i < 3; ++i) {
        row[i] = &ui.image("row" + std::to_string(i), 100 + 250.0f * static_cast<float>(i), 1600, 200, 150);
        row[i]->color = Color{0.2f, 0.8f, 0.3f + 0.3f * static_cast<float>(i), 1};
    }

    std::string whyNot;
    // Created once and kept for all changes, since its earlier frames are what the test is about.
    const auto shown = SdlBackend::create(ui.scene.screen(), whyNot);
    ASSERT_TRUE(shown) << whyNot;

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up and their order matters: the picture must be hidden before it can be
    // shown again. The lambdas capture by reference and act on the objects above.
    const Change changes[] = {
        {"the first frame", [] {}},
        {"moved", [&] { square.transform().setAnchoredPosition({160, 130}); }},
        {"hidden", [&] { pictured.gameObject().setActive(false); }},
        {"shown again and recoloured", [&] {
             pictured.gameObject().setActive(true);
             square.color = Color{0.3f, 0.9f, 0.9f, 0.5f};
         }},
        {"a picture changed in place", [&] {
             picture->setPixel32(1, 2, Color32{255, 0, 255, 255});
             picture->apply();
         }},
        {"a text changed", [&] { label.text = "Fifteen cells, and more"; }},
        {"a clip changed", [&] { window.transform().sizeDelta = {250, 300}; }},
        {"removed from the middle", [&] { row[1]->gameObject().setActive(false); }},
        {"nothing changed", [] {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        // The frame is run after the change and before either backend draws, so both present the
        // same state of the scene.
        ui.frame();
        shown->present(ui.scene);
        const auto partly = shown->shownFrame();
        ASSERT_TRUE(partly.has_value());

        const auto fresh = SdlBackend::create(ui.scene.screen(), whyNot);
        ASSERT_TRUE(fresh) << whyNot;
        fresh->present(ui.scene);
        const auto whole = fresh->shownFrame();
        ASSERT_TRUE(whole.has_value());
        // Comparing with an empty string makes a failure print the count and the first differing
        // pixel.
        EXPECT_EQ(difference(*partly, *whole), "");
    }
}
