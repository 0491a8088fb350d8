#pragma once

#include <filesystem>
#include <mutex>

#include "platform/cloud/SqlConnection.h"

struct sqlite3;

namespace engine {

// A SQLite file (write-ahead log, waits for a busy file instead of failing).
// Calls are serialised by the connection's own lock.
class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::filesystem::path& file);  // throws SqlError
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const std::string& sql, const std::vector<SqlValue>& params = {}) override;
    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params = {}) override;
    void transaction(const std::function<void()>& work) override;

private:
    std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& params);
    sqlite3* db_ = nullptr;
    std::recursive_mutex lock_;
};

}  // namespace engine
