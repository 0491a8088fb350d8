/*
 * Asks the UI raycast what lies under a screen point and checks both the set of hits and their
 * order, topmost first. Tests build overlapping images, run one frame to place them, then query by
 * name. Later changes to sibling order, sorting, groups or enabled state are queried without
 * another frame, so the raycast has to read that state at the time of the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRaycast.h"

using namespace engine;

namespace {

// Keeps the raycast's own order, so a comparison with a list of names checks what covers what as
// well as what is hit.
std::vector<std::string> namesAt(Scene& scene, Vec2 p) {
    std::vector<std::string> names;
    for (auto& hit : raycastUI(scene, p)) names.push_back(hit.gameObject->name());
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(UiRaycast, LaterSiblingsAndChildrenAreOnTop) {
    UiTestScene ui;
    Image& back = ui.image("back", 0, 0, 400, 400);
    ui.image("backChild", 50, 50, 100, 100, &back.gameObject());
    ui.image("front", 100, 100, 400, 400);
    ui.image("elsewhere", 800, 800, 10, 10);
    ui.frame();
    // back spans 0..400, backChild 50..150 and front 100..500, so all three hold this point. A
    // child covers its parent, but a later sibling covers the parent and the child.
    EXPECT_EQ(namesAt(ui.scene, {120, 120}), (Names{"front", "backChild", "back"}));
    EXPECT_EQ(namesAt(ui.scene, {60, 60}), (Names{"backChild", "back"}));
    EXPECT_EQ(namesAt(ui.scene, {700, 700}), Names{});
    // Edges: a point belongs to the rectangle it starts, not to the one it ends.
    EXPECT_EQ(namesAt(ui.scene, {400, 50}), Names{});
    EXPECT_EQ(namesAt(ui.scene, {0, 0}), Names{"back"});

    // The child moves along with its parent, so both end up above front.
    back.gameObject().setAsLastSibling();
    EXPECT_EQ(namesAt(ui.scene, {120, 120}), (Names{"backChild", "back", "front"}));
}

TEST(UiRaycast, OnlyActiveEnabledRaycastTargetsCount) {
    UiTestScene ui;
    ui.image("base", 0, 0, 100, 100);
    Image& off = ui.image("noTarget", 0, 0, 100, 100);
    // Each widget from here on differs from base in one respect, and all of them cover the tested
    // point.
    off.raycastTarget = false;
    Image& disabled = ui.image("disabled", 0, 0, 100, 100);
    disabled.setEnabled(false);
    ui.image("inactive", 0, 0, 100, 100).gameObject().setActive(false);
    Image& invisible = ui.image("invisible", 0, 0, 100, 100);
    invisible.color = Color::clear();  // transparent widgets still take clicks
    Label& label = ui.rect("label", 0, 0, 100, 100).addComponent<Label>();
    label.text = "x";
    ui.rect("plain", 0, 0, 100, 100);  // no graphic: nothing to hit
    ui.frame();
    EXPECT_EQ(namesAt(ui.scene, {50, 50}), (Names{"label", "invisible", "base"}));

    GameObject& loose = ui.scene.createObject("noCanvas");
    loose.addComponent<Image>();
    // Placed over the tested point, so it is its lack of a canvas that keeps it out of the result.
    // Switching off the scene's canvas then removes the rest.
    loose.transform().localPosition = {50, 50, 0};
    ui.canvas->setEnabled(false);
    EXPECT_EQ(namesAt(ui.scene, {50, 50}), Names{});
}

TEST(UiRaycast, CanvasSortingOrderComesBeforeHierarchy) {
    UiTestScene ui;
    ui.image("lowCanvasImage", 0, 0, 100, 100);

    GameObject& popupCanvas = ui.scene.createObject("popupCanvas");
    popupCanvas.addComponent<Canvas>().sortingOrder = 5;
    ui.image("popupImage", 0, 0, 100, 100, &popupCanvas);

    GameObject& laterCanvas = ui.scene.createObject("laterCanvas");
    // Root canvases with an equal sorting order fall back on their order in the hierarchy.
    laterCanvas.addComponent<Canvas>();  // same order as the first: the later root draws on top
    ui.image("laterImage", 0, 0, 100, 100, &laterCanvas);

    // A nested canvas that sorts on its own climbs above everything.
    GameObject& nested = ui.rect("nested", 0, 0, 100, 100);
    auto& nestedCanvas = nested.addComponent<Canvas>();
    // Without this flag the canvas's own sortingOrder has no effect, as the last check shows: the
    // value is still 9, yet the canvas drops below the popup's 5.
    nestedCanvas.overrideSorting = true;
    nestedCanvas.sortingOrder = 9;
    ui.image("nestedImage", 0, 0, 100, 100, &nested);
    ui.frame();

    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"nestedImage", "popupImage", "laterImage", "lowCanvasImage"}));
    nestedCanvas.overrideSorting = false;  // now drawn inside its parent canvas, after the first image
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"popupImage", "laterImage", "nestedImage", "lowCanvasImage"}));
}

TEST(UiRaycast, CanvasGroupsAndMasksFilterHits) {
    UiTestScene ui;
    ui.image("under", 0, 0, 300, 300);
    GameObject& panel = ui.rect("panel", 0, 0, 300, 300);
    auto& group = panel.addComponent<CanvasGroup>();
    ui.image("panelImage", 0, 0, 300, 300, &panel);
    // Has no graphic of its own and so never appears in the results; it is there to carry a second
    // group later.
    GameObject& island = ui.rect("island", 0, 0, 300, 300, &panel);
    ui.image("islandImage", 0, 0, 300, 300, &island);
    ui.frame();
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"islandImage", "panelImage", "under"}));

    // The group speaks for everything below it, so the image inside island disappears as well.
    group.blocksRaycasts = false;
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), Names{"under"});
    // Cuts island off from the panel's setting. Its image can be hit again, while panelImage still
    // follows the panel's group.
    island.addComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"islandImage", "under"}));
    group.setEnabled(false);  // a disabled group has no say
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"islandImage", "panelImage", "under"}));
    // Set while the group is off, then switched on with blocking restored, so the next check looks
    // at transparency alone.
    group.alpha = 0;
    group.setEnabled(true);
    group.blocksRaycasts = true;
    EXPECT_EQ(namesAt(ui.scene, {10, 10}), (Names{"islandImage", "panelImage", "under"}));  // invisible, still there

    // A mask clips its children: what sticks out cannot be hit.
    GameObject& viewport = ui.rect("viewport", 500, 500, 100, 100);
    viewport.addComponent<RectMask2D>();
    ui.image("tile", 50, 50, 100, 100, &viewport);  // half inside
    // The viewport spans 500..600 and the tile 550..650 on both axes. 560 is inside both; 620 is
    // on the tile but outside the viewport.
    EXPECT_EQ(namesAt(ui.scene, {560, 560}), Names{"tile"});
    EXPECT_EQ(namesAt(ui.scene, {620, 620}), Names{});
}

TEST(UiRaycast, UnusableButtonStillCoversWhatIsUnder) {
    UiTestScene ui;
    int clicks = 0;
    ui.button("under", 0, 0, 100, 100, &clicks);
    // A null counter, since this button is only there to cover the other one.
    ui.button("cover", 0, 0, 100, 100, nullptr).interactable = false;
    ui.frame();
    EXPECT_EQ(topMostUI(ui.scene, {50, 50})->name(), "cover");
    EXPECT_EQ(topMostUI(ui.scene, {500, 500}), nullptr);
}
