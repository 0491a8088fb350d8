/*
 * Picks the database backend from the form of the configured string and pools its connections. A
 * caller gets a Lease from connection(), which reuses an idle connection or has the backend's
 * connect() open one, and the Lease's destructor returns it through giveBack(). lock_ guards the
 * idle list, which request threads share.
 */
#include "ServerStore.h"

#include "PostgresConnection.h"
#include "platform/cloud/SqliteConnection.h"

namespace zarnikel::server {

namespace {

class SqliteStore : public ServerStore {
public:
    explicit SqliteStore(std::string file) : ServerStore(false), file_(std::move(file)) {}

protected:
    std::unique_ptr<engine::SqlConnection> connect() override { return std::make_unique<engine::SqliteConnection>(file_); }

private:
    std::string file_;
};

class PostgresStore : public ServerStore {
public:
    explicit PostgresStore(std::string connection) : ServerStore(true), connection_(std::move(connection)) {}

protected:
    std::unique_ptr<engine::SqlConnection> connect() override { return std::make_unique<PostgresConnection>(connection_); }

private:
    std::string connection_;
};

}  // namespace

std::unique_ptr<ServerStore> ServerStore::open(const std::string& database) {
    // rfind with start position 0 matches only at the beginning, so a file path that merely
    // contains the scheme still opens as SQLite.
    if (database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStore>(database);
    return std::make_unique<SqliteStore>(database);
}

ServerStore::Lease ServerStore::connection() {
    {
        std::lock_guard guard(lock_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(connection));
        }
    }
    // Opened after the lock is released, so a slow connect does not hold up threads that take or
    // return other connections.
    return Lease(*this, connect());
}

void ServerStore::giveBack(std::unique_ptr<engine::SqlConnection> connection) {
    if (!connection->usable()) return;  // the next request opens a fresh one
    std::lock_guard guard(lock_);
    idle_.push_back(std::move(connection));
}

}  // namespace zarnikel::server
