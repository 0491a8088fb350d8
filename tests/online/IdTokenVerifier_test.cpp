// The game server's check of a provider's ID token on its own: which tokens
// pass, and when the provider's key set is fetched.
#include <gtest/gtest.h>

#include "platform/cloud/AccountStore.h"
#include "platform/cloud/IdTokenVerifier.h"
#include "platform/formats/Base64Url.h"
#include "platform/net/HttpCall.h"
#include "support/TestIdentityProvider.h"

namespace {

using engine::Json;

// Builds the token's payload. The audience is a list with a foreign entry before the client's own,
// so each accepted token also shows that the client may stand anywhere in the list. exp counts
// seconds since 1970.
std::string claims(const std::string& issuer, long long exp, const std::string& nonce = "n-1") {
    Json c = Json::object();
    c.set("iss", issuer);
    c.set("aud", Json::array().push("other").push(TestIdentityProvider::CLIENT_ID));
    c.set("sub", "subject-1");
    c.set("nonce", nonce);
    c.set("exp", exp);
    return c.dump();
}

long long now() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

TEST(IdTokenVerifier, TakesOnlyAsymmetricTokensOfThePublishedKeysAndFetchesTheKeysAgainOnlyForAnUnknownKeyId) {
    TestIdentityProvider idp;
    // The cache is shared with the verifier, which lets the test read how often the keys were
    // fetched.
    auto keys = std::make_shared<engine::JwksCache>();
    const engine::IdTokenVerifier verifier({idp.issuer(), TestIdentityProvider::CLIENT_ID, idp.issuer() + "/jwks"}, keys);
    const std::string good = claims(idp.issuer(), now() + 600);

    for (const char* alg : {"RS256", "ES256"}) {
        SCOPED_TRACE(alg);
        const std::string kid = std::string(alg) == "ES256" ? "ec-1" : "rsa-1";
        EXPECT_EQ(verifier.verify(idp.sign(alg, kid, good, false), "n-1").subject, "subject-1");
    }
    // Two tokens with two key ids cost one fetch, because the first fetch brought both keys.
    EXPECT_EQ(keys->fetches(), 1) << "the keys are kept";

    // Turns the outcome into a word: the name of the failure thrown, or "accepted" when nothing is
    // thrown. The default nonce is the one claims() writes, so a refusal has another cause unless
    // a test passes its own.
    auto refusal = [&](const std::string& token, const std::string& nonce = "n-1") {
        try {
            verifier.verify(token, nonce);
        } catch (const engine::AuthFailure& f) {
            return f.error.name;
        }
        return std::string("accepted");
    };
    // Both handmade headers name the published key rsa-1, so the algorithm is what sets them apart
    // from a good token, not an unknown key.
    const std::string header = engine::base64UrlEncode(R"({"alg":"none","kid":"rsa-1"})");
    const std::string hs = engine::base64UrlEncode(R"({"alg":"HS256","kid":"rsa-1"})");
    const std::string body = engine::base64UrlEncode(good);
    EXPECT_EQ(refusal(header + "." + body + "."), "InvalidToken") << "an unsigned token";
    EXPECT_EQ(refusal(hs + "." + body + "." + engine::base64UrlEncode("mac")), "InvalidToken") << "a shared-secret token";
    EXPECT_EQ(refusal("not.a.token.at.all"), "InvalidToken");
    EXPECT_EQ(refusal(idp.sign("RS256", "rsa-1", good, false), ""), "InvalidToken") << "no nonce expected: none taken";
    // A token 30 s past its end still passes and one 600 s past it does not, so the leeway lies
    // between the two.
    EXPECT_EQ(refusal(idp.sign("RS256", "rsa-1", claims(idp.issuer(), now() - 30), false)), "accepted") << "within the leeway";
    EXPECT_EQ(refusal(idp.sign("RS256", "rsa-1", claims(idp.issuer(), now() - 600), false)), "TokenExpired");
    // None of the refusals so far asked for the keys again; bad tokens with a known key id cost
    // the provider nothing.
    EXPECT_EQ(keys->fetches(), 1);
    // A key id the cache does not know: one fetch more (the provider may have rotated its keys).
    EXPECT_EQ(refusal(idp.sign("RS256", "rotated", good, false)), "InvalidToken");
    EXPECT_EQ(keys->fetches(), 2);
    // The provider's own count agrees with the cache's, so each counted fetch was one request.
    EXPECT_EQ(idp.keySetFetches(), 2);
}

}  // namespace
