/*
 * Sends pointer input through the scene and checks which widget reacts, how often and in what
 * order. Tests build widgets with UiTestScene, run a frame so that they have their place on
 * screen, then press, move and release through the driver's helpers. Reactions are collected in
 * local counters and logs that the listeners capture by reference, so these locals have to outlive
 * the input that is sent. click() also reports whether the input reached the wanted object, which
 * is separate from whether the button fired.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Toggle.h"
#include "support/UiDriver.h"

using namespace engine;

TEST(UiClick, ClickThroughInputFiresTheButtonOnce) {
    UiTestScene ui;
    int clicks = 0;
    Button& ok = ui.button("ok", 100, 100, 200, 80, &clicks);
    ui.frame();
    EXPECT_TRUE(click(ui.scene, ok.gameObject()));
    EXPECT_EQ(clicks, 1);
    ui.frame();  // nothing more without input
    EXPECT_EQ(clicks, 1);
    // One pixel outside the button's lower-left corner, which is at (100, 100).
    clickAt(ui.scene, {99, 99});
    EXPECT_EQ(clicks, 1);
}

// Each switch is turned back on before the next is tried, so one cause at a time blocks the click.
TEST(UiClick, OnlyUsableButtonsReact) {
    UiTestScene ui;
    int clicks = 0;
    Button& b = ui.button("b", 0, 0, 100, 100, &clicks);
    ui.frame();

    b.interactable = false;
    EXPECT_TRUE(click(ui.scene, b.gameObject()));  // it is hit ...
    EXPECT_EQ(clicks, 0);                          // ... but does not click
    b.interactable = true;

    b.setEnabled(false);
    click(ui.scene, b.gameObject());
    EXPECT_EQ(clicks, 0);
    b.setEnabled(true);

    // The group sits on the canvas, an ancestor of the button, and still blocks it.
    auto& group = ui.canvasObject->addComponent<CanvasGroup>();
    group.interactable = false;
    click(ui.scene, b.gameObject());
    EXPECT_EQ(clicks, 0);
    group.interactable = true;

    b.gameObject().setActive(false);
    // An inactive object cannot be hit, so here the click itself reports failure, unlike the
    // non-interactable case.
    EXPECT_FALSE(click(ui.scene, b.gameObject()));
    EXPECT_EQ(clicks, 0);
    b.gameObject().setActive(true);

    // With every switch restored the same click counts, which shows that the zeros above came from
    // the switches.
    EXPECT_TRUE(click(ui.scene, b.gameObject()));
    EXPECT_EQ(clicks, 1);
    b.interactable = false;
    EXPECT_FALSE(b.click());  // a click from code obeys the same rule
    EXPECT_EQ(clicks, 1);
}

TEST(UiClick, TheWidgetOnTopWinsAndCoversWhatIsUnder) {
    UiTestScene ui;
    int under = 0, over = 0;
    Button& bottom = ui.button("bottom", 0, 0, 200, 200, &under);
    // Both buttons have their centre at (100, 100), so a click there lies within either one.
    Button& top = ui.button("top", 50, 50, 100, 100, &over);
    ui.frame();
    EXPECT_TRUE(click(ui.scene, top.gameObject()));
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    top.interactable = false;  // a disabled button still swallows the click
    click(ui.scene, top.gameObject());
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);

    // A full-screen blocker (an input mask) stops everything.
    ui.image("inputMask", 0, 0, 1080, 1920);
    auto result = click(ui.scene, bottom.gameObject());
    EXPECT_FALSE(result);
    // The failure message names the object that was in the way.
    EXPECT_NE(std::string(result.message()).find("inputMask"), std::string::npos) << result.message();
    EXPECT_EQ(under, 0);
}

TEST(UiClick, ChildGraphicPassesTheClickToItsButton) {
    UiTestScene ui;
    int clicks = 0;
    Button& b = ui.button("b", 0, 0, 200, 100, &clicks);
    // The caption covers the middle of the button, so the point (100, 50) hits the label first and
    // the click has to travel up to the parent.
    GameObject& caption = ui.rect("caption", 10, 10, 180, 80, &b.gameObject());
    caption.addComponent<Label>().text = "Play";
    ui.frame();
    clickAt(ui.scene, {100, 50});
    EXPECT_EQ(clicks, 1);
}

TEST(UiClick, PressAndReleaseMustBeOnTheSameTarget) {
    UiTestScene ui;
    int a = 0, b = 0;
    ui.button("a", 0, 0, 100, 100, &a);
    ui.button("b", 200, 0, 100, 100, &b);
    ui.frame();
    pressAt(ui.scene, {50, 50});
    releaseAt(ui.scene, {250, 50});
    EXPECT_EQ(a + b, 0);
    pressAt(ui.scene, {50, 50});
    movePointerTo(ui.scene, {60, 50});
    // The pointer moved, but it was pressed and released on the same button, and no scroll view is
    // there to turn the movement into a drag.
    releaseAt(ui.scene, {55, 50});
    EXPECT_EQ(a, 1);
}

TEST(UiClick, DraggingAScrollViewFromAButtonCancelsTheClick) {
    UiTestScene ui;
    GameObject& view = ui.rect("view", 0, 0, 400, 400);
    view.addComponent<Image>();
    auto& scroll = view.addComponent<ScrollRect>();
    GameObject& content = ui.rect("content", 0, 0, 400, 1200, &view);
    scroll.content = &content;
    scroll.horizontal = false;
    // With clamped movement the content could not follow this drag: its bottom edge already meets
    // the view's bottom, and moving up would open a gap.
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    // Without a glide after the release, the content stays exactly where the drag left it.
    scroll.inertia = false;
    int clicks = 0;
    ui.button("tile", 0, 0, 400, 100, &clicks, &content);
    ui.frame();

    dragFromTo(ui.scene, {200, 50}, {200, 150}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.transform().anchoredPosition().y, 100, 1e-3f);
    // A small wobble under the drag threshold is still a click.
    dragFromTo(ui.scene, {200, 160}, {203, 164}, 2);
    // The tile has moved up with the content to y 100..200, so the press at 160 is on it. The
    // movement of (3, 4) is 5 pixels long.
    EXPECT_EQ(clicks, 1);
}

TEST(UiClick, PointerNotificationsReachEventTriggers) {
    UiTestScene ui;
    Image& img = ui.image("hold", 100, 100, 100, 100);
    auto& trigger = img.gameObject().addComponent<EventTrigger>();
    std::vector<std::string> log;
    trigger.pointerDown.addPersistentListener([&](PointerEventData&) { log.push_back("down"); });
    trigger.pointerUp.addPersistentListener([&](PointerEventData&) { log.push_back("up"); });
    trigger.pointerClick.addPersistentListener(
        [&](PointerEventData& e) { log.push_back("click" + std::to_string(e.clickCount)); });
    trigger.pointerEnter.addPersistentListener([&](PointerEventData&) { log.push_back("enter"); });
    trigger.pointerExit.addPersistentListener([&](PointerEventData&) { log.push_back("exit"); });
    ui.frame();

    pressAt(ui.scene, {150, 150});
    // The press is also the pointer's first arrival here, and down is reported before enter.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "enter"}));
    ui.scene.runFor(1.0);  // held: nothing new
    releaseAt(ui.scene, {150, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"down", "enter", "up", "click1"}));
    log.clear();
    // A pause long enough for the click count to start again at 1; without it the next click could
    // count as a second one.
    ui.scene.runFor(1.0);
    clickAt(ui.scene, {150, 150});
    clickAt(ui.scene, {150, 150});  // soon after: a double click
    movePointerTo(ui.scene, {500, 500});
    // There is no second enter, because the pointer never left the image between the clicks.
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click1", "down", "up", "click2", "exit"}));
    EXPECT_FALSE(ui.scene.system<EventSystem>().isPointerOverGameObject());
}

TEST(UiClick, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    UiTestScene ui;
    int clicks = 0;
    Button& b = ui.button("b", 0, 0, 100, 100, &clicks);
    b.onClick.addListener([] { throw std::runtime_error("boom"); });
    b.onClick.addListener([&] { ++clicks; });
    ui.frame();
    // Has to exist before the click, so that it is listening when the handler throws.
    LogCapture capture;
    click(ui.scene, b.gameObject());
    // The button's own counter ran before the throwing listener and the last listener ran after
    // it, so one failure does not cut the list short.
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(capture.contains("boom"));
}

TEST(UiClick, ToggleFlipsOnClickOnlyWhenUsable) {
    UiTestScene ui;
    // The image gives the toggle something for the pointer to hit.
    GameObject& o = ui.image("toggle", 0, 0, 100, 100).gameObject();
    auto& toggle = o.addComponent<Toggle>();
    std::vector<bool> seen;
    toggle.onValueChanged.addPersistentListener([&](bool v) { seen.push_back(v); });
    ui.frame();
    click(ui.scene, o);
    click(ui.scene, o);
    toggle.interactable = false;
    click(ui.scene, o);
    // The toggle starts switched off, so the first click reports true. The third click, made while
    // it is not interactable, reports nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}
