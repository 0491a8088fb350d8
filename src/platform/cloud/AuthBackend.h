#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/cloud/AuthTypes.h"

namespace engine {

struct AuthSession {
    AuthUser user;
    std::string idToken;  // empty for the embedded accounts, which need none
    std::chrono::steady_clock::time_point expires{};
    std::chrono::milliseconds lifetime{0};
    std::string refreshToken;
};

// Where the accounts live: the embedded SQLite file or the game server.
// Calls block on the caller's thread and throw AuthFailure.
class AuthBackend {
public:
    virtual ~AuthBackend() = default;
    virtual AuthSession signUp(const std::string& email, const std::string& password, const std::string& displayName) = 0;
    virtual AuthSession signIn(const std::string& email, const std::string& password) = 0;
    // A fresh ID token for a kept sign-in; the refresh token stays.
    virtual AuthSession refresh(const std::string& refreshToken) = 0;
    virtual AuthUser updateDisplayName(const AuthSession& session, const std::string& displayName) = 0;
    virtual void sendPasswordReset(const std::string& email) = 0;
    virtual void signOut(const std::string& refreshToken) = 0;
    virtual void deleteAccount(const AuthSession& session) = 0;
    // An OpenID provider's ID token (checked by the server against the
    // provider's keys and the attempt's nonce) signs in, making the account
    // of that identity on its first use.
    virtual AuthSession signInWithProvider(const std::string& provider, const std::string& idToken, const std::string& nonce) = 0;
    virtual AuthUser linkProvider(const AuthSession& session, const std::string& provider, const std::string& idToken,
                                  const std::string& nonce) = 0;
    virtual AuthUser linkEmail(const AuthSession& session, const std::string& email, const std::string& password) = 0;
};

class SqliteConnection;

// Local accounts in the embedded database file. It sends no mail.
std::shared_ptr<AuthBackend> makeEmbeddedAuthBackend(std::shared_ptr<SqliteConnection> db);
// The accounts of the game server under <serverUrl>/auth/.
std::shared_ptr<AuthBackend> makeRestAuthBackend(std::string serverUrl);

}  // namespace engine
