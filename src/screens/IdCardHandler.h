#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// The signed-in player's card: the provider's picture, the name and the
// address, and the button that sends a password-reset mail to that address.
class IdCardHandler : public engine::Component {
public:
    engine::Ref<engine::Label> UserName, UserMail;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Button> resetEmailButton;

    void UpdateAuthProviderPicture();
    // The outcome is told by the sign-in manager once the back end answered.
    void resetPassword();

protected:
    void onEnable() override { UpdateAuthProviderPicture(); }
};
