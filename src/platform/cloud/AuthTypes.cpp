/*
 * Translates account error codes to names and back, and checks typed e-mail addresses and display
 * names by simple byte rules. authErrorFromName searches through authErrorName, so the switch is
 * the one table for both directions. The functions keep no state and can be called from any
 * thread.
 */
#include "platform/cloud/AuthTypes.h"

#include <algorithm>

namespace engine {

const char* authErrorName(AuthErrorCode code) {
    switch (code) {
        case AuthErrorCode::None: return "None";
        case AuthErrorCode::EmailAlreadyInUse: return "EmailAlreadyInUse";
        case AuthErrorCode::InvalidEmail: return "InvalidEmail";
        case AuthErrorCode::WeakPassword: return "WeakPassword";
        case AuthErrorCode::WrongPassword: return "WrongPassword";
        case AuthErrorCode::UserNotFound: return "UserNotFound";
        case AuthErrorCode::InvalidToken: return "InvalidToken";
        case AuthErrorCode::TokenExpired: return "TokenExpired";
        case AuthErrorCode::InvalidDisplayName: return "InvalidDisplayName";
        case AuthErrorCode::ResetLinkInvalid: return "ResetLinkInvalid";
        case AuthErrorCode::MailUnavailable: return "MailUnavailable";
        case AuthErrorCode::NotSignedIn: return "NotSignedIn";
        case AuthErrorCode::NetworkError: return "NetworkError";
        case AuthErrorCode::ServerError: return "ServerError";
        case AuthErrorCode::Cancelled: return "Cancelled";
        case AuthErrorCode::CredentialAlreadyInUse: return "CredentialAlreadyInUse";
        case AuthErrorCode::ProviderAlreadyLinked: return "ProviderAlreadyLinked";
        case AuthErrorCode::ProviderUnavailable: return "ProviderUnavailable";
    }
    // Reached by a value that matches no enumerator, such as one cast from an unknown integer.
    return "ServerError";
}

AuthErrorCode authErrorFromName(const std::string& name) {
    // Relies on the codes running without gaps from 0 to ProviderUnavailable. A code added after
    // it must become the new bound, or its name would come back as ServerError.
    for (int c = 0; c <= static_cast<int>(AuthErrorCode::ProviderUnavailable); ++c)
        if (name == authErrorName(static_cast<AuthErrorCode>(c))) return static_cast<AuthErrorCode>(c);
    return AuthErrorCode::ServerError;
}

bool AuthRules::plausibleEmail(const std::string& email) {
    const auto at = email.find('@');
    // Requires text on both sides of the sign: "a@b" passes, while "a@" fails because at + 1
    // equals the size, 2.
    if (at == std::string::npos || at == 0 || at + 1 >= email.size() || email.size() > 254) return false;
    if (email.find('@', at + 1) != std::string::npos) return false;
    // Taken as unsigned, since bytes from 0x80 up could be negative as plain char and would be
    // refused as control characters.
    return std::none_of(email.begin(), email.end(), [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool AuthRules::acceptableDisplayName(const std::string& name) {
    // The limit counts bytes, not letters: 64 bytes hold 32 two-byte UTF-8 letters. Unlike in an
    // address, spaces are allowed.
    return !name.empty() && name.size() <= maxDisplayNameBytes &&
           std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

}  // namespace engine
