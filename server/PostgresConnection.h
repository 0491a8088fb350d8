#pragma once

#include <memory>
#include <string>

#include "platform/cloud/SqlConnection.h"

namespace zarnikel::server {

// A PostgreSQL (or CockroachDB) connection through libpqxx. Transactions are
// serialisable, so a ranking run and a player's write to the same node never
// interleave; a serialisation conflict is retried.
class PostgresConnection : public engine::SqlConnection {
public:
    explicit PostgresConnection(const std::string& connectionString);  // throws SqlError
    ~PostgresConnection() override;

    void exec(const std::string& sql, const std::vector<engine::SqlValue>& params = {}) override;
    std::vector<engine::SqlRow> query(const std::string& sql, const std::vector<engine::SqlValue>& params = {}) override;
    void transaction(const std::function<void()>& work) override;
    bool usable() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zarnikel::server
