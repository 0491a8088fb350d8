/*
 * Fetches a provider's discovery document, checks that it belongs to the issuer asked for and
 * returns its endpoints, or nothing with the reason in `error`.
 */
#include "platform/auth/OidcDiscovery.h"

#include "platform/formats/Json.h"
#include "platform/net/HttpCall.h"

namespace engine {

std::optional<OidcEndpoints> discoverOidc(const std::string& issuer, std::string& error) {
    // Slashes at the end are cut for the address only, so that it gets no double slash. The issuer
    // check further down uses the text as configured, so there a final slash counts.
    std::string base = issuer;
    while (!base.empty() && base.back() == '/') base.pop_back();
    HttpCallOrder order;
    order.url = base + "/.well-known/openid-configuration";
    order.timeout = std::chrono::seconds(10);
    // 256 << 10 is 262144 bytes.
    order.maxReplyBytes = 256 << 10;
    const HttpCallReply reply = performHttpCall(order);
    const auto parsed = Json::parse(reply.body);
    if (reply.result != WebResult::Success || !parsed.ok() || !parsed.value.isObject()) {
        error = "the provider's discovery document cannot be read (" + (reply.error.empty() ? "not JSON" : reply.error) + ")";
        return std::nullopt;
    }
    OidcEndpoints out{parsed.value.getString("issuer"), parsed.value.getString("authorization_endpoint"),
                      parsed.value.getString("token_endpoint"), parsed.value.getString("jwks_uri")};
    // A document that names another issuer is not this provider's.
    if (out.issuer != issuer) {
        error = "the discovery document names another issuer";
        return std::nullopt;
    }
    // OidcSignIn sends the browser to the first address and posts the code to the second, so an
    // empty one is refused here, before an attempt is built on it.
    if (out.authorization.empty() || out.token.empty() || out.jwks.empty()) {
        error = "the discovery document lacks an endpoint";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
