#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Bytes compared as bytes by every database (BLOB, BYTEA, BYTES).
struct SqlBytes {
    std::string bytes;
};

using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, SqlBytes>;
using SqlRow = std::vector<SqlValue>;

struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
    bool retryable = false;  // a serialisation conflict: the whole transaction may run again
};

// One connection to a SQL database, used by one thread at a time. Statements
// take "?" placeholders; the text of a statement is always the program's own,
// every outside value goes in as a parameter.
class SqlConnection {
public:
    virtual ~SqlConnection() = default;
    virtual void exec(const std::string& sql, const std::vector<SqlValue>& params = {}) = 0;
    virtual std::vector<SqlRow> query(const std::string& sql, const std::vector<SqlValue>& params = {}) = 0;
    // Runs `work` in one transaction, committed when it returns, rolled back
    // when it throws; a serialisation conflict runs it again a few times.
    virtual void transaction(const std::function<void()>& work) = 0;
    // False once the link to the database broke: a pool drops the connection.
    virtual bool usable() const { return true; }
};

inline std::string sqlText(const SqlValue& value) {
    if (auto* s = std::get_if<std::string>(&value)) return *s;
    if (auto* b = std::get_if<SqlBytes>(&value)) return b->bytes;
    return {};
}
inline std::int64_t sqlInt(const SqlValue& value) {
    if (auto* i = std::get_if<std::int64_t>(&value)) return *i;
    if (auto* d = std::get_if<double>(&value)) return static_cast<std::int64_t>(*d);
    return 0;
}
inline bool sqlIsNull(const SqlValue& value) { return std::holds_alternative<std::monostate>(value); }

}  // namespace engine
