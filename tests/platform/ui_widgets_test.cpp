/*
 * Drives UI events, toggles, sliders, text fields and rich text through their public calls and
 * checks what comes back. The widget tests build a UiTestScene, then change a widget from code or
 * through simulated clicks, drags and typing. Where notices matter, listeners append to a local
 * vector, which shows both their order and their number. Tests that send pointer or keyboard input
 * run a frame first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {
struct Owner : Component {};
}  // namespace

// ---- events ----

TEST(UiEvent, RemoveAllListenersKeepsTheSceneBindings) {
    UiEvent<int> event;
    std::vector<std::string> log;
    event.addListener([&](int v) { log.push_back("runtime" + std::to_string(v)); });
    event.addPersistentListener([&](int v) { log.push_back("scene" + std::to_string(v)); });
    event.invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"scene1", "runtime1"}));  // bindings run first

    event.removeAllListeners();
    event.addListener([&](int v) { log.push_back("again" + std::to_string(v)); });
    log.clear();
    event.invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"scene2", "again2"}));
    EXPECT_EQ(event.persistentListenerCount(), 1);
    EXPECT_EQ(event.listenerCount(), 1);
}

TEST(UiEvent, ListenersChangedDuringACallAndDeadTargets) {
    UiEvent<> event;
    std::vector<std::string> log;
    // Declared ahead of the first listener, which captures it by reference, and filled in before
    // the event is invoked, so the removal inside the call sees a real id.
    ListenerId second;
    event.addListener([&] {
        log.push_back("first");
        event.removeListener(second);
        event.addListener([&] { log.push_back("added"); });
    });
    second = event.addListener([&] { log.push_back("second"); });
    event.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));  // removed: skipped; added: next time

    Scene scene;
    auto& owner = scene.createObject("owner").addComponent<Owner>();
    event.addListener(owner, [&] { log.push_back("owner"); });
    destroy(&owner.gameObject());
    log.clear();
    // Runs "first" and the "added" listener left by the earlier call. "first" removes an id that
    // is already gone, which changes nothing, and adds one more listener that again waits for a
    // later call, so "added" is logged once.
    event.invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

// ---- toggles ----

TEST(UiToggle, NotifyOnlyOnChangeAndNotWhenSilent) {
    UiTestScene ui;
    auto& toggle = ui.image("t", 0, 0, 50, 50).gameObject().addComponent<Toggle>();
    Image& check = ui.image("check", 0, 0, 50, 50, &toggle.gameObject());
    toggle.graphic = &check;
    std::vector<bool> seen;
    toggle.onValueChanged.addPersistentListener([&](bool v) { seen.push_back(v); });

    toggle.setIsOn(true);
    toggle.setIsOn(true);  // same value: no notice
    // The silent setter still moves the state and the check graphic; only the notice is left out.
    // As the value really is false afterwards, the later setIsOn(true) is a change and gives the
    // second true in the list.
    toggle.setIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(check.rendererAlpha, 0);
    toggle.interactable = false;  // code can still switch what the player cannot
    toggle.setIsOn(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_EQ(check.rendererAlpha, 1);
}

TEST(UiToggle, GroupKeepsOneOn) {
    UiTestScene ui;
    auto& group = ui.canvasObject->addComponent<ToggleGroup>();
    std::vector<Toggle*> pencils;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        auto& t = ui.image("pencil" + std::to_string(i), 100.f * i, 0, 100, 100).gameObject().addComponent<Toggle>();
        t.setGroup(&group);
        t.onValueChanged.addPersistentListener(
            [&log, i](bool v) { log.push_back(std::to_string(i) + (v ? "on" : "off")); });
        pencils.push_back(&t);
    }
    ui.frame();  // the group's start turns its first toggle on
    EXPECT_TRUE(pencils[0]->isOn());
    log.clear();

    // Switching toggle 2 on switches toggle 0 off, and the notice of the one going off comes
    // first.
    click(ui.scene, pencils[2]->gameObject());
    EXPECT_EQ(log, (std::vector<std::string>{"0off", "2on"}));
    EXPECT_EQ(group.activeToggles(), std::vector<Toggle*>{pencils[2]});

    log.clear();
    // The click leaves the toggle on yet still sends "2on", unlike setIsOn with an unchanged
    // value, so a listener can hear the same state twice.
    click(ui.scene, pencils[2]->gameObject());  // the only one on cannot go off
    EXPECT_TRUE(pencils[2]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"2on"}));

    group.allowSwitchOff = true;
    click(ui.scene, pencils[2]->gameObject());
    EXPECT_FALSE(group.anyTogglesOn());

    pencils[1]->setIsOnWithoutNotify(true);
    // Once inactive, toggle 0 no longer counts among the group's toggles, so turning it on does
    // not turn toggle 1 off, and the size falls from 3 to 2.
    pencils[0]->gameObject().setActive(false);  // a pooled pencil leaves the group
    pencils[0]->setIsOn(true);
    EXPECT_TRUE(pencils[1]->isOn());
    EXPECT_EQ(group.toggles().size(), 2u);
}

// ---- sliders ----

TEST(UiSlider, ValueIsClampedToTheRangeSetBeforeIt) {
    struct Case {
        float max;
        float value;
        // Chooses whether the maximum is set before or after the value. Raising it afterwards does
        // not bring back what was cut.
        bool maxFirst;
        float expected;
    };
    const Case cases[] = {
        {100, 40, true, 40},
        {100, 40, false, 1},  // the default maximum of 1 cut it first
        {100, 140, true, 100},
        {100, -5, true, 0},
    };
    UiTestScene ui;
    for (const Case& c : cases) {
        auto& slider = ui.rect("slider", 0, 0, 200, 20).addComponent<Slider>();
        if (c.maxFirst) slider.setMaxValue(c.max);
        slider.setValue(c.value);
        if (!c.maxFirst) slider.setMaxValue(c.max);
        EXPECT_EQ(slider.value(), c.expected) << c.max << " " << c.value << " " << c.maxFirst;
    }
}

TEST(UiSlider, RangeChangesNotifyAndWholeNumbersRound) {
    UiTestScene ui;
    auto& slider = ui.rect("slider", 0, 0, 200, 20).addComponent<Slider>();
    std::vector<float> seen;
    slider.onValueChanged.addPersistentListener([&](float v) { seen.push_back(v); });
    slider.setMaxValue(20);
    slider.setValue(15);
    slider.setMaxValue(10);  // cuts the value: notified
    slider.setWholeNumbers(true);
    slider.setValue(2.5f);  // halves go to the even number
    // The silent setter rounds too: 7.6 becomes 8, which is 8 / 10 = 0.8 of the range, while the
    // list of notices still ends at 2.
    slider.setValueWithoutNotify(7.6f);
    EXPECT_EQ(seen, (std::vector<float>{15, 10, 2}));
    EXPECT_EQ(slider.value(), 8);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.8f);
}

TEST(UiSlider, FillAndHandleFollowAndThePointerSetsTheValue) {
    UiTestScene ui;
    GameObject& track = ui.rect("slider", 100, 100, 200, 20);
    track.addComponent<Image>();
    auto& slider = track.addComponent<Slider>();
    GameObject& fill = ui.rect("fill", 0, 0, 0, 0, &track);
    GameObject& handle = ui.rect("handle", 0, 0, 10, 20, &track);
    handle.transform().pivot = {0.5f, 0.5f};
    handle.transform().setAnchoredPosition({0, 0});
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    slider.setMaxValue(4);
    slider.setValue(1);
    // The track runs from x = 100 to 300. Value 1 of 4 is a quarter of it, so the fill is 200 / 4
    // = 50 wide and the handle's centre stands at 100 + 50 = 150.
    EXPECT_FLOAT_EQ(fill.transform().worldRect().width, 50);
    EXPECT_FLOAT_EQ(screenCenter(handle).x, 150);

    ui.frame();
    // The drag ends (250 - 100) / 200 = 0.75 of the way along the track, and 0.75 * 4 = 3.
    dragFromTo(ui.scene, {150, 110}, {250, 110}, 2);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    dragFromTo(ui.scene, {250, 110}, {900, 110}, 2);  // past the end: the maximum
    EXPECT_FLOAT_EQ(slider.value(), 4);
    slider.interactable = false;
    // On a usable slider this point would mean (120 - 100) / 200 * 4 = 0.4, so a value still at 4
    // shows the press was ignored.
    clickAt(ui.scene, {120, 110});
    EXPECT_FLOAT_EQ(slider.value(), 4);
}

// ---- text input ----

TEST(UiInputField, TypedTextIsFilteredLimitedAndEndsOnReturn) {
    UiTestScene ui;
    auto& field = ui.image("code", 0, 0, 300, 60).gameObject().addComponent<InputField>();
    Label& shown = ui.rect("text", 0, 0, 300, 60, &field.gameObject()).addComponent<Label>();
    shown.raycastTarget = false;
    field.textComponent = &shown;
    field.characterLimit = 5;
    std::vector<std::string> changes, ends;
    field.onValueChanged.addPersistentListener([&](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.addPersistentListener([&](const std::string& t) { ends.push_back(t); });
    ui.frame();

    typeText(ui.scene, "ab");  // not focused: ignored
    EXPECT_EQ(field.text(), "");
    click(ui.scene, field.gameObject());
    EXPECT_TRUE(field.isFocused());
    typeText(ui.scene, "héllo world");
    EXPECT_EQ(field.text(), "héllo");  // five characters, not five bytes
    // Two backspaces take "héllo" to "hél", removing whole characters, and "p" makes "hélp". The
    // newline ends the edit without becoming part of the text.
    typeText(ui.scene, "\b\bp\n");
    EXPECT_EQ(field.text(), "hélp");
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"hélp"});
    EXPECT_EQ(changes.back(), "hélp");
    EXPECT_EQ(shown.text, "hélp");

    // Pressing elsewhere also ends the edit.
    click(ui.scene, field.gameObject());
    // Focusing again keeps the old text and typing goes on at its end. Four characters are in
    // place, so the limit of 5 leaves room for one.
    typeText(ui.scene, "!");
    clickAt(ui.scene, {700, 700});
    EXPECT_EQ(ends, (std::vector<std::string>{"hélp", "hélp!"}));

    field.setText("<b>abcdefgh</b>");  // code is held to the same limit
    // The opening tag counts as text: it takes three of the five characters, which leaves "ab".
    EXPECT_EQ(field.text(), "<b>ab");
    EXPECT_FALSE(shown.richText);  // typed markup is shown as typed
}

TEST(UiInputField, ContentTypes) {
    using T = InputField::ContentType;
    struct Case {
        T type;
        std::string typed;
        std::string text;
        std::string shown;
    };
    // Filtering depends on position as well as on the character. IntegerNumber keeps a minus only
    // at the start, DecimalNumber keeps one point, and EmailAddress keeps one @ and no two dots in
    // a row. Name drops extra spaces and recases each word. Password shows one star per character,
    // so "sécret" gives six.
    const Case cases[] = {
        {T::Standard, "a b\tc", "a b\tc", "a b\tc"},
        {T::IntegerNumber, "-12-3.4x", "-1234", "-1234"},
        {T::DecimalNumber, "3.1.4", "3.14", "3.14"},
        {T::Alphanumeric, "a-b_c9é", "abc9", "abc9"},
        {T::Name, "  jean  PAUL o'neil", "Jean Paul O'neil", "Jean Paul O'neil"},
        {T::EmailAddress, "a..b@@c.d", "a.b@c.d", "a.b@c.d"},
        {T::Password, "sécret", "sécret", "******"},
        {T::Pin, "12a34", "1234", "****"},
    };
    for (const Case& c : cases) {
        UiTestScene ui;
        auto& field = ui.image("f", 0, 0, 300, 60).gameObject().addComponent<InputField>();
        field.contentType = c.type;
        ui.frame();
        click(ui.scene, field.gameObject());
        typeText(ui.scene, c.typed);
        EXPECT_EQ(field.text(), c.text) << c.typed;
        EXPECT_EQ(field.displayedText(), c.shown) << c.typed;
    }
}

// ---- rich text ----

TEST(UiLabel, PlainTextDropsKnownTagsOnly) {
    // A "<" that opens no known tag stays in the text, even alone at the end, and the br tag
    // becomes a line break instead of vanishing.
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#FF5656>Wrong password</color>", "Wrong password"},
        {"<#FF5656>red</color> <b>bold</b><br>next", "red bold\nnext"},
        {"a < b and c > d", "a < b and c > d"},
        {"I <3 cats <unknown>", "I <3 cats <unknown>"},
        {"<size=40>big</size><", "big<"},
    };
    for (auto& [rich, plain] : cases) EXPECT_EQ(stripRichText(rich), plain) << rich;

    // A label outside any scene is enough, as both calls work from its text. Link targets may be
    // quoted or bare, and a link's own text comes without the tags inside it.
    Label label;
    label.text = "See the <link=\"http://host/doc/FAQ.pdf\"><u>FAQ</u></link> or <link=mail>us</link>";
    EXPECT_EQ(label.plainText(), "See the FAQ or us");
    EXPECT_EQ(label.links(), (std::vector<RichTextLink>{{"http://host/doc/FAQ.pdf", "FAQ"}, {"mail", "us"}}));
}
