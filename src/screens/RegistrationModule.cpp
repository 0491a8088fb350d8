/*
 * Each password edit stores its text and runs one shared comparison, which sets the register
 * button and has the cat speak. Submitting tests length, filled fields and policy by itself before
 * the values go to AuthenticationManager.
 */
#include "screens/RegistrationModule.h"

#include "online/AuthenticationManager.h"
#include "screens/SignInSpeech.h"

void RegistrationModule::changePassword1(const std::string& text) {
    password1 = text;
    comparePasswords();
}

void RegistrationModule::changePassword2(const std::string& text) {
    password2 = text;
    comparePasswords();
}

void RegistrationModule::comparePasswords() {
    if (password1 == password2) {
        if (registrationButton) registrationButton->interactable = true;
        passnotmatch = false;
        sayOnCat("password_match", 2);
        return;
    }
    if (registrationButton) registrationButton->interactable = false;
    if (passnotmatch) return;
    sayOnCat("password_notmatch", -1);
    passnotmatch = true;
}

void RegistrationModule::seeUserPolicy() {
    if (AuthenticationManager::Instance) AuthenticationManager::Instance->seeUserPolicy();
}

void RegistrationModule::RegisterWithMailPassword() {
    const bool policy = userPolicyToggle && userPolicyToggle->isOn();
    if (password1.size() >= 6 && !mailUsername.empty() && !email.empty() && policy) {
        if (AuthenticationManager::Instance) AuthenticationManager::Instance->registerIsClicked(email, password1, mailUsername);
        return;
    }
    // Some condition failed, and empty fields are named first. With those filled and the policy
    // accepted, only the length is left: 5 characters give short_password, while an unticked
    // policy is named before a short password.
    if (mailUsername.empty() || email.empty())
        sayOnCat("complete_allfields", 2);
    else if (policy)
        sayOnCat("short_password", 2);
    else
        sayOnCat("accept_policy", 2);
}
