#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "platform/cloud/CloudBackend.h"
#include "platform/cloud/CloudTree.h"
#include "platform/cloud/SqliteConnection.h"

namespace engine {

// The database in one SQLite file of the storage root, for a game with no
// game server. It trusts its one local player: there is nobody else's data.
// It runs the ranking job itself, at the first call and then every
// `rankingInterval` before a call.
class EmbeddedCloudBackend : public CloudBackend {
public:
    explicit EmbeddedCloudBackend(std::shared_ptr<SqliteConnection> db);
    static std::shared_ptr<SqliteConnection> openFile(const std::filesystem::path& file,
                                                      SqliteConnection::Creation creation = SqliteConnection::Creation::AtOnce);  // throws SqlError

    CloudValue get(const CloudPath& path) override;
    CloudOutcome put(const CloudPath& path, const Json& value) override;
    CloudOutcome remove(const CloudPath& path) override;
    CloudQueryResult query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt,
                           std::size_t limitToFirst) override;

    static constexpr std::chrono::minutes rankingInterval{5};

    CloudTree& tree() { return tree_; }
    SqliteConnection& connection() { return *db_; }

private:
    void rankWhenDue();
    std::shared_ptr<SqliteConnection> db_;
    std::chrono::steady_clock::time_point lastRanking_{};
    CloudTree tree_;
};

}  // namespace engine
