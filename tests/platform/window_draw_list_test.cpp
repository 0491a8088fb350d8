/*
 * Builds small scenes, runs a frame and checks the commands buildDrawList returns: which graphics
 * appear, in what order, and with which clip, colour, geometry and text. The helpers reduce a list
 * to object names, look up one command by name or measure its triangles, so names looked up within
 * a scene need to differ. Several tests then change the scene and build again without another
 * frame, because order, visibility and tint are read when the list is built.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/texture/Sprite.h"
#include "platform/texture/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/window/DrawList.h"

using namespace engine;

namespace {

// Builds its own list on each call, so it shows the scene as it is now, not a list the test took
// earlier.
std::vector<std::string> drawnNames(Scene& scene) {
    std::vector<std::string> names;
    for (const DrawCommand& c : buildDrawList(scene)) names.push_back(c.graphic->gameObject().name());
    return names;
}

// The pointer leads into the list and lasts only as long as the list does; a temporary list serves
// for one full expression. Null means nothing by that name is drawn.
const DrawCommand* commandOf(const std::vector<DrawCommand>& list, const std::string& name) {
    for (const DrawCommand& c : list)
        if (c.graphic->gameObject().name() == name) return &c;
    return nullptr;
}

Rect bounds(const DrawCommand& c) {
    // Starts inside out so that the first vertex sets both corners. Without vertices the size
    // would come out negative.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const DrawVertex& v : c.triangles) {
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

using Names = std::vector<std::string>;

}  // namespace

TEST(DrawList, CanvasesBySortingOrderThenHierarchyBackToFront) {
    UiTestScene ui;
    Image& back = ui.image("back", 0, 0, 400, 400);
    ui.image("backChild", 50, 50, 100, 100, &back.gameObject());
    ui.image("front", 100, 100, 400, 400);

    // A second root canvas under the first by its order, and a nested one sorting on its own.
    GameObject& lowObject = ui.scene.createObject("LowCanvas");
    lowObject.addComponent<Canvas>().sortingOrder = -1;
    ui.image("low", 0, 0, 10, 10, &lowObject);
    GameObject& popup = ui.rect("popup", 0, 0, 100, 100);
    Canvas& popupCanvas = popup.addComponent<Canvas>();
    // Takes popup out of its parent canvas's order, so its image is sorted by 5 and lands after
    // front.
    popupCanvas.overrideSorting = true;
    popupCanvas.sortingOrder = 5;
    ui.image("popupImage", 0, 0, 50, 50, &popup);
    ui.frame();
    EXPECT_EQ(drawnNames(ui.scene), (Names{"low", "back", "backChild", "front", "popupImage"}));

    // Moving back to the end takes its child along, and both now come after front. Order -2 puts
    // popup under LowCanvas at -1.
    back.gameObject().setAsLastSibling();
    popupCanvas.sortingOrder = -2;
    EXPECT_EQ(drawnNames(ui.scene), (Names{"popupImage", "low", "front", "back", "backChild"}));
}

TEST(DrawList, OnlyWhatIsShownIsDrawn) {
    UiTestScene ui;
    Image& hidden = ui.image("hidden", 0, 0, 10, 10);
    ui.image("hiddenChild", 0, 0, 10, 10, &hidden.gameObject());
    Image& disabled = ui.image("disabled", 0, 0, 10, 10);
    Image& clear = ui.image("clear", 0, 0, 10, 10);
    Image& empty = ui.image("empty", 0, 0, 0, 10);
    Image& faded = ui.image("faded", 0, 0, 10, 10);
    GameObject& panel = ui.rect("panel", 0, 0, 100, 100);
    ui.image("inPanel", 0, 0, 10, 10, &panel);
    ui.image("shown", 0, 0, 10, 10);
    // Deactivating the parent also removes hiddenChild, which was not switched off itself.
    hidden.gameObject().setActive(false);
    disabled.setEnabled(false);
    clear.color = Color::clear();  // still takes clicks, but nothing to see
    // Colour alpha and renderer alpha multiply, 0.5 * 0.5 = 0.25. The group's 0.5 scales inPanel
    // in the same way.
    faded.color = {1, 1, 1, 0.5f};
    faded.rendererAlpha = 0.5f;
    auto& group = panel.addComponent<CanvasGroup>();
    group.alpha = 0.5f;
    (void)empty;
    ui.frame();

    auto list = buildDrawList(ui.scene);
    EXPECT_EQ(drawnNames(ui.scene), (Names{"faded", "inPanel", "shown"}));
    EXPECT_FLOAT_EQ(commandOf(list, "faded")->color.a, 0.25f);
    EXPECT_FLOAT_EQ(commandOf(list, "inPanel")->color.a, 0.5f);

    group.alpha = 0;
    // The group covers only inPanel, so it is the disabled canvas that takes faded and shown off
    // the list.
    ui.canvas->setEnabled(false);
    EXPECT_TRUE(buildDrawList(ui.scene).empty());
}

TEST(DrawList, MasksClipTheirChildrenAndShowTheirGraphicOnlyWhenAsked) {
    UiTestScene ui;
    Image& viewport = ui.image("viewport", 100, 100, 200, 300);
    auto& mask = viewport.gameObject().addComponent<Mask>();
    // Starts 50 left of the viewport, so inner covers x 50 to 150 and y 100 to 200 on the screen.
    // The viewport begins at x = 100, which leaves 100 to 150: the 50 by 100 clip expected for
    // deep.
    Image& content = ui.image("content", -50, 0, 500, 500, &viewport.gameObject());
    GameObject& inner = ui.rect("inner", 0, 0, 100, 100, &content.gameObject());
    inner.addComponent<RectMask2D>();
    ui.image("deep", 0, 0, 400, 400, &inner);
    ui.image("outside", 0, 0, 50, 50);
    ui.frame();

    auto list = buildDrawList(ui.scene);
    ASSERT_EQ(drawnNames(ui.scene), (Names{"viewport", "content", "deep", "outside"}));
    // A mask clips its children, not its own graphic.
    EXPECT_FALSE(commandOf(list, "viewport")->clip.has_value());
    EXPECT_EQ(commandOf(list, "content")->clip, (Rect{100, 100, 200, 300}));
    // Clips nest: the inner mask's rectangle (50..150 across) within the viewport's.
    EXPECT_EQ(commandOf(list, "deep")->clip, (Rect{100, 100, 50, 100}));
    EXPECT_FALSE(commandOf(list, "outside")->clip.has_value());

    mask.showMaskGraphic = false;
    EXPECT_EQ(drawnNames(ui.scene), (Names{"content", "deep", "outside"}));
    // Disabling the mask lifts the clip from content, whereas hiding its graphic only removed the
    // viewport's own command.
    mask.setEnabled(false);
    EXPECT_FALSE(commandOf(buildDrawList(ui.scene), "content")->clip.has_value());
}

TEST(DrawList, ImagesGiveTheirRectangleSpriteRegionFillAndTurn) {
    UiTestScene ui;
    Image& plain = ui.image("plain", 10, 20, 100, 50);
    plain.color = {1, 0, 0, 1};

    auto texture = std::make_shared<Texture2D>(64, 32);
    Image& sprite = ui.image("sprite", 0, 0, 100, 100);
    sprite.sprite = Sprite::create(texture, Rect{16, 8, 32, 16});

    Image& fill = ui.image("fill", 200, 0, 100, 40);
    fill.type = Image::Type::Filled;
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.25f;

    Image& aspect = ui.image("aspect", 400, 0, 100, 100);
    aspect.sprite = sprite.sprite;
    aspect.preserveAspect = true;

    Image& turned = ui.image("turned", 600, 600, 100, 20);
    turned.transform().pivot = {0.5f, 0.5f};
    turned.transform().localEulerAngles = {0, 0, 90};

    Image& none = ui.image("none", 0, 0, 10, 10);
    none.type = Image::Type::Filled;
    // An amount of 0 leaves no area, so there is no command at all instead of an empty one.
    none.fillAmount = 0;
    ui.frame();

    auto list = buildDrawList(ui.scene);
    EXPECT_EQ(commandOf(list, "none"), nullptr);

    const DrawCommand& p = *commandOf(list, "plain");
    EXPECT_EQ(p.texture, nullptr);
    EXPECT_EQ(p.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(p.triangles.size(), 6u);
    EXPECT_EQ(bounds(p), (Rect{10, 20, 100, 50}));

    const DrawCommand& s = *commandOf(list, "sprite");
    EXPECT_EQ(s.texture, texture);
    // The image spans 0 to 100 both ways, so a vertex at 0 is on the left or bottom edge. Texels
    // 16 to 48 of 64 give u 0.25 to 0.75, and rows 8 to 24 of 32 give the same for v.
    for (const DrawVertex& v : s.triangles) {
        // The sprite's region of the texture, v counted from the bottom row.
        EXPECT_FLOAT_EQ(v.uv.x, v.position.x == 0 ? 0.25f : 0.75f);
        EXPECT_FLOAT_EQ(v.uv.y, v.position.y == 0 ? 0.25f : 0.75f);
    }

    EXPECT_EQ(bounds(*commandOf(list, "fill")), (Rect{200, 0, 25, 40}));
    // A 2:1 sprite in a square: full width, half height, centred.
    EXPECT_EQ(bounds(*commandOf(list, "aspect")), (Rect{400, 25, 100, 50}));

    const Rect t = bounds(*commandOf(list, "turned"));
    EXPECT_NEAR(t.x, 590, 1e-3f);  // a quarter turn about its pivot, now its centre (600, 600)
    EXPECT_NEAR(t.width, 20, 1e-3f);
    // The 100 by 20 image now stands 20 wide and 100 high, so its corner is at 600 - 10 = 590 and
    // 600 - 50 = 550.
    EXPECT_NEAR(t.y, 550, 1e-3f);
    EXPECT_NEAR(t.height, 100, 1e-3f);
}

TEST(DrawList, LabelsCarryTheirRunsAndWidgetsShowTheirState) {
    UiTestScene ui;
    GameObject& title = ui.rect("title", 0, 1000, 600, 100);
    Label& label = title.addComponent<Label>();
    label.text = "<color=#00FF00>Level</color> 3";
    label.fontSize = 40;
    label.alignment = TextAlignment::Center;
    // The colour tag replaces red, green and blue but the label's alpha stays, so the first run is
    // green at 0.5.
    label.color = {1, 1, 1, 0.5f};

    int clicks = 0;
    Button& button = ui.button("button", 500, 500, 200, 100, &clicks);  // away from the pointer
    button.interactable = false;

    GameObject& fieldObject = ui.rect("field", 0, 300, 400, 80);
    fieldObject.addComponent<Image>();
    InputField& field = fieldObject.addComponent<InputField>();
    GameObject& fieldText = ui.rect("fieldText", 0, 0, 400, 80, &fieldObject);
    Label& typed = fieldText.addComponent<Label>();
    field.textComponent = &typed;
    field.setText("cat");
    ui.frame();

    auto list = buildDrawList(ui.scene);
    const DrawCommand& l = *commandOf(list, "title");
    ASSERT_TRUE(l.text.has_value());
    EXPECT_EQ(l.text->box, (Rect{0, 1000, 600, 100}));
    EXPECT_EQ(l.text->alignment, TextAlignment::Center);
    EXPECT_FLOAT_EQ(l.text->pixelsPerUnit, 1);
    ASSERT_EQ(l.text->runs.size(), 2u);
    EXPECT_EQ(l.text->runs[0].color, (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(l.text->runs[1].text, " 3");
    EXPECT_EQ(l.text->runs[1].size, 40);

    // A button that cannot be used is dimmed.
    EXPECT_EQ(commandOf(list, "button")->color, selectionTint(Selectable::SelectionState::Disabled));
    button.interactable = true;
    EXPECT_EQ(commandOf(buildDrawList(ui.scene), "button")->color, Color::white());

    // A focused text input blinks its caret after the text.
    EXPECT_FALSE(commandOf(list, "fieldText")->text->caret);
    field.activateInputField();
    ui.frame();
    bool shown = false, hidden = false;
    // The caret changes as frames pass, so a single look could catch either state. Each of the
    // ninety frames is sampled from a new list, and both states must turn up at least once.
    for (int i = 0; i < 90; ++i) {
        const bool caret = commandOf(buildDrawList(ui.scene), "fieldText")->text->caret;
        (caret ? shown : hidden) = true;
        ui.frame();
    }
    EXPECT_TRUE(shown && hidden);
}
