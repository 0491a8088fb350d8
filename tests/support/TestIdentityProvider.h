#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/ProcessLauncher.h"
#include "platform/cloud/IdTokenVerifier.h"

namespace httplib {
class Server;
}

// A small OpenID provider on loopback for one test: discovery, a key set
// (an RSA and a P-256 key made when it starts), an authorization endpoint
// that answers at once with a redirect (as if the player had agreed) and a
// token endpoint that checks the PKCE verifier. What the next ID token says
// can be spoiled to see the game server refuse it.
class TestIdentityProvider {
public:
    static constexpr const char* CLIENT_ID = "zarnikel-test-client";

    struct Token {
        std::string alg = "RS256";  // or "ES256"
        std::string issuer;         // empty: its own
        std::string audience;       // empty: CLIENT_ID
        long long expiresIn = 3600;  // seconds from now; negative: expired
        std::string nonce;          // empty: the attempt's own
        std::string kid;            // empty: the key of `alg`
        bool badSignature = false;
        std::string subject = "subject-1";
    };
    struct Answer {
        bool deny = false;          // the player refuses: error=access_denied
        bool foreignState = false;  // the redirect carries a state of another attempt
    };

    TestIdentityProvider();
    ~TestIdentityProvider();

    std::string issuer() const;
    engine::IdTokenRules rules() const { return {issuer(), CLIENT_ID, ""}; }
    void nextToken(Token token);
    void nextAnswer(Answer answer);
    int authorizations() const;
    int tokensIssued() const;
    int keySetFetches() const;
    // The last authorization request's query (checked by the tests: S256, state, nonce).
    std::string lastAuthorizationQuery() const;
    // The secrets of the last exchange: the code and the ID token handed out.
    std::vector<std::string> lastSecrets() const;

    // A JWS over `payload` with the provider's key for `alg`.
    std::string sign(const std::string& alg, const std::string& kid, const std::string& payload, bool spoil) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    int port_ = 0;
    mutable std::mutex lock_;
    Token token_;
    Answer answer_;
    struct Grant {
        std::string code, challenge, nonce, redirect;
    };
    std::vector<Grant> grants_;
    int authorizations_ = 0, tokens_ = 0, keySets_ = 0;
    std::string lastQuery_;
    std::vector<std::string> secrets_;
};

// The desktop's opener as a browser: it follows the address given to
// openURL, redirects included, on a thread of its own, so the provider's
// answer reaches the game's loopback listener.
class FollowingBrowser : public engine::ProcessLauncher {
public:
    ~FollowingBrowser() override;
    bool launch(const std::vector<std::string>& argv, std::string& error) override;
    std::vector<std::string> opened() const;
    // Waits for every page being followed.
    void settle();

private:
    mutable std::mutex lock_;
    std::vector<std::string> opened_;
    std::vector<std::thread> visits_;
};
