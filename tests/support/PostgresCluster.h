#pragma once

#include <memory>
#include <string>

#include "support/TempFolder.h"

// A throwaway PostgreSQL cluster in a temp folder, listening on a socket in
// that folder only (no TCP port to collide with). Run as the postgres user
// when the tests run as root, since PostgreSQL refuses root. Throws when it
// cannot start: a test that needs it fails rather than skips.
class PostgresCluster {
public:
    // The one cluster of this test process, started at first use, stopped at exit.
    static PostgresCluster& shared();

    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    // A connection string to a fresh, empty database of its own.
    std::string freshDatabase();
    std::string connectionString(const std::string& database) const;

private:
    std::string run(const std::string& command) const;  // as the cluster's user; throws on failure
    TempFolder folder_;
    std::string binaries_;
    std::string user_;  // the OS user running the cluster ("" = this one)
    int databases_ = 0;
};
