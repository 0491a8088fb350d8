// A SQLite file made at the first write: reads and tables alone leave no
// file; the first row written makes it with every table; a transaction that
// read first still commits (or rolls back) as one; a file another connection
// made meanwhile is the one used.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/cloud/SqliteConnection.h"
#include "support/TempFolder.h"

namespace {

using engine::SqliteConnection;
using Creation = SqliteConnection::Creation;

void makeTables(SqliteConnection& db) {
    // IF NOT EXISTS lets the same statements run against a file that already holds some of the
    // tables.
    db.exec("CREATE TABLE IF NOT EXISTS node (path TEXT PRIMARY KEY, value INTEGER)");
    db.exec("CREATE INDEX IF NOT EXISTS node_by_value ON node (value)");
    db.exec("CREATE TABLE IF NOT EXISTS account (uid TEXT PRIMARY KEY)");
}

std::int64_t count(SqliteConnection& db, const std::string& table) {
    // COUNT(*) gives exactly one row even for an empty table, so [0][0] exists. A table name can't
    // be a bound parameter, hence the joined text, which suits fixed names only.
    return engine::sqlInt(db.query("SELECT COUNT(*) FROM " + table)[0][0]);
}

TEST(SqliteFile, ReadsAndTablesMakeNoFileTheFirstRowMakesItWithEveryTable) {
    TempFolder folder;
    const auto file = folder.path() / "cloud.sqlite";
    {
        SqliteConnection db(file, Creation::OnFirstWrite);
        makeTables(db);
        // Reading works before there is a file: the tables exist in memory and are empty.
        EXPECT_EQ(count(db, "node"), 0);
        EXPECT_TRUE(db.query("SELECT value FROM node WHERE path = ?", {std::string("a")}).empty());
        db.exec("DELETE FROM node WHERE path = ?", {std::string("a")});  // a write, though it finds nothing
        // The kind of statement decides, not its effect: a DELETE that matches no row has already
        // made the file.
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_FALSE(db.deferred());
        db.exec("INSERT INTO node (path, value) VALUES (?, ?)", {std::string("a"), std::int64_t{1}});
    }
    // Opened after the first connection closed, so it sees only what reached the disk. Counting
    // account, which was never written to, would fail if its table were missing.
    SqliteConnection again(file);
    EXPECT_EQ(count(again, "node"), 1);
    EXPECT_EQ(count(again, "account"), 0) << "every table made in memory is made in the file";
}

TEST(SqliteFile, AReadOnlyRunLeavesNothingAndAnAtOnceConnectionMakesTheFileAsBefore) {
    TempFolder folder;
    const auto file = folder.path() / "cloud.sqlite";
    {
        SqliteConnection db(file, Creation::OnFirstWrite);
        makeTables(db);
        // A transaction alone is no write; with only reads inside, the connection stays deferred.
        db.transaction([&] { EXPECT_EQ(count(db, "node"), 0); });
        EXPECT_TRUE(db.deferred());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // Without a Creation argument the file appears on opening, before any statement runs.
    SqliteConnection atOnce(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(SqliteFile, ATransactionThatReadsThenWritesCommitsOrRollsBackAsOneInTheFile) {
    TempFolder folder;
    const auto file = folder.path() / "cloud.sqlite";
    SqliteConnection db(file, Creation::OnFirstWrite);
    makeTables(db);
    // The insert turns a transaction begun without a file into one in the file. The exception must
    // undo that row and still reach the caller.
    EXPECT_THROW(db.transaction([&] {
        EXPECT_EQ(count(db, "node"), 0);
        db.exec("INSERT INTO node (path, value) VALUES ('a', 1)");
        throw std::runtime_error("the work fails");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(db, "node"), 0);
    // The same connection is used again, which shows that the failed transaction was fully closed.
    db.transaction([&] {
        EXPECT_EQ(count(db, "node"), 0);
        db.exec("INSERT INTO node (path, value) VALUES ('a', 1)");
        db.exec("INSERT INTO node (path, value) VALUES ('b', 2)");
    });
    // Another connection sees committed rows only, so a count of 2 proves both inserts reached the
    // file together.
    SqliteConnection other(file);
    EXPECT_EQ(count(other, "node"), 2);
}

TEST(SqliteFile, AFileAnotherConnectionMadeMeanwhileIsReadAndGetsTheMissingTables) {
    TempFolder folder;
    const auto file = folder.path() / "cloud.sqlite";
    SqliteConnection deferred(file, Creation::OnFirstWrite);
    makeTables(deferred);
    {
        // Makes the file behind the deferred connection's back, with node alone: no index and no
        // account table.
        SqliteConnection first(file);
        first.exec("CREATE TABLE node (path TEXT PRIMARY KEY, value INTEGER)");
        first.exec("INSERT INTO node (path, value) VALUES ('theirs', 7)");
    }
    // A mere read is enough to move over to the file once it exists, which is why deferred() is
    // false afterwards.
    ASSERT_EQ(deferred.query("SELECT value FROM node WHERE path = 'theirs'").size(), 1u);
    EXPECT_FALSE(deferred.deferred());
    // The other connection never made this table, so the count succeeds only if the deferred one
    // added it on moving over.
    EXPECT_EQ(count(deferred, "account"), 0);
}

}  // namespace
