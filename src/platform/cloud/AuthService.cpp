/*
 * Runs account operations one after another on a worker and keeps the resulting sign-in in memory
 * and in a session file. A public call wraps its back-end request in run or runWithSecret; the
 * worker executes it, turns exceptions into an AuthError and hands the Result to the poster. New
 * sign-ins are stored through adopt, while changes to a signed-in account first go through
 * idToken(false), which renews the token when needed. session_ is shared between the worker and
 * callers on other threads, so it is used under lock_; forget and saveSession take no lock and
 * rely on their caller holding it.
 */
#include "platform/cloud/AuthService.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/cloud/AccountStore.h"
#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace engine {

namespace {

// Writing through a volatile pointer keeps the compiler from dropping the zeroing as dead stores.
// The loop must come before clear(), which sets the size it depends on to zero.
void wipe(std::string& secret) {
    volatile char* p = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i) p[i] = 0;
    secret.clear();
}

}  // namespace

AuthService::AuthService(std::shared_ptr<AuthBackend> backend, std::filesystem::path sessionFile, Poster poster)
    : backend_(std::move(backend)), sessionFile_(std::move(sessionFile)), poster_(std::move(poster)) {
    // No lock is needed here: nothing has been posted to the worker yet and no other thread can
    // hold the object.
    loadSession();
}

// Queued jobs capture this and use backend_, session_ and lock_, so the worker has to stop while
// those members still exist.
AuthService::~AuthService() { shutdown(); }

void AuthService::shutdown() { worker_.shutdown(); }

// A job is a pair: the work, and what to do if the job is cancelled instead. Both end in deliver,
// so the caller gets a Result either way.
void AuthService::run(std::function<AuthUser()> work, Done done) {
    // A failure is logged even when the caller passed no completion. The posted action holds its
    // own copies of done and the result, so it does not touch the service when it runs later.
    auto deliver = [this, done](Result result) {
        if (!result.ok()) Log::warning("account: " + result.error.name + ": " + result.error.message);
        if (done && poster_) poster_([done, result = std::move(result)] { done(result); });
    };
    worker_.post({[work, deliver] {
                      Result result;
                      try {
                          result.user = work();
                      } catch (const AuthFailure& failure) {
                          // The back end's own code is passed on unchanged; another standard
                          // exception has no account code and becomes ServerError below.
                          result.error = failure.error;
                      } catch (const std::exception& e) {
                          result.error = AuthError::of(AuthErrorCode::ServerError, e.what());
                      }
                      deliver(std::move(result));
                  },
                  [deliver] { deliver({AuthError::of(AuthErrorCode::Cancelled, "the game is closing"), {}}); }});
}

void AuthService::signUp(const std::string& email, std::string password, const std::string& displayName, Done done) {
    runWithSecret(std::move(password), [this, email, displayName](const std::string& secret) {
        const AuthSession session = backend_->signUp(email, secret, displayName);
        // Stored on the worker before the result is delivered, so the session is in place before
        // done is posted. If the back end throws, adopt is skipped and an earlier session stays.
        adopt(session);
        return session.user;
    }, std::move(done));
}

void AuthService::signIn(const std::string& email, std::string password, Done done) {
    runWithSecret(std::move(password), [this, email](const std::string& secret) {
        const AuthSession session = backend_->signIn(email, secret);
        adopt(session);
        return session.user;
    }, std::move(done));
}

void AuthService::updateDisplayName(const std::string& displayName, Done done) {
    run(
        [this, displayName] {
            // Only the presence of a value matters: an embedded account yields an empty string,
            // which still counts as signed in. The call also renews a token close to expiry before
            // the session is used.
            if (!idToken(false)) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
            std::lock_guard guard(lock_);
            // Checked again because idToken has released the lock, and a signOut on another thread
            // may have cleared the session in between. The lock then stays held through the
            // back-end call so that *session_ cannot be reset or replaced while in use.
            if (!session_) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
            const AuthUser user = backend_->updateDisplayName(*session_, displayName);
            session_->user.name = user.name;
            saveSession();
            return session_->user;
        },
        std::move(done));
}

void AuthService::signInWithProvider(const std::string& provider, std::string idToken, const std::string& nonce, Done done) {
    runWithSecret(std::move(idToken), [this, provider, nonce](const std::string& token) {
        const AuthSession session = backend_->signInWithProvider(provider, token, nonce);
        adopt(session);
        return session.user;
    }, std::move(done));
}

