#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cloud/SqlConnection.h"

namespace zarnikel::server {

// Where the server keeps its data: a SQLite file (the default) or a
// PostgreSQL database shared by every server process of a deployment.
// Each request thread takes a connection of its own from the pool.
class ServerStore {
public:
    // A path is a SQLite file; "postgresql://..." or "postgres://..." is a connection string.
    static std::unique_ptr<ServerStore> open(const std::string& database);
    virtual ~ServerStore() = default;

    class Lease {
    public:
        Lease(ServerStore& store, std::unique_ptr<engine::SqlConnection> connection) : store_(&store), connection_(std::move(connection)) {}
        Lease(Lease&&) = default;
        ~Lease() {
            if (connection_) store_->giveBack(std::move(connection_));
        }
        engine::SqlConnection& operator*() { return *connection_; }
        engine::SqlConnection* operator->() { return connection_.get(); }

    private:
        ServerStore* store_;
        std::unique_ptr<engine::SqlConnection> connection_;
    };
    Lease connection();
    bool isPostgres() const { return postgres_; }

protected:
    explicit ServerStore(bool postgres) : postgres_(postgres) {}
    virtual std::unique_ptr<engine::SqlConnection> connect() = 0;

private:
    void giveBack(std::unique_ptr<engine::SqlConnection> connection);
    bool postgres_;
    std::mutex lock_;
    std::vector<std::unique_ptr<engine::SqlConnection>> idle_;
};

}  // namespace zarnikel::server
