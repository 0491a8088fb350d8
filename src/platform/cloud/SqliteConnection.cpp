/*
 * Runs SQL against one SQLite database and returns its rows as typed values. exec and query are
 * both thin calls to run, which prepares, binds, steps and collects under a recursive lock. With
 * deferred creation the connection starts on a memory database, and run calls moveToFile before a
 * statement that changes rows, or once the file exists; from then on db_ is the file. moveToFile
 * replays the CREATE statements run gathered in tablesMade_ and reopens a transaction noted in
 * inTransaction_.
 */
#include "platform/cloud/SqliteConnection.h"

#include <sqlite3.h>

#include <cctype>

namespace engine {

namespace {

sqlite3* open(const std::string& name, int flags) {
    sqlite3* db = nullptr;
    // SQLite can hand back a handle even when opening fails, so its message is read first and the
    // handle closed before the throw. Closing null does nothing.
    if (sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw SqlError("cannot open " + name + ": " + message);
    }
    return db;
}

std::string firstWord(const char* sql) {
    std::string word;
    while (*sql == ' ' || *sql == '\t' || *sql == '\n' || *sql == '\r') ++sql;
    for (; std::isalpha(static_cast<unsigned char>(*sql)); ++sql) word += static_cast<char>(std::toupper(static_cast<unsigned char>(*sql)));
    return word;
}

// Whether the prepared statement may change rows (not only read, nor make
// tables, nor open or close a transaction).
bool changesRows(sqlite3_stmt* statement) {
    // BEGIN IMMEDIATE and CREATE are not read-only to SQLite, so the word list below has to let
    // them through. DROP is not in the list and counts as a change.
    if (sqlite3_stmt_readonly(statement)) return false;
    const std::string word = firstWord(sqlite3_sql(statement));
    return word != "CREATE" && word != "PRAGMA" && word != "BEGIN" && word != "COMMIT" && word != "END" &&
           word != "ROLLBACK" && word != "SAVEPOINT" && word != "RELEASE";
}

}  // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& file, Creation creation) : file_(file) {
    std::error_code ec;
    // exists reports trouble through ec and returns false, so a path that cannot be checked also
    // starts in memory.
    if (creation == Creation::OnFirstWrite && !std::filesystem::exists(file_, ec)) {
        db_ = open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_MEMORY);
        inMemory_ = true;
        return;
    }
    openFile();
}

SqliteConnection::~SqliteConnection() { sqlite3_close(db_); }

bool SqliteConnection::deferred() const { return inMemory_; }

void SqliteConnection::openFile() {
    db_ = open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_busy_timeout(db_, 10000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
}

void SqliteConnection::moveToFile() {
    // The memory database never held a row: only its tables move, and a
    // transaction open there has only read empty tables.
    sqlite3* file = open(file_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);  // on failure the memory stays
    // An open transaction ends here and begins again on the file as the last step, since SQLite
    // cannot switch to WAL inside one. The tables are therefore made outside it, and a later
    // ROLLBACK leaves them in place.
    if (inTransaction_) sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = file;
    // Cleared before the exec calls below, which go through run: still set, it would make run
    // start another move.
    inMemory_ = false;
    sqlite3_busy_timeout(db_, 10000);
    exec("PRAGMA journal_mode=WAL");
    exec("PRAGMA synchronous=NORMAL");
    for (const std::string& sql : tablesMade_) exec(sql);
    tablesMade_.clear();
    if (inTransaction_) exec("BEGIN IMMEDIATE");
}

void SqliteConnection::exec(const std::string& sql, const std::vector<SqlValue>& params) { run(sql, params); }

std::vector<SqlRow> SqliteConnection::query(const std::string& sql, const std::vector<SqlValue>& params) { return run(sql, params); }

std::vector<SqlRow> SqliteConnection::run(const std::string& sql, const std::vector<SqlValue>& params) {
    std::lock_guard guard(lock_);
    sqlite3_stmt* statement = nullptr;
    // Compiles just the first statement in sql; text after it is not run.
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) != SQLITE_OK)
        throw SqlError(std::string("SQLite: ") + sqlite3_errmsg(db_));
    struct Finaliser {
        sqlite3_stmt* s;
        ~Finaliser() { sqlite3_finalize(s); }
    } finaliser{statement};
    if (inMemory_) {
        std::error_code ec;
        if (changesRows(statement) || std::filesystem::exists(file_, ec)) {
            // The statement belongs to the memory database, which SQLite will not close while a
            // statement is open. Nulling the guard's pointer prevents a second finalise. The same
            // SQL is then prepared afresh on the file, with inMemory_ now false, so this recursion
            // goes one level deep.
            sqlite3_finalize(statement);
            finaliser.s = nullptr;
            moveToFile();
            return run(sql, params);
        }
        if (firstWord(sql.c_str()) == "CREATE") tablesMade_.push_back(sql);
    }
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite numbers parameters from 1, so params[0] binds at 1.
        const int at = static_cast<int>(i + 1);
        const SqlValue& p = params[i];
        if (auto* n = std::get_if<std::int64_t>(&p)) sqlite3_bind_int64(statement, at, *n);
        else if (auto* d = std::get_if<double>(&p)) sqlite3_bind_double(statement, at, *d);
        else if (auto* s = std::get_if<std::string>(&p)) sqlite3_bind_text(statement, at, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
        else if (auto* b = std::get_if<SqlBytes>(&p)) sqlite3_bind_blob(statement, at, b->bytes.data(), static_cast<int>(b->bytes.size()), SQLITE_TRANSIENT);
        else sqlite3_bind_null(statement, at);
    }
    std::vector<SqlRow> rows;
    while (true) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) throw SqlError(std::string("SQLite: ") + sqlite3_errmsg(db_));
        SqlRow row;
        const int columns = sqlite3_column_count(statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER: row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(statement, c))); break;
                case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(statement, c)); break;
                case SQLITE_TEXT:
                    // The explicit byte count keeps zero bytes inside the text.
                    row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)), sqlite3_column_bytes(statement, c)));
                    break;
                case SQLITE_BLOB: {
                    // SQLite returns a null pointer for a zero-length blob, and std::string must
                    // not be built from null.
                    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, c));
                    row.emplace_back(SqlBytes{std::string(data ? data : "", sqlite3_column_bytes(statement, c))});
                    break;
                }
                default: row.emplace_back(std::monostate{}); break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void SqliteConnection::transaction(const std::function<void()>& work) {
    // Held until work returns, so other threads' statements cannot slip into this transaction;
    // calls made by work on this thread re-enter the lock.
    std::lock_guard guard(lock_);
    // IMMEDIATE takes the write lock up front: two writers never both read and then fail to upgrade.
    exec("BEGIN IMMEDIATE");
    // Set after BEGIN: if BEGIN itself causes the move to the file, moveToFile must not open a
    // transaction, because run then repeats the BEGIN there.
    inTransaction_ = true;
    try {
        work();
        exec("COMMIT");
        inTransaction_ = false;
    } catch (...) {
        // Calls SQLite directly rather than through exec, so a failing ROLLBACK cannot throw and
        // replace the exception being passed on.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        inTransaction_ = false;
        throw;
    }
}

}  // namespace engine
