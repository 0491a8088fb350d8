#include "screens/BubbleTextUI.h"

#include "board/Constants_quilmar.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRebuilder.h"

void BubbleTextUI::setFollowUps(engine::Component& owner, HideFollowUps& followUps) {
    followUpsOwner_ = engine::Ref<engine::Component>(&owner);
    followUps_ = &followUps;
}

void BubbleTextUI::DisplayText(const std::string& text, float delay) {
    cancelInvoke("Hide");
    cancelInvoke("UpdateDisplay");
    if (txt) txt->text = text;
    if (realTxt) realTxt->text = text;
    UpdateDisplay();
    gameObject().setActive(true);
    if (delay > 0) invoke("Hide", delay, [this] { Hide(); });
    // Measured now, so the bubble is the size of its new text this very frame.
    if (!gameObject().children().empty())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*gameObject().children().front());
}

bool BubbleTextUI::isShown() const { return gameObject().activeSelf(); }

void BubbleTextUI::UpdateDisplay() {
    // The layout pass at the end of the frame resizes it around the text.
    gameObject().setActive(true);
}

void BubbleTextUI::Hide() {
    if (!isShown()) return;
    gameObject().setActive(false);

    DataContext& context = DataContext::current();
    PlayerInfo* profile = context.profile;
    if (profile && profile->oldPlayer) {
        // Saved with the flag cleared, so the gift is paid once, not again at the next start.
        profile->AddChest(1, 1, context.text("tuto_old_player_2"));
        profile->oldPlayer = false;
        context.save();
        return;
    }
    HideFollowUps* followUps = followUpsOwner_ ? followUps_ : nullptr;
    if (profile && profile->tutoState == Constants_quilmar::COLOR_NUMBER) {
        if (followUps) followUps->showTutorialText(profile->getTutorialStateStringAndIncrement());
        return;
    }
    if (followUps) followUps->returnToRunningLevel();
}
