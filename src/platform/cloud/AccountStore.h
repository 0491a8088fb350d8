#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/cloud/AuthTypes.h"
#include "platform/cloud/SqlConnection.h"

namespace engine {

// A refused account operation; the error carries its stable name.
struct AuthFailure : std::runtime_error {
    explicit AuthFailure(AuthError e) : std::runtime_error(e.name + ": " + e.message), error(std::move(e)) {}
    AuthError error;
};

// E-mail accounts in SQL: argon2id password hashes, refresh tokens and
// reset links kept only as SHA-256 digests, so a copy of the database lets
// nobody sign in. The e-mail address is unique without regard to case.
// Shared by the embedded back end and the game server.
class AccountStore {
public:
    using Clock = std::chrono::system_clock;

    explicit AccountStore(SqlConnection& db) : db_(db) {}
    static void createSchema(SqlConnection& db);  // once per database, at start

    AuthUser signUp(const std::string& email, const std::string& password, const std::string& displayName);
    AuthUser signIn(const std::string& email, const std::string& password);
    std::optional<AuthUser> user(const std::string& uid);
    void setDisplayName(const std::string& uid, const std::string& displayName);

    // The account of this provider identity (a provider name such as
    // "Google" and the player's id there); a first sign-in makes one.
    AuthUser signInWithProvider(const std::string& provider, const std::string& subject, const std::string& displayName);
    // CredentialAlreadyInUse when another account holds the identity.
    AuthUser linkProvider(const std::string& uid, const std::string& provider, const std::string& subject);
    // An address and password for an account that has none yet.
    AuthUser linkEmail(const std::string& uid, const std::string& email, const std::string& password);

    // A new random refresh token for the user; only its digest is stored.
    std::string issueRefreshToken(const std::string& uid, std::chrono::seconds lifetime);
    AuthUser redeemRefreshToken(const std::string& token);
    void revokeRefreshToken(const std::string& token);

    // A single-use reset token for the address, or none when no account has it.
    std::optional<std::string> startReset(const std::string& email, std::chrono::seconds lifetime);
    // Sets the new password and spends the token; every refresh token of the user is revoked.
    AuthUser finishReset(const std::string& token, const std::string& newPassword);

    // Removes the account, its tokens and links, inside the caller's transaction.
    void deleteAccountInTransaction(const std::string& uid);

    static void checkPassword(const std::string& password);

private:
    std::int64_t now() const;
    AuthUser withProviders(AuthUser user);
    SqlConnection& db_;
};

}  // namespace engine