void AuthService::linkProvider(const std::string& provider, std::string idToken, const std::string& nonce, Done done) {
    runWithSecret(std::move(idToken), [this, provider, nonce](const std::string& token) {
        return linked([&](const AuthSession& session) { return backend_->linkProvider(session, provider, token, nonce); });
    }, std::move(done));
}

void AuthService::linkEmail(const std::string& email, std::string password, Done done) {
    runWithSecret(std::move(password), [this, email](const std::string& secret) {
        return linked([&](const AuthSession& session) { return backend_->linkEmail(session, email, secret); });
    }, std::move(done));
}

void AuthService::runWithSecret(std::string secret, std::function<AuthUser(const std::string&)> work, Done done) {
    // std::function copies what it holds, so the secret sits behind a shared pointer: the copies
    // of the job share one buffer, and one wipe clears it.
    auto kept = std::make_shared<std::string>(std::move(secret));
    run(
        [kept, work = std::move(work)] {
            // Wiped once sent, whether the call succeeds or throws.
            struct Wipe {
                std::string& s;
                ~Wipe() { wipe(s); }
            } guard{*kept};
            return work(*kept);
        },
        std::move(done));
}

// Shared by linkProvider and linkEmail, and run on the worker. It renews the token, checks the
// session again under the lock, and lets the callback make the one request that differs.
AuthUser AuthService::linked(const std::function<AuthUser(const AuthSession&)>& link) {
    if (!idToken(false)) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
    std::lock_guard guard(lock_);
    if (!session_) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
    const AuthUser user = link(*session_);
    // Only the fields a link can change are taken from the answer; the uid, the name and the
    // tokens stay as they were.
    session_->user.email = user.email;
    session_->user.providers = user.providers;
    saveSession();
    return session_->user;
}

void AuthService::sendPasswordReset(const std::string& email, Done done) {
    run(
        [this, email] {
            // Needs no session and changes none, so success is reported with an empty user.
            backend_->sendPasswordReset(email);
            return AuthUser{};
        },
        std::move(done));
}

void AuthService::deleteAccount(Done done) {
    run(
        [this] {
            if (!idToken(false)) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
            std::lock_guard guard(lock_);
            if (!session_) throw AuthFailure(AuthError::of(AuthErrorCode::NotSignedIn, "sign in first"));
            // Copied first, because forget destroys the session it comes from. If the back end
            // throws, forget is not reached and the player stays signed in.
            const AuthUser gone = session_->user;
            backend_->deleteAccount(*session_);
            forget();
            return gone;
        },
        std::move(done));
}

void AuthService::signOut() {
    std::string refresh;
    {
        std::lock_guard guard(lock_);
        if (!session_) return;
        // The token is copied out before forget clears the session; the revocation below needs it
        // after the lock is released.
        refresh = session_->refreshToken;
        forget();
    }
    // Revoked even when the game closes first: a sign-out must end the sign-in on the server too.
    auto revoke = [this, refresh] {
        try {
            // This job does not go through run, so it catches exceptions itself. A failure is only
            // logged, since the local sign-in is already gone.
            backend_->signOut(refresh);
        } catch (const std::exception& e) {
            Log::warning(std::string("account: the sign-out did not reach the server: ") + e.what());
        }
    };
    worker_.post({revoke, revoke});
}

// Returns a copy taken under the lock, so later session changes do not reach the caller. It can
// wait while a refresh or an account change holds the lock.
std::optional<AuthUser> AuthService::currentUser() const {
    std::lock_guard guard(lock_);
    if (!session_) return std::nullopt;
    return session_->user;
}

