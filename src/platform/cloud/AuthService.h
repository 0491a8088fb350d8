#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/AuthBackend.h"
#include "platform/cloud/SerialWorker.h"

namespace engine {

// E-mail accounts for the game: sign-up, sign-in, display name, reset mail,
// sign-out and deletion, one call after the other on a worker; completions go
// to the poster (the main thread). The current user {uid, name, e-mail}
// is kept across starts by its refresh token in a file only the player's
// user may read. No password is kept or logged: each is wiped once sent.
// ID tokens (for the game server) are refreshed silently before they expire.
class AuthService {
public:
    using Action = std::function<void()>;
    using Poster = std::function<void(Action)>;
    struct Result {
        AuthError error;  // code 0: success
        AuthUser user;
        bool ok() const { return error.code == 0; }
    };
    using Done = std::function<void(const Result&)>;

    AuthService(std::shared_ptr<AuthBackend> backend, std::filesystem::path sessionFile, Poster poster);
    ~AuthService();
    AuthService(const AuthService&) = delete;
    AuthService& operator=(const AuthService&) = delete;

    void signUp(const std::string& email, std::string password, const std::string& displayName, Done done);
    void signIn(const std::string& email, std::string password, Done done);
    void updateDisplayName(const std::string& displayName, Done done);
    void sendPasswordReset(const std::string& email, Done done);
    // An OpenID provider's ID token with the nonce of its attempt; the token is wiped once sent.
    void signInWithProvider(const std::string& provider, std::string idToken, const std::string& nonce, Done done);
    // Further credentials for the signed-in account.
    void linkProvider(const std::string& provider, std::string idToken, const std::string& nonce, Done done);
    void linkEmail(const std::string& email, std::string password, Done done);
    void deleteAccount(Done done);
    // At once: the user is gone here; the refresh token is revoked on the server afterwards.
    void signOut();

    std::optional<AuthUser> currentUser() const;
    // Any thread (blocks while it refreshes): the ID token for the next call,
    // none when nobody is signed in or the sign-in has ended.
    std::optional<std::string> idToken(bool forceRefresh);

    void shutdown();

private:
    void run(std::function<AuthUser()> work, Done done);
    // `run` with a password or token handed to the work and wiped after it.
    void runWithSecret(std::string secret, std::function<AuthUser(const std::string&)> work, Done done);
    AuthUser linked(const std::function<AuthUser(const AuthSession&)>& link);
    void adopt(const AuthSession& session);
    void forget();
    void saveSession() const;
    void loadSession();

    std::shared_ptr<AuthBackend> backend_;
    std::filesystem::path sessionFile_;
    Poster poster_;
    mutable std::recursive_mutex lock_;
    std::optional<AuthSession> session_;
    SerialWorker worker_;  // last: it stops first
};

}  // namespace engine
