#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

// The account creation form: name, address, the password twice and the
// policy toggle. The two passwords are compared as they are typed; the
// mismatch is said once per run of differing keys.
class RegistrationModule : public engine::Component {
public:
    std::string password1, password2;
    std::string email;
    std::string mailUsername;
    engine::Ref<engine::Button> registrationButton;
    engine::Ref<engine::Toggle> userPolicyToggle;
    bool passnotmatch = false;

    void changeEmail(const std::string& text) { email = text; }
    void changeUsername(const std::string& text) { mailUsername = text; }
    void changePassword1(const std::string& text);
    void changePassword2(const std::string& text);
    void seeUserPolicy();
    void RegisterWithMailPassword();

private:
    void comparePasswords();
};
