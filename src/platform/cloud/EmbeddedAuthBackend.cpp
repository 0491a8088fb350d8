/*
 * Serves account calls from a local SQLite database, without a server. Sign-up, sign-in, display
 * names, email linking and refresh tokens go to AccountStore, and a session pairs the user it
 * returns with a refresh token. Calls that depend on a server, password mail and provider sign-in,
 * throw AuthFailure.
 */
#include "platform/cloud/AccountRemoval.h"
#include "platform/cloud/AccountStore.h"
#include "platform/cloud/AuthBackend.h"
#include "platform/cloud/SqliteConnection.h"

namespace engine {

namespace {

class EmbeddedAuthBackend : public AuthBackend {
public:
    // The connection must not be null. db_ is declared before accounts_ and so is initialised
    // first; accounts_ has to be built from the member, as the parameter has been moved from by
    // then.
    explicit EmbeddedAuthBackend(std::shared_ptr<SqliteConnection> db) : db_(std::move(db)), accounts_(*db_) {
        AccountStore::createSchema(*db_);
    }

    AuthSession signUp(const std::string& email, const std::string& password, const std::string& displayName) override {
        return session(accounts_.signUp(email, password, displayName));
    }
    AuthSession signIn(const std::string& email, const std::string& password) override {
        return session(accounts_.signIn(email, password));
    }
    AuthSession refresh(const std::string& refreshToken) override {
        AuthSession s;
        s.user = accounts_.redeemRefreshToken(refreshToken);
        // The caller's token is returned unchanged, so it goes on being the one to present next
        // time.
        s.refreshToken = refreshToken;
        return s;
    }
    AuthUser updateDisplayName(const AuthSession& s, const std::string& displayName) override {
        accounts_.setDisplayName(s.user.uid, displayName);
        // Read back after the write, so the caller gets the stored user and not the older copy in
        // its session.
        return *accounts_.user(s.user.uid);
    }
    void sendPasswordReset(const std::string&) override {
        throw AuthFailure(AuthError::of(AuthErrorCode::MailUnavailable, "the game sends no mail without its server"));
    }
    void signOut(const std::string& refreshToken) override { accounts_.revokeRefreshToken(refreshToken); }
    void deleteAccount(const AuthSession& s) override { removeAccountEverywhere(*db_, s.user.uid); }
    // Nobody can check a provider's token here: the game offers those sign-ins only with its server.
    AuthSession signInWithProvider(const std::string& provider, const std::string&, const std::string&) override {
        throw AuthFailure(AuthError::of(AuthErrorCode::ProviderUnavailable, provider + " sign-in needs the game server"));
    }
    AuthUser linkProvider(const AuthSession&, const std::string& provider, const std::string&, const std::string&) override {
        throw AuthFailure(AuthError::of(AuthErrorCode::ProviderUnavailable, provider + " sign-in needs the game server"));
    }
    AuthUser linkEmail(const AuthSession& s, const std::string& email, const std::string& password) override {
        return accounts_.linkEmail(s.user.uid, email, password);
    }

private:
    AuthSession session(const AuthUser& user) {
        AuthSession s;
        s.user = user;
        // Every sign-up and sign-in issues a token of its own, for 24 * 3650 = 87600 hours, about
        // ten years.
        s.refreshToken = accounts_.issueRefreshToken(user.uid, std::chrono::hours(24 * 3650));
        return s;
    }
    std::shared_ptr<SqliteConnection> db_;
    AccountStore accounts_;
};

}  // namespace

// The backend shares ownership of the connection, which therefore lives at least as long as the
// AccountStore that uses it.
std::shared_ptr<AuthBackend> makeEmbeddedAuthBackend(std::shared_ptr<SqliteConnection> db) {
    return std::make_shared<EmbeddedAuthBackend>(std::move(db));
}

}  // namespace engine
