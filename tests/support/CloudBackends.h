#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/cloud/CloudLimits.h"
#include "platform/cloud/CloudTree.h"
#include "support/CloudDriver.h"
#include "support/TempFolder.h"

enum class CloudBackendKind { Embedded, RestOnSqlite, RestOnPostgres };

const char* toString(CloudBackendKind kind);
std::vector<CloudBackendKind> allCloudBackendKinds();

// One back end with one signed-in player, on a temp folder: the embedded
// file, or the game server on a loopback port over SQLite or over a
// throwaway PostgreSQL cluster.
class CloudBackendFixture {
public:
    explicit CloudBackendFixture(CloudBackendKind kind);
    ~CloudBackendFixture();

    CloudDriver& player();
    const std::string& uid() const { return uid_; }
    // A node the player owns and may write anything under.
    std::string scratch() const { return "users/" + uid_ + "/scratch"; }
    // A node the player reads, for entries seeded behind its back (no ranking job touches it).
    std::string board() const { return scratch() + "/board"; }
    // Writes straight into the store, as the ranking job or another player would.
    engine::CloudOutcome seed(const std::string& path, const engine::Json& value);
    engine::CloudTree& store();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string uid_;
    std::unique_ptr<CloudDriver> player_;
};
