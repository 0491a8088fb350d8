#pragma once

#include <optional>
#include <string>

namespace engine {

// Where an OpenID provider takes its requests, from its discovery document
// "<issuer>/.well-known/openid-configuration".
struct OidcEndpoints {
    std::string issuer;
    std::string authorization;
    std::string token;
    std::string jwks;
};

// Blocks (a worker). None, with `error` set, when the document cannot be
// read, names another issuer or lacks an endpoint.
std::optional<OidcEndpoints> discoverOidc(const std::string& issuer, std::string& error);

}  // namespace engine
