// The single-setting switches and the two-picture toggle on their own.
#include <gtest/gtest.h>

#include "data/LocalInfo.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "screens/Options.h"
#include "screens/PhoneShapeButton.h"
#include "screens/ToggleSwap.h"
#include "support/RecordingDataContext.h"

namespace {

// The data context keeps a plain pointer to the settings member, so an instance must stay where it
// was built: a copy would still point at the settings of the first.
struct SwitchScene {
    RecordingDataContext data;
    LocalInfo settings;
    engine::Scene scene;
    SwitchScene() { data.context.localInfo = &settings; }
};

}  // namespace

TEST(PhoneShapeButton, TheExperienceBarClearsTheNotchAndTheSettingWaitsForTheNextSave) {
    // Each notch value gets a fresh scene and settings, so the second pass can't succeed on state
    // left by the first.
    for (bool notch : {true, false}) {
        SwitchScene s;
        engine::GameObject& bar = s.scene.createObject("Bar");
        engine::GameObject& object = s.scene.createObject("Notch");
        auto& toggle = object.addComponent<engine::Toggle>();
        auto& button = object.addComponent<PhoneShapeButton>();
        button.sliderxp = &bar;
        button.notchToggle = &toggle;
        button.TogglePhoneShape(notch);
        EXPECT_EQ(bar.transform().sizeDelta.y, notch ? 115 : 70);
        EXPECT_EQ(s.settings.notchOn, notch);
        EXPECT_EQ(toggle.isOn(), notch);
        // The new value is in the settings in memory, but no save has been asked for.
        EXPECT_EQ(s.data.saves, 0);
    }
}

TEST(ToggleSwap, ShowsExactlyOnePictureAtCreationAndAfterEveryChange) {
    SwitchScene s;
    engine::GameObject& object = s.scene.createObject("Swap");
    // The object stays inactive until both pictures are assigned, so the state checked first is
    // the one that follows activation with its fields filled in.
    object.setActive(false);
    auto& toggle = object.addComponent<engine::Toggle>();
    engine::GameObject& mark = s.scene.createObject("Checkmark", &object);
    toggle.graphic = &mark.addComponent<engine::Image>();
    engine::GameObject& on = s.scene.createObject("On", &object);
    engine::GameObject& off = s.scene.createObject("Off", &object);
    auto& swap = object.addComponent<ToggleSwap>();
    swap.checkBoxOnImage = &on;
    swap.checkBoxOffImage = &off;
    object.setActive(true);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
    EXPECT_FALSE(mark.activeSelf()) << "the toggle's own mark is replaced";
    // The toggle starts off, so this sequence crosses both directions: off to on, on to off, and
    // on again.
    for (bool value : {true, false, true}) {
        toggle.setIsOn(value);
        EXPECT_EQ(on.activeSelf(), value);
        EXPECT_EQ(off.activeSelf(), !value);
    }
}

// The message line: the backing takes the text's colour, then fades to a
// dark quarter opacity; a second message restarts the fade.
TEST(Options, TheMessageBackingFadesToADarkQuarterAfterAFifthOfASecond) {
    SwitchScene s;
    engine::GameObject& panel = s.scene.createObject("Panel");
    auto& options = panel.addComponent<Options>();
    options.nameText = &s.scene.createObject("Text", &panel).addComponent<engine::Label>();
    // Pure red makes both halves visible in one channel: 1 shows the text's colour was taken over,
    // 0 shows it has darkened.
    options.nameText->color = engine::Color(1, 0, 0, 1);
    options.backgroundTextImage = &s.scene.createObject("Backing", &panel).addComponent<engine::Image>();
    options.DisplayMessage("hello");
    EXPECT_EQ(options.nameText->text, "hello");
    // Still inside the first fifth of a second, so the backing must be untouched.
    s.scene.runFor(0.15);
    EXPECT_FLOAT_EQ(options.backgroundTextImage->color.r, 1);
    EXPECT_FLOAT_EQ(options.backgroundTextImage->color.a, 1);
    // This brings the total to 0.55 seconds, by which time the fade must have ended.
    s.scene.runFor(0.4);
    EXPECT_NEAR(options.backgroundTextImage->color.r, 0, 1e-4);
    EXPECT_NEAR(options.backgroundTextImage->color.a, 0.25f, 1e-4);
    // No time passes before the next check, so the full opacity comes from the call itself.
    options.DisplayMessage("again");
    EXPECT_FLOAT_EQ(options.backgroundTextImage->color.a, 1);
}
