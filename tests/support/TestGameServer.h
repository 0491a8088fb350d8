#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "platform/cloud/AuthService.h"
#include "support/CloudDriver.h"
#include "support/TempFolder.h"

enum class TestStore { Sqlite, Postgres };

// The game server on a loopback port for one test: a fresh key, store and
// outbox in a temp folder, the sample content folder. Stopped with the object.
class TestGameServer {
public:
    struct Options {
        TestStore store = TestStore::Sqlite;
        std::chrono::milliseconds tokenLifetime = std::chrono::hours(1);
        std::filesystem::path content;  // empty: the repository's sample content folder
        std::string database;           // set: this store instead of a fresh one (a second server on it)
        std::filesystem::path keyFile;  // set: share another server's key
        std::map<std::string, engine::IdTokenRules> providers;  // the OpenID providers it takes tokens from
    };
    TestGameServer();
    explicit TestGameServer(Options options);
    ~TestGameServer();

    zarnikel::server::GameServer& server() { return *server_; }
    std::string url(const std::string& path = "") const { return server_->url(path); }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path outbox() const { return folder_.path() / "outbox"; }
    const std::string& database() const { return database_; }
    std::filesystem::path keyFile() const { return keyFile_; }
    std::vector<std::string> mails() const;  // the outbox's mails, oldest first

    static std::filesystem::path sampleContent();

private:
    TempFolder folder_;
    std::string database_;
    std::filesystem::path keyFile_;
    std::unique_ptr<zarnikel::server::GameServer> server_;
};

// A player of the game against a server: its AuthService (session file in its
// own temp folder) and its CloudDb over REST. Calls block until they complete.
class TestPlayer {
public:
    explicit TestPlayer(const std::string& serverUrl);
    ~TestPlayer();

    engine::AuthService& auth() { return *auth_; }
    CloudDriver& db() { return *db_; }
    engine::AuthService::Result signUp(const std::string& email, const std::string& password, const std::string& name = "Player");
    engine::AuthService::Result signIn(const std::string& email, const std::string& password);
    engine::AuthService::Result updateDisplayName(const std::string& name);
    engine::AuthService::Result sendPasswordReset(const std::string& email);
    engine::AuthService::Result deleteAccount();
    std::string uid() const;
    const std::filesystem::path& sessionFile() const { return sessionFile_; }

private:
    engine::AuthService::Result wait(const std::function<void(engine::AuthService::Done)>& issue);
    TempFolder folder_;
    std::filesystem::path sessionFile_;
    std::string serverUrl_;
    std::unique_ptr<engine::AuthService> auth_;
    std::unique_ptr<CloudDriver> db_;
};
