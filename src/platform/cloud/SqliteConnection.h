#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/cloud/SqlConnection.h"

struct sqlite3;

namespace engine {

// A SQLite file (write-ahead log, waits for a busy file instead of failing).
// Calls are serialised by the connection's own lock.
class SqliteConnection : public SqlConnection {
public:
    enum class Creation {
        AtOnce,
        // A missing file is made only for the first statement that changes a
        // row. Until then the connection answers from an empty database in
        // memory holding the same tables, so a run that only reads leaves no
        // file behind. When the file is made (or another connection made it
        // meanwhile) the tables made so far are made there too.
        OnFirstWrite,
    };
    explicit SqliteConnection(const std::filesystem::path& file, Creation creation = Creation::AtOnce);  // throws SqlError
    ~SqliteConnection() override;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    void exec(const std::string& sql, const std::vector<SqlValue>& params = {}) override;
    std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params = {}) override;
    void transaction(const std::function<void()>& work) override;

    // Still answering from memory: the file is not made yet.
    bool deferred() const;

private:
    std::vector<SqlRow> run(const std::string& sql, const std::vector<SqlValue>& params);
    void openFile();
    void moveToFile();
    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool inMemory_ = false;
    bool inTransaction_ = false;
    std::vector<std::string> tablesMade_;  // the schema statements run in memory, made again in the file
    std::recursive_mutex lock_;
};

}  // namespace engine
