#pragma once

#include <string>

#include "platform/core/Component.h"

// The e-mail sign-in form: collects the address and the password and hands
// them to the sign-in manager; a field left empty is said by the cat.
class ConnexionModule : public engine::Component {
public:
    std::string password;
    std::string email;

    void changeEmail(const std::string& text) { email = text; }
    void changePassword(const std::string& text) { password = text; }
    void connectWithMailPassword();
};
