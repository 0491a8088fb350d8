/*
 * Starts a private PostgreSQL server with the installed command line tools and hands out databases
 * on it. The constructor finds the binaries, settles which user runs them, creates the data folder
 * and starts the server; the destructor stops it. Commands go through one helper that switches
 * user when needed and turns a failing exit status into an exception.
 */
#include "support/PostgresCluster.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

// Takes the first version folder that holds both tools, in whatever order the directory is listed.
// With the error code overload a missing parent folder gives an empty loop, so that case also ends
// in the exception below.
std::string findBinaries() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/postgresql", ec)) {
        const auto bin = entry.path() / "bin";
        if (std::filesystem::exists(bin / "initdb") && std::filesystem::exists(bin / "pg_ctl")) return bin.string();
    }
    throw std::runtime_error("PostgreSQL is not installed (run scripts/setup)");
}

}  // namespace

PostgresCluster& PostgresCluster::shared() {
    static PostgresCluster cluster;
    return cluster;
}

PostgresCluster::PostgresCluster() : binaries_(findBinaries()) {
    if (::geteuid() == 0) {
        const passwd* pw = ::getpwnam("postgres");
        if (!pw) throw std::runtime_error("running as root, and there is no postgres user to run PostgreSQL");
        user_ = "postgres";
        // Must come before initdb, which runs as postgres and has to create the data folder in
        // here.
        if (::chown(folder_.path().c_str(), pw->pw_uid, pw->pw_gid) != 0) throw std::runtime_error("cannot hand the cluster folder to postgres");
    }
    const std::string data = (folder_.path() / "data").string();
    run(binaries_ + "/initdb -D " + data + " -A trust -U zarnikel --no-sync -E UTF8 --locale=C.UTF-8 >/dev/null");
    // With -w, pg_ctl returns once the server accepts connections, so a database can be created
    // right after the constructor. Turning fsync off trades crash safety for speed, which is fine
    // for data that is thrown away.
    run(binaries_ + "/pg_ctl -D " + data + " -w -l " + (folder_.path() / "log").string() + " -o \"-c listen_addresses='' -k " +
        folder_.path().string() + " -p 5432 -c fsync=off -c max_connections=200\" start >/dev/null");
}

// Members are destroyed after this body, so the server stops while its folder object still exists.
// A failed stop is swallowed because an exception leaving a destructor would end the process.
PostgresCluster::~PostgresCluster() {
    try {
        run(binaries_ + "/pg_ctl -D " + (folder_.path() / "data").string() + " -w -m immediate stop >/dev/null 2>&1");
    } catch (...) {
    }
}

std::string PostgresCluster::run(const std::string& command) const {
    // The command is wrapped in double quotes for the outer shell, so characters special inside
    // them get a backslash: -o "-c x" travels as -o \"-c x\" and the inner sh sees the original
    // again.
    const std::string full = user_.empty() ? command : "runuser -u " + user_ + " -- sh -c \"" + [&] {
        std::string escaped;
        for (char c : command) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') escaped += '\\';
            escaped += c;
        }
        return escaped;
    }() + "\"";
    if (std::system(full.c_str()) != 0) throw std::runtime_error("PostgreSQL command failed: " + command);
    return {};
}

std::string PostgresCluster::connectionString(const std::string& database) const {
    // libpq takes a host that starts with a slash as the folder of a Unix socket; the port is part
    // of the socket's file name.
    return "postgresql://zarnikel@/" + database + "?host=" + folder_.path().string() + "&port=5432";
}

std::string PostgresCluster::freshDatabase() {
    // Process 4321 gets t4321_1, then t4321_2, so names do not repeat within a cluster.
    const std::string name = "t" + std::to_string(::getpid()) + "_" + std::to_string(++databases_);
    run(binaries_ + "/createdb -h " + folder_.path().string() + " -p 5432 -U zarnikel " + name);
    return connectionString(name);
}
