#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/cloud/CloudOrder.h"
#include "platform/cloud/CloudPath.h"
#include "platform/cloud/SqlConnection.h"
#include "platform/formats/Json.h"

namespace engine {

// The JSON tree kept in SQL, one row per node. Every leaf row carries the
// columns a query orders by (its kind, number, bytes and its entry's key
// order), indexed by the node two levels up and the leaf's own name, so a
// page of a board ordered by rank is an index range whatever the board's
// size. Interior rows mark objects: a query sees an object child without
// reading it.
//
// The rules: a put of null or {} deletes the node; a put makes the parents
// it needs (replacing a plain value on the way); removing the last child of
// a node removes that node too; integers keep all 64 bits.
//
// The statements are plain SQL that SQLite, PostgreSQL and CockroachDB all
// accept. Errors are thrown (SqlError, std::invalid_argument).
class CloudTree {
public:
    explicit CloudTree(SqlConnection& db) : db_(db) {}
    // Makes the table and its index when missing; once per database, at start.
    static void createSchema(SqlConnection& db);

    SqlConnection& connection() { return db_; }

    Json get(const CloudPath& path);
    void put(const CloudPath& path, const Json& value);
    void remove(const CloudPath& path);
    CloudEntries query(const CloudPath& path, const std::string& child, const std::optional<Json>& startAt, std::size_t limit);

    // The same changes inside a transaction the caller holds.
    void putInTransaction(const CloudPath& path, const Json& value);
    void removeInTransaction(const CloudPath& path);

private:
    SqlConnection& db_;
};

}  // namespace engine
