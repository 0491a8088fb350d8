#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/formats/Json.h"

namespace engine {

// What an OpenID provider's ID token must say to be taken for one game.
struct IdTokenRules {
    std::string issuer;    // exactly the token's "iss"
    std::string audience;  // the game's client id at the provider: in the token's "aud"
    std::string jwksUri;   // where the provider publishes its signing keys
};

struct IdTokenClaims {
    std::string subject;  // the player's id at the provider
    std::string email;
    std::string name;
};

// The signing keys a provider publishes (JWKS), fetched once and kept;
// a key id not yet known makes one fetch again (the provider rotated its
// keys). Shared by the request threads of the game server.
class JwksCache {
public:
    // The body of a GET of the address, or none when it fails.
    using Fetch = std::function<std::optional<std::string>(const std::string& uri)>;
    explicit JwksCache(Fetch fetch = {});

    // The JWK of that key id at that address, or none.
    std::optional<Json> key(const std::string& jwksUri, const std::string& kid);
    int fetches() const;

private:
    bool refresh(const std::string& jwksUri);
    Fetch fetch_;
    mutable std::mutex lock_;
    std::map<std::string, std::map<std::string, Json>> keys_;  // uri -> kid -> JWK
    int fetches_ = 0;
};

// Checks an ID token (a JWS in compact form) signed RS256 or ES256 with one
// of the provider's published keys: signature, issuer, audience, expiry and
// the nonce of the sign-in attempt. Throws AuthFailure (InvalidToken or
// TokenExpired) with a reason that never repeats the token.
class IdTokenVerifier {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::seconds LEEWAY{60};

    IdTokenVerifier(IdTokenRules rules, std::shared_ptr<JwksCache> keys) : rules_(std::move(rules)), keys_(std::move(keys)) {}
    IdTokenClaims verify(const std::string& token, const std::string& nonce, Clock::time_point now = Clock::now()) const;

    // Whether `signature` (JWS form: raw r||s for ES256) signs `input` with the JWK.
    static bool signatureMatches(const Json& jwk, const std::string& alg, const std::string& input, const std::string& signature);

private:
    IdTokenRules rules_;
    std::shared_ptr<JwksCache> keys_;
};

}  // namespace engine
