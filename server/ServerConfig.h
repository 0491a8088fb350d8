#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AccessRules.h"
#include "platform/cloud/IdTokenVerifier.h"

namespace zarnikel::server {

struct ServerConfig {
    std::string host = "127.0.0.1";
    int port = 8080;  // 0: any free port
    std::filesystem::path content;  // the game's downloads
    std::string database = "zarnikel-server.sqlite";  // a SQLite file or a postgresql:// connection string
    std::filesystem::path keyFile;  // the ID-token signing key, shared by a deployment
    std::filesystem::path tlsCertificate, tlsKey;  // both set: HTTPS
    std::chrono::milliseconds idTokenLifetime = std::chrono::hours(1);
    std::chrono::seconds refreshTokenLifetime = std::chrono::hours(24 * 180);
    std::chrono::seconds resetLinkLifetime = std::chrono::hours(1);
    std::filesystem::path outbox;  // reset mails as files, when no relay is set
    std::string smtpUrl, mailFrom = "noreply@localhost";
    std::string publicUrl;  // how players reach this server, for reset links; default http://host:port
    std::chrono::seconds rankingInterval = std::chrono::minutes(5);  // zero: only on demand
    AccessRules rules;
    // The OpenID providers whose ID tokens sign players in ("Google",
    // "Facebook"): issuer and the game's client id; the key set's address
    // comes from the issuer's discovery document when not given.
    std::map<std::string, engine::IdTokenRules> providers;

    // "--name value" pairs; none when an argument is wrong (`error` says which).
    static std::optional<ServerConfig> fromArguments(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

}  // namespace zarnikel::server
