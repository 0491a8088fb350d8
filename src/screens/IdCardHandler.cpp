/*
 * Fills the card's picture, texts and frame from the sign-in manager, the local settings and the
 * profile, and asks the manager for a password reset. The card is refreshed whenever it is
 * enabled; a missing source leaves its picture as it was or puts a placeholder text.
 */
#include "screens/IdCardHandler.h"

#include "data/DataContext.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "platform/core/GameObject.h"
#include "screens/UiSprites.h"

void IdCardHandler::UpdateAuthProviderPicture() {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    const LocalInfo* settings = DataContext::current().localInfo;
    // Without settings the provider is -1, which fails the range test below, so no picture is
    // looked up.
    const int provider = settings ? settings->authprovider : -1;
    if (manager && provider >= 0 && provider < static_cast<int>(manager->connectPictures.size()))
        if (auto* picture = gameObject().getComponent<engine::Image>()) picture->sprite = manager->connectPictures[provider];
    if (UserName) UserName->text = manager ? manager->GetUserName() : "Empty Username";
    if (UserMail) UserMail->text = manager ? manager->GetMail() : "Empty Email";
    if (const PlayerInfo* profile = DataContext::current().profile)
        if (frame) frame->sprite = UiSprites::of(scene()).get(profile->getCurrentTheme().frameSprite);
}

void IdCardHandler::resetPassword() {
    AuthenticationManager* manager = AuthenticationManager::Instance;
    // The placeholder text counts as no address: nothing is requested for it.
    if (!manager || manager->GetMail() == "Empty Email") return;
    if (resetEmailButton) resetEmailButton->interactable = false;
    manager->mailReset = manager->GetMail();
    manager->resetPassword();
    if (resetEmailButton) resetEmailButton->interactable = true;
}
