#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace engine {

// The game's registration at an OpenID provider: a public client (no
// secret; PKCE protects the code). Nothing is built in: both come from the
// settings or the environment.
struct OidcClientConfig {
    std::string issuer;
    std::string clientId;
    std::string scope = "openid email profile";
    bool configured() const { return !issuer.empty() && !clientId.empty(); }
    // ZARNIKEL_<PROVIDER>_ISSUER and ZARNIKEL_<PROVIDER>_CLIENT_ID, e.g. provider "GOOGLE".
    static OidcClientConfig fromEnvironment(const std::string& provider);
};

struct OidcOutcome {
    enum class Kind { Success, Cancelled, Failed } kind = Kind::Failed;
    std::string idToken;  // Success: for the game server, which checks it
    std::string nonce;    // the nonce the token must carry
    std::string error;    // Failed: why (never a code or a token)
};

// One authorization-code sign-in with PKCE (S256) through the system
// browser and a loopback redirect: discovery, a fresh state, nonce and
// verifier per attempt, the browser opened at the provider's authorization
// address, the answer taken on 127.0.0.1, the code exchanged with the
// verifier. The provider's "access_denied", a closed attempt or no answer
// within `answerTime` is a cancel. The opener and the result run through
// the poster (the main thread).
class OidcSignIn {
public:
    using Opener = std::function<bool(const std::string& address)>;
    using Poster = std::function<void(std::function<void()>)>;
    using Done = std::function<void(const OidcOutcome&)>;
    static constexpr std::chrono::minutes ANSWER_TIME{5};

    OidcSignIn(OidcClientConfig config, Opener opener, Poster poster);
    ~OidcSignIn();
    OidcSignIn(const OidcSignIn&) = delete;
    OidcSignIn& operator=(const OidcSignIn&) = delete;

    const OidcClientConfig& config() const { return config_; }
    // A running attempt is closed first (its result: cancelled).
    void start(Done done);
    void cancel();

    std::chrono::milliseconds answerTime = ANSWER_TIME;

    // PKCE: the S256 challenge of a verifier.
    static std::string challengeOf(const std::string& verifier);
    static std::string randomToken(std::size_t bytes);

private:
    struct Attempt;
    void stop();

    OidcClientConfig config_;
    Opener opener_;
    Poster poster_;
    std::shared_ptr<Attempt> attempt_;
    std::thread worker_;
};

}  // namespace engine
