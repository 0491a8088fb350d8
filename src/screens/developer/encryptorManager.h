#pragma once

#include <stdexcept>
#include <string>

#include "platform/core/Component.h"

// The string cipher of the support tools (developer builds only). A failure —
// bad Base64, a wrong key, broken padding — reaches the caller as an exception.
class encryptorManager : public engine::Component {
public:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    static std::string EncryptString(const std::string& message, const std::string& key);
    static std::string DecryptString(const std::string& message, const std::string& key);
};