// Returns the held token while it is fresh enough and otherwise asks the back end for a new one.
// The lock is kept during the refresh, so a second caller waits and can then use the renewed token
// instead of requesting another.
std::optional<std::string> AuthService::idToken(bool forceRefresh) {
    std::lock_guard guard(lock_);
    if (!session_) return std::nullopt;
    const auto now = std::chrono::steady_clock::now();
    // The embedded accounts carry no token: once confirmed this run, there is nothing to refresh.
    const bool tokenless = session_->lifetime.count() == 0 && session_->expires != std::chrono::steady_clock::time_point{};
    if (!forceRefresh) {
        if (tokenless) return std::string();
        // Renews when a quarter of the lifetime or less remains: a 60-minute token is reused with
        // 16 minutes left and renewed with 15.
        if (!session_->idToken.empty() && now + session_->lifetime / 4 < session_->expires) return session_->idToken;
    }
    try {
        AuthSession renewed = backend_->refresh(session_->refreshToken);
        session_->idToken = renewed.idToken;
        session_->lifetime = renewed.lifetime;
        // For a tokenless account the current time serves as the mark that it has been confirmed,
        // which the tokenless test looks for on the next call.
        session_->expires = renewed.idToken.empty() ? now : renewed.expires;
        session_->user = renewed.user;
        return session_->idToken;
    } catch (const AuthFailure& failure) {
        // These three codes mean the refresh token can no longer work, so the session and its file
        // are dropped. Other failures, such as NetworkError, keep the session so that a later call
        // can try again.
        if (failure.error.is(AuthErrorCode::InvalidToken) || failure.error.is(AuthErrorCode::TokenExpired) ||
            failure.error.is(AuthErrorCode::UserNotFound)) {
            Log::warning("account: the kept sign-in has ended (" + failure.error.name + ")");
            forget();
            return std::nullopt;
        }
        Log::warning("account: cannot refresh the sign-in: " + failure.error.message);
        return session_->idToken;  // the call will say what is wrong
    }
}

void AuthService::adopt(const AuthSession& session) {
    std::lock_guard guard(lock_);
    session_ = session;
    // Marks a tokenless sign-in as confirmed, so that idToken does not refresh it right after it
    // was made.
    if (session_->idToken.empty()) session_->expires = std::chrono::steady_clock::now();
    saveSession();
}

// The caller holds lock_. The error_code overload keeps remove from throwing when the file cannot
// be deleted.
void AuthService::forget() {
    session_.reset();
    std::error_code ec;
    std::filesystem::remove(sessionFile_, ec);
}

void AuthService::saveSession() const {
    // With an empty path the sign-in lives in memory only.
    if (sessionFile_.empty() || !session_) return;
    // The ID token and its times are left out: a steady_clock time point has no meaning in a later
    // run, and the refresh token is enough to get a new one.
    Json record = Json::object();
    record.set("uid", session_->user.uid);
    record.set("name", session_->user.name);
    record.set("email", session_->user.email);
    record.set("refreshToken", session_->refreshToken);
    Json providers = Json::object();
    for (const auto& [name, subject] : session_->user.providers) providers.set(name, subject);
    record.set("providers", providers);
    // Written next to the target and then renamed over it, so the kept record is replaced in one
    // step and not truncated in place.
    std::filesystem::path temp = sessionFile_;
    temp += ".tmp";
    std::error_code ec;
    if (sessionFile_.has_parent_path()) std::filesystem::create_directories(sessionFile_.parent_path(), ec);
    // The refresh token signs the player in: the file is the player's user's alone.
    const mode_t old = ::umask(077);
    {
        // The inner block closes and flushes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << record.dump();
    }
    ::umask(old);
    // The mask affects only newly created files; a leftover temporary file would keep its old mode
    // without this.
    std::filesystem::permissions(temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ec);
    std::filesystem::rename(temp, sessionFile_, ec);
    // Not fatal: the session in memory stays in use for this run.
    if (ec) Log::error("account: cannot keep the sign-in in " + sessionFile_.string() + ": " + ec.message());
}

void AuthService::loadSession() {
    std::ifstream in(sessionFile_, std::ios::binary);
    // No file simply means nobody is signed in, so nothing is logged.
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = Json::parse(text.str());
    // Without a uid or a refresh token the record cannot be renewed, so it is treated like one
    // that does not parse.
    if (!parsed.ok() || parsed.value.getString("uid").empty() || parsed.value.getString("refreshToken").empty()) {
        Log::warning("account: the kept sign-in in " + sessionFile_.string() + " cannot be read; signed out");
        return;
    }
    AuthSession session;
    session.user = {parsed.value.getString("uid"), parsed.value.getString("name"), parsed.value.getString("email"), {}};
    session.refreshToken = parsed.value.getString("refreshToken");
    const Json providers = parsed.value.get("providers");
    for (const std::string& name : providers.keys()) session.user.providers[name] = providers.getString(name);
    session_ = session;
}

}  // namespace engine
