#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// The account errors every back end reports, with names that never change.
enum class AuthErrorCode {
    None = 0,
    EmailAlreadyInUse = 1,
    InvalidEmail = 2,
    WeakPassword = 3,
    WrongPassword = 4,
    UserNotFound = 5,
    InvalidToken = 6,
    TokenExpired = 7,
    InvalidDisplayName = 8,
    ResetLinkInvalid = 9,
    MailUnavailable = 10,
    NotSignedIn = 11,
    NetworkError = 12,
    ServerError = 13,
    Cancelled = 14,
    // Another account already holds this provider identity or address.
    CredentialAlreadyInUse = 15,
    // The account already has a credential of this kind (an address, a Google identity).
    ProviderAlreadyLinked = 16,
    // The provider is not set up on this back end.
    ProviderUnavailable = 17,
};

const char* authErrorName(AuthErrorCode code);
AuthErrorCode authErrorFromName(const std::string& name);

struct AuthError {
    int code = 0;
    std::string name;
    std::string message;
    // The names of further errors of the same failure, in order.
    std::vector<std::string> also;

    static AuthError of(AuthErrorCode code, std::string message) {
        return {static_cast<int>(code), authErrorName(code), std::move(message), {}};
    }
    bool is(AuthErrorCode c) const { return code == static_cast<int>(c); }
};

struct AuthUser {
    std::string uid;
    std::string name;
    std::string email;
    // Provider name ("Google", "Facebook") -> the player's id at that provider.
    std::map<std::string, std::string> providers;
};

// The rules both account stores apply to what a player types.
struct AuthRules {
    static constexpr std::size_t minPasswordLength = 6;
    static constexpr std::size_t maxPasswordLength = 128;
    static constexpr std::size_t maxDisplayNameBytes = 64;
    static bool plausibleEmail(const std::string& email);
    static bool acceptableDisplayName(const std::string& name);
};

}  // namespace engine
