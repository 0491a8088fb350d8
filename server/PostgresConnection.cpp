/*
 * Runs SQL statements through libpqxx, turning parameters into text and result columns back into
 * typed values. transaction() leaves its open transaction in the shared Impl, where query() finds
 * it, so the work passed in needs no handle. Errors that query() translates carry a retry flag,
 * which decides whether transaction() runs the work again. There is no lock here, so one thread at
 * a time may use a connection.
 */
#include "PostgresConnection.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <optional>

#include <pqxx/pqxx>

namespace zarnikel::server {

namespace {

using engine::SqlError;
using engine::SqlRow;
using engine::SqlValue;

// "?" placeholders become "$1", "$2", ... (the program's statements hold no "?" in literals).
std::string numbered(const std::string& sql) {
    std::string out;
    int n = 0;
    for (char c : sql) {
        // "a = ? AND b = ?" becomes "a = $1 AND b = $2". Each question mark counts, so PostgreSQL
        // operators written with one cannot be used.
        if (c == '?') out += "$" + std::to_string(++n);
        else out += c;
    }
    return out;
}

std::string hexBytes(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out = "\\x";
    // The bytes 0A FF give "\x0aff", PostgreSQL's hex form for bytea. The loop variable must be
    // unsigned: a negative char would index before the digits.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::vector<std::optional<std::string>> texts(const std::vector<SqlValue>& params) {
    std::vector<std::optional<std::string>> out;
    for (const auto& p : params) {
        if (auto* i = std::get_if<std::int64_t>(&p)) out.emplace_back(std::to_string(*i));
        else if (auto* d = std::get_if<double>(&p)) {
            char buffer[40];
            // 17 significant digits bring a double back exactly.
            std::snprintf(buffer, sizeof buffer, "%.17g", *d);
            out.emplace_back(buffer);
        } else if (auto* s = std::get_if<std::string>(&p)) {
            // run() passes the values on as C strings, which would end at the first NUL.
            if (s->find('\0') != std::string::npos) throw SqlError("a text value holds a NUL character");
            out.emplace_back(*s);
        } else if (auto* b = std::get_if<engine::SqlBytes>(&p)) out.emplace_back(hexBytes(b->bytes));
        else out.emplace_back(std::nullopt);
    }
    return out;
}

std::vector<SqlRow> rowsOf(const pqxx::result& result) {
    // These are PostgreSQL's built-in type numbers. Integers of each width come back as 64-bit; a
    // type not listed comes back as its text, so a boolean true is "t".
    constexpr pqxx::oid bytea = 17, int8 = 20, int2 = 21, int4 = 23, float4 = 700, float8 = 701;
    std::vector<SqlRow> rows;
    for (const auto& r : result) {
        SqlRow row;
        for (const auto& field : r) {
            if (field.is_null()) {
                row.emplace_back(std::monostate{});
                continue;
            }
            switch (field.type()) {
                case bytea: row.emplace_back(engine::SqlBytes{pqxx::binarystring(field).str()}); break;
                case int8: case int2: case int4: row.emplace_back(field.as<std::int64_t>()); break;
                case float4: case float8: row.emplace_back(field.as<double>()); break;
                default: row.emplace_back(field.as<std::string>()); break;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

template <class Tx>
pqxx::result run(Tx& tx, const std::string& sql, const std::vector<SqlValue>& params) {
    const auto values = texts(params);
    std::vector<const char*> pointers;
    // The pointers lead into values, which must stay unchanged until the statement has run. A null
    // pointer stands for SQL NULL.
    for (const auto& v : values) pointers.push_back(v ? v->c_str() : nullptr);
    return tx.exec_params(numbered(sql), pqxx::prepare::make_dynamic_params(pointers));
}

SqlError translate(const pqxx::sql_error& e) {
    SqlError error(std::string("PostgreSQL: ") + e.what());
    // A serialisation failure and a deadlock: both undo the transaction through no fault of the
    // statement, so running it again can succeed.
    error.retryable = e.sqlstate() == "40001" || e.sqlstate() == "40P01";
    return error;
}

}  // namespace

struct PostgresConnection::Impl {
    std::unique_ptr<pqxx::connection> connection;
    pqxx::transaction_base* current = nullptr;  // the open transaction, if any
    // Never reset once set: a connection that was lost stays unusable, and its owner needs a new
    // one.
    bool broken = false;
};

PostgresConnection::PostgresConnection(const std::string& connectionString) : impl_(std::make_unique<Impl>()) {
    try {
        impl_->connection = std::make_unique<pqxx::connection>(connectionString);
    } catch (const std::exception& e) {
        throw SqlError(std::string("cannot reach PostgreSQL: ") + e.what());
    }
}

// Defined here because destroying the pointer needs the complete Impl.
PostgresConnection::~PostgresConnection() = default;

void PostgresConnection::exec(const std::string& sql, const std::vector<SqlValue>& params) { query(sql, params); }

std::vector<SqlRow> PostgresConnection::query(const std::string& sql, const std::vector<SqlValue>& params) {
    try {
        if (impl_->current) return rowsOf(run(*impl_->current, sql, params));
        // Outside transaction() a statement takes effect on its own, with nothing to commit
        // afterwards.
        pqxx::nontransaction tx(*impl_->connection);
        return rowsOf(run(tx, sql, params));
    } catch (const pqxx::sql_error& e) {
        throw translate(e);
    } catch (const pqxx::transaction_rollback& e) {
        SqlError error(std::string("PostgreSQL: ") + e.what());
        error.retryable = true;
        throw error;
    } catch (const pqxx::broken_connection& e) {
        impl_->broken = true;
        throw SqlError(std::string("PostgreSQL connection lost: ") + e.what());
    }
}

bool PostgresConnection::usable() const { return !impl_->broken && impl_->connection->is_open(); }

void PostgresConnection::transaction(const std::function<void()>& work) {
    // A nested call joins the open transaction: its writes are committed or undone with the
    // outermost one, and a conflict inside it repeats the outermost work from the start.
    if (impl_->current) {
        work();
        return;
    }
    for (int attempt = 1;; ++attempt) {
        if (attempt > 1) {
            // Apart a little, and further each time, so the same two writers do not meet again.
            static thread_local std::mt19937 random(std::random_device{}());
            // The second attempt waits less than 2 ms (500 << 2 microseconds); from the eighth on
            // the limit stays at 128 ms.
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (500u << std::min(attempt, 8))));
        }
        try {
            pqxx::transaction<pqxx::isolation_level::serializable> tx(*impl_->connection);
            impl_->current = &tx;
            // Declared after tx and so destroyed before it: current is cleared on every way out
            // and never points at a finished transaction.
            struct Reset {
                pqxx::transaction_base*& current;
                ~Reset() { current = nullptr; }
            } reset{impl_->current};
            // The work may run up to 12 times, so it must not leave effects outside the database
            // that a repeat would double. It must also let SqlError through, or a conflict inside
            // it is not seen here. Leaving by an exception rolls back what it wrote.
            work();
            tx.commit();
            return;
        } catch (const pqxx::sql_error& e) {
            SqlError error = translate(e);
            if (!error.retryable || attempt >= 12) throw error;
        } catch (const pqxx::transaction_rollback& e) {
            // A serialisation conflict (also at commit): the whole transaction runs again.
            if (attempt >= 12) throw SqlError(std::string("PostgreSQL: ") + e.what());
        } catch (const SqlError& e) {
            if (!e.retryable || attempt >= 12) throw;
        }
    }
}

}  // namespace zarnikel::server
