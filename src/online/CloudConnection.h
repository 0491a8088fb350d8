#pragma once

#include <memory>
#include <string>

#include "platform/cloud/AuthService.h"
#include "platform/cloud/CloudDb.h"

namespace engine {
class Storage;
}

// The cloud back end of this run: the game server's accounts and database
// when a real server is configured, otherwise the embedded ones in
// "cloud.sqlite" of the storage root (the built-in placeholder host is no
// server). Completions go to `poster`: the sign-in manager's dispatcher.
struct CloudConnection {
    static constexpr const char* DATABASE_FILE = "cloud.sqlite";
    static constexpr const char* SESSION_FILE = "cloud_session.json";

    std::unique_ptr<engine::AuthService> auth;
    std::unique_ptr<engine::CloudDb> db;
    bool embedded = true;

    // Throws when the embedded file cannot be opened.
    static CloudConnection open(const engine::Storage& storage, const std::string& serverHost, engine::CloudDb::Poster poster);
    static bool isRealServer(const std::string& serverHost);
};
