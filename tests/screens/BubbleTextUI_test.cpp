#include <gtest/gtest.h>

#include "data/PlayerInfo.h"
#include "platform/core/Scene.h"
#include "platform/ui/Label.h"
#include "screens/BubbleTextUI.h"
#include "support/RecordingDataContext.h"

namespace {

// Both a component and the follow-up interface, so destroying its game object takes the listener
// away as well.
struct Follow : engine::Component, BubbleTextUI::HideFollowUps {
    std::vector<std::string> calls;
    void showTutorialText(const std::string& text) override { calls.push_back("tuto:" + text); }
    void returnToRunningLevel() override { calls.push_back("level"); }
};

struct BubbleScene {
    RecordingDataContext data;
    PlayerInfo profile;
    engine::Scene scene;
    engine::GameObject& object = scene.createObject("Bubble");
    BubbleTextUI& bubble = object.addComponent<BubbleTextUI>();
    engine::Label& text = scene.createObject("Text", &object).addComponent<engine::Label>();
    Follow& follow = scene.createObject("Cat").addComponent<Follow>();

    BubbleScene() {
        data.context.profile = &profile;
        bubble.txt = &text;
        // The same object is passed twice, once as the owning component and once as the interface
        // to call.
        bubble.setFollowUps(follow, follow);
        // The bubble starts hidden, so Hide has something to do only after DisplayText.
        object.setActive(false);
    }
};

}  // namespace

TEST(BubbleTextUI, ATextWithoutDelayStaysAndANewTextCancelsTheOldHide) {
    BubbleScene b;
    b.bubble.DisplayText("first", 1);
    EXPECT_TRUE(b.bubble.isShown());
    b.bubble.DisplayText("second", 0);
    // Five seconds is well past the one second given to the first text, so a hide left over from
    // it would show here.
    b.scene.runFor(5);
    EXPECT_TRUE(b.bubble.isShown());
    EXPECT_EQ(b.text.text, "second");
    b.bubble.Hide();
    EXPECT_FALSE(b.bubble.isShown());
    EXPECT_EQ(b.follow.calls, std::vector<std::string>{"level"});
}

TEST(BubbleTextUI, HidingAHiddenBubbleFollowsNothingUp) {
    BubbleScene b;
    b.profile.oldPlayer = true;
    // With a shown bubble this state leads to a tutorial text, as the next test shows, so the
    // empty list is due to the bubble being hidden.
    b.profile.tutoState = Constants_quilmar::COLOR_NUMBER;
    b.bubble.Hide();
    EXPECT_TRUE(b.follow.calls.empty());
    EXPECT_TRUE(b.data.chestsShown.empty());
    EXPECT_EQ(b.profile.tutoState, Constants_quilmar::COLOR_NUMBER);
}

TEST(BubbleTextUI, TheTutorialStepTakesPrecedenceOverTheLevel) {
    BubbleScene b;
    b.profile.tutoState = Constants_quilmar::COLOR_NUMBER;
    b.bubble.DisplayText("tip", -1);
    b.bubble.Hide();
    // The list has no "level" entry: one hide leads to one follow-up, and the tutorial state moves
    // on with it.
    EXPECT_EQ(b.follow.calls, std::vector<std::string>{"tuto:tuto2"});
    EXPECT_EQ(b.profile.tutoState, Constants_quilmar::GROUP);

    // Gone with its owner: nothing is followed up.
    engine::destroy(&b.follow.gameObject());
    // From here on b.follow must not be read, so the test looks only at the bubble.
    b.bubble.DisplayText("tip", -1);
    b.bubble.Hide();
    EXPECT_FALSE(b.bubble.isShown());
}
