#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

// The cat's speech bubble: shows a text, hides itself after a delay, and when
// it goes away hands the game on to what the text was holding up (the old
// player's gift, the next tutorial text, the level that waited for it).
class BubbleTextUI : public engine::Component {
public:
    // What hiding the bubble leads to beyond the profile: the cat answers it.
    struct HideFollowUps {
        virtual ~HideFollowUps() = default;
        // The next tutorial text, spoken by the main cat as a tutorial.
        virtual void showTutorialText(const std::string& text) = 0;
        // When a level is shown with no quick options, popup or story over
        // it: the cat goes back beside the board and the level resumes.
        virtual void returnToRunningLevel() = 0;
    };

    // Both show the bubble's text.
    engine::Ref<engine::Label> txt;
    engine::Ref<engine::Label> realTxt;

    // Followed up only while `owner` lives.
    void setFollowUps(engine::Component& owner, HideFollowUps& followUps);

    // Cancels a pending hide, shows the text and the bubble, and hides it
    // after `delay` seconds when `delay` is above 0.
    void DisplayText(const std::string& text, float delay);
    void UpdateDisplay();
    // Only when shown: hides it, then the first follow-up that applies.
    void Hide();
    bool isShown() const;

private:
    engine::Ref<engine::Component> followUpsOwner_;
    HideFollowUps* followUps_ = nullptr;
};
