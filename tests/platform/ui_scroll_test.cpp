/*
 * Scrolls a long list in a smaller view by dragging, by normalized position and through a
 * scrollbar, and checks how far the content has moved. The shared scene hangs the content from the
 * view's top, so contentY() is the distance scrolled: 0 shows the top and 1200 - 400 = 800 the
 * bottom. The normalized position runs the other way, from 1 at the top to 0 at the bottom.
 * Inertia is off except where gliding is tested, so that drags give exact results.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

// A 400 x 400 view at (100, 100) with a 400 x 1200 list hanging from its top.
struct ScrollScene : UiTestScene {
    GameObject* view = nullptr;
    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;

    explicit ScrollScene(ScrollRect::MovementType movement, bool inertia = false) {
        view = &rect("view", 100, 100, 400, 400);
        // Gives the view a surface that presses can hit, also where the content has no widget.
        view->addComponent<Image>();
        view->addComponent<RectMask2D>();
        scroll = &view->addComponent<ScrollRect>();
        content = &scene.createObject("content", view);
        Transform& t = content->transform();
        // With anchors and pivot at the top left, position 0 lines up both top edges, and a
        // positive y moves the list up.
        t.anchorMin = t.anchorMax = t.pivot = {0, 1};
        t.sizeDelta = {400, 1200};
        t.setAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = movement;
        scroll->inertia = inertia;
        // Runs once everything is wired up, so a test starts with a laid-out view and can send
        // input at once.
        frame();
    }
    float contentY() const { return content->transform().anchoredPosition().y; }
};

}  // namespace

TEST(UiScroll, DragMovesTheContentAlongTheEnabledAxisWithinItsBounds) {
    ScrollScene ui(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 1);  // top shown
    std::vector<Vec2> seen;
    ui.scroll->onValueChanged.addPersistentListener([&](Vec2 p) { seen.push_back(p); });

    dragFromTo(ui.scene, {300, 200}, {340, 350}, 3);  // sideways part ignored
    // The content follows the pointer one to one: 350 - 200 = 150.
    EXPECT_FLOAT_EQ(ui.contentY(), 150);
    EXPECT_FLOAT_EQ(ui.content->transform().anchoredPosition().x, 0);
    EXPECT_NEAR(ui.scroll->verticalNormalizedPosition(), 1 - 150.f / 800, 1e-5f);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 1 - 150.f / 800, 1e-5f);

    dragFromTo(ui.scene, {300, 150}, {300, 1450}, 4);  // far past the end
    // The drag asks for 1300 more, but the list stops once its last 400 units fill the view.
    EXPECT_FLOAT_EQ(ui.contentY(), 800);
    EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 0);
    dragFromTo(ui.scene, {300, 450}, {300, 150}, 2);
    dragFromTo(ui.scene, {300, 150}, {300, 40}, 2);  // the pointer leaves the view: the drag goes on
    // 300 back and then 110 back from the end: 800 - 300 - 110 = 390.
    EXPECT_FLOAT_EQ(ui.contentY(), 390);

    ui.scroll->setVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(ui.contentY(), 0);
    ui.scroll->setVerticalNormalizedPosition(0.25f);
    // A quarter up from the bottom means three quarters scrolled: 0.75 * 800.
    EXPECT_FLOAT_EQ(ui.contentY(), 600);
}

TEST(UiScroll, ElasticContentSpringsBackAndInertiaGlidesToAStop) {
    ScrollScene ui(ScrollRect::MovementType::Elastic, /*inertia*/ true);
    pressAt(ui.scene, {300, 400});
    movePointerTo(ui.scene, {300, 250});
    movePointerTo(ui.scene, {300, 200});  // pulled 200 px down past the top
    const float pulled = ui.contentY();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);  // less than the pointer: the pull resists
    releaseAt(ui.scene, {300, 200});
    ui.scene.runFor(1.0);
    // After the release the spring has a second to bring the list back to its top edge.
    EXPECT_NEAR(ui.contentY(), 0, 0.5f);

    // A quick flick up keeps the list moving after the release, then it stops.
    pressAt(ui.scene, {300, 150});
    movePointerTo(ui.scene, {300, 200});
    movePointerTo(ui.scene, {300, 250});
    releaseAt(ui.scene, {300, 300});
    // Taken after the release, so any further movement comes from the glide and not from the
    // pointer.
    const float atRelease = ui.contentY();
    ui.scene.runFor(0.2);
    EXPECT_GT(ui.contentY(), atRelease);
    ui.scene.runFor(5.0);
    // The speed ends at exactly zero instead of dying away for ever.
    EXPECT_EQ(ui.scroll->velocity.y, 0);
    EXPECT_GE(ui.contentY(), 0);
    // The half unit allows for the spring settling close to the end instead of exactly on it.
    EXPECT_LE(ui.contentY(), 800.5f);
}

TEST(UiScroll, ScrollbarShowsAndDrivesThePosition) {
    ScrollScene ui(ScrollRect::MovementType::Clamped);
    // Stands to the right of the view, which ends at x = 500, so the drags at x = 300 do not touch
    // it.
    GameObject& barObject = ui.rect("bar", 520, 100, 20, 400);
    barObject.addComponent<Image>();
    auto& bar = barObject.addComponent<Scrollbar>();
    // Makes the bar's value agree with the normalized position: 1 is the top in both.
    bar.direction = Scrollbar::Direction::BottomToTop;
    ui.scroll->setVerticalScrollbar(&bar);
    ui.frame();
    EXPECT_FLOAT_EQ(bar.value(), 1);
    // The handle's share of the bar is the share of the list that can be seen, one third.
    EXPECT_NEAR(bar.size(), 400.f / 1200, 1e-5f);

    dragFromTo(ui.scene, {300, 200}, {300, 600}, 2);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-5f);
    bar.setValue(0);
    // The link works both ways: setting the bar moves the content.
    EXPECT_FLOAT_EQ(ui.contentY(), 800);

    ui.scroll->setVerticalScrollbar(nullptr);
    // Were the bar still attached, this would bring the list back to its top, at 0.
    bar.setValue(1);
    EXPECT_FLOAT_EQ(ui.contentY(), 800);  // unhooked
}

TEST(UiScroll, WidgetsScrolledOutOfTheViewCannotBeClicked) {
    ScrollScene ui(ScrollRect::MovementType::Clamped);
    int clicks = 0;
    // y 1100..1200 in the content is its topmost row, which first lies at 400..500 on screen, just
    // inside the view.
    Button& tile = ui.button("tile", 0, 1100, 400, 100, &clicks, ui.content);  // the list's top row
    EXPECT_TRUE(click(ui.scene, tile.gameObject()));
    EXPECT_EQ(clicks, 1);
    ui.scroll->setVerticalNormalizedPosition(0);  // bottom of the list shown: the row is above the view
    EXPECT_GT(screenCenter(tile.gameObject()).y, 500);
    // The row's centre is now at 1250. The view's mask stops at 500, so the row cannot be hit
    // there although it is still active.
    EXPECT_FALSE(click(ui.scene, tile.gameObject()));
    EXPECT_EQ(clicks, 1);
}
