// Board writes and page reads per second against the game server on loopback,
// with concurrent clients, on boards of many entries: SQLite, PostgreSQL, and
// two server processes sharing one PostgreSQL. Bounded loops: each client
// makes a fixed number of calls.
//
//   cloud_bench [--entries 100000] [--clients 8] [--calls 200] [--only sqlite|postgres|two]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GameServer.h"
#include "platform/cloud/AuthBackend.h"
#include "platform/cloud/CloudRanking.h"
#include "platform/cloud/CloudTree.h"
#include "platform/cloud/RestCloudBackend.h"
#include "platform/core/Log.h"
#include "support/PostgresCluster.h"
#include "support/TempFolder.h"

using engine::Json;
using Clock = std::chrono::steady_clock;

namespace {

// An empty only runs all three set-ups.
struct Options {
    int entries = 100000;
    int clients = 8;
    int calls = 200;
    std::string only;
};

Json entry(std::int64_t score, const std::string& name) {
    Json e = Json::object();
    e.set("score", score);
    e.set("rank", "unranked");
    e.set("myCat", "1;2;3;4");
    e.set("username", name);
    return e;
}

// Fills the board in transactions of up to 2000 entries, so the default 100000 take 50, then ranks
// it once, before any client asks for a page by rank.
void seedBoard(zarnikel::server::ServerStore& store, int entries) {
    auto db = store.connection();
    engine::CloudTree tree(*db);
    // The fixed seed gives each database the same scores, 60 to 5059, so the set-ups are measured
    // on like boards.
    std::mt19937 random(7);
    constexpr int batch = 2000;
    for (int start = 0; start < entries; start += batch) {
        // The batch is built before its transaction opens, which keeps that work out of the
        // transaction.
        Json node = Json::object();
        for (int i = start; i < std::min(entries, start + batch); ++i)
            node.set("seed" + std::to_string(i), entry(60 + static_cast<int>(random() % 5000), "p" + std::to_string(i)));
        db->transaction([&] {
            for (const auto& key : node.keys()) tree.putInTransaction(*engine::CloudPath::parse("ZKL_brimselLeaderboard/1/" + key), node.get(key));
        });
    }
    const auto begin = Clock::now();
    const engine::CloudRanking::Run run = engine::CloudRanking::rankNode(*db, "ZKL_brimselLeaderboard/1", false);
    std::printf("  ranking %d entries: %.2f s in %d transactions, the longest %.3f s\n", entries,
                std::chrono::duration<double>(Clock::now() - begin).count(), run.transactions, run.longestTransaction.count());
}

// Sorts the caller's vector in place, hence the non-const reference. For 1600 values p = 0.5 picks
// index 800; the clamp keeps p = 1 at the last index, 1599. No values give 0.
double percentile(std::vector<double>& values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * static_cast<double>(values.size())))];
}

void report(const char* what, std::vector<double>& ms, double seconds) {
    std::printf("  %-12s %7.0f /s   p50 %6.2f ms   p99 %6.2f ms   (%zu calls)\n", what, static_cast<double>(ms.size()) / seconds,
                percentile(ms, 0.5), percentile(ms, 0.99), ms.size());
}

// Each client signs up on one of the servers, then alternates a write of its
// own entry and a read of a page of 18 entries at a random rank.
void runClients(const std::vector<std::string>& servers, const Options& options, int entries) {
    // Numbers the calls of this function so that account names stay distinct: the one-server and
    // two-server PostgreSQL runs share a database, and client 0 signs up as bench0-2 in one and
    // bench0-3 in the other when all set-ups run.
    static int run = 0;
    ++run;
    // One vector per client lets the threads record without a lock; the outer vectors must not be
    // resized while threads run.
    std::vector<std::vector<double>> writes(static_cast<std::size_t>(options.clients)), reads(static_cast<std::size_t>(options.clients));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Taken before the threads start, so the run's length includes the sign-ups, while the
    // latencies below time single calls.
    const auto begin = Clock::now();
    for (int c = 0; c < options.clients; ++c) {
        // The client number is captured by value because the loop goes on changing it. Everything
        // else is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, c] {
            // Clients are dealt out in turn: with two servers the even ones use the first and the
            // odd ones the second.
            const std::string& url = servers[static_cast<std::size_t>(c) % servers.size()];
            auto accounts = engine::makeRestAuthBackend(url);
            engine::AuthSession session;
            // An exception leaving a thread's function would end the whole program, so a failed
            // sign-up is counted and this client just adds no samples.
            try {
                session = accounts->signUp("bench" + std::to_string(c) + "-" + std::to_string(run) + "@example.com", "bench-password", "b");
            } catch (const std::exception& e) {
                std::fprintf(stderr, "sign-up failed: %s\n", e.what());
                ++failures;
                return;
            }
            // The callback hands back the sign-up's token whatever its argument; session is
            // declared first, so it outlives the backend that refers to it.
            engine::RestCloudBackend db(url + "/db", [&](bool) { return std::optional<std::string>(session.idToken); });
            // Keyed by the account's own id, so clients write to separate entries of the same
            // board.
            const auto node = *engine::CloudPath::parse("ZKL_brimselLeaderboard/1/" + session.user.uid);
            const auto board = *engine::CloudPath::parse("ZKL_brimselLeaderboard/1");
            // Seeded by client number: the pages differ between clients but repeat from run to
            // run.
            std::mt19937 random(static_cast<unsigned>(c));
            for (int i = 0; i < options.calls; ++i) {
                auto t0 = Clock::now();
                // The counter moves only on failure, and only while it was below 3 is a message
                // printed, across all clients and sign-ups together. Failed calls are still timed.
                if (const auto put = db.put(node, entry(100 + i, "b")); !put.ok() && failures++ < 3)
                    std::fprintf(stderr, "write failed: %s\n", put.error.c_str());
                writes[static_cast<std::size_t>(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                t0 = Clock::now();
                // Ranks run from 1 to entries; the remainder needs entries to be at least 1, which
                // main() ensures.
                const auto page = db.query(board, "rank", Json(static_cast<std::int64_t>(1 + random() % static_cast<unsigned>(entries))), 18);
                if (!page.ok() && failures++ < 3) std::fprintf(stderr, "read failed: %s\n", page.error.c_str());
                reads[static_cast<std::size_t>(c)].push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
        });
    }
    // The vectors may be read only after every client has finished.
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    std::vector<double> allWrites, allReads;
    for (auto& w : writes) allWrites.insert(allWrites.end(), w.begin(), w.end());
    for (auto& r : reads) allReads.insert(allReads.end(), r.begin(), r.end());
    // Writes and reads alternate, so each rate is of the whole run.
    report("board writes", allWrites, seconds);
    report("page reads", allReads, seconds);
    if (failures) std::printf("  %d calls failed\n", failures.load());
}

zarnikel::server::ServerConfig configFor(const TempFolder& folder, const std::string& database, const std::filesystem::path& key) {
    zarnikel::server::ServerConfig config;
    // Port 0 lets the system pick a free port, so two servers can run side by side; callers ask
    // for url() after start().
    config.port = 0;
    config.database = database;
    config.keyFile = key;
    config.rankingInterval = std::chrono::seconds(0);
    config.outbox = folder.path() / "outbox";
    return config;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // Arguments are read as name and value pairs; a last name without a value, or an unknown name,
    // has no effect. A value that is no number makes std::stoi throw.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--entries") options.entries = std::max(1, std::stoi(value));
        else if (name == "--clients") options.clients = std::max(1, std::stoi(value));
        else if (name == "--calls") options.calls = std::max(1, std::stoi(value));
        else if (name == "--only") options.only = value;
    }
    engine::LogCapture quiet;  // the servers' log lines stay out of the figures
    std::printf("%d clients, %d writes and %d page reads each, board of %d entries\n", options.clients, options.calls, options.calls,
                options.entries);
    TempFolder folder;
    const auto key = folder.path() / "signing.key";
    // Has to exist before the first server is made, as every configuration names this file.
    zarnikel::server::TokenSigner::writeNewKeyFile(key);

    if (options.only.empty() || options.only == "sqlite") {
        std::printf("SQLite, one server\n");
        zarnikel::server::GameServer server(configFor(folder, (folder.path() / "bench.sqlite").string(), key));
        // Seeding goes straight to the store before start(), so it competes with no requests.
        seedBoard(server.store(), options.entries);
        server.start();
        runClients({server.url()}, options, options.entries);
    }
    if (options.only.empty() || options.only == "postgres" || options.only == "two") {
        const std::string database = PostgresCluster::shared().freshDatabase();
        // Made and seeded for "two" as well, since it is one of the pair. The second server needs
        // no seeding: it opens the same database.
        zarnikel::server::GameServer first(configFor(folder, database, key));
        seedBoard(first.store(), options.entries);
        first.start();
        if (options.only.empty() || options.only == "postgres") {
            std::printf("PostgreSQL, one server\n");
            runClients({first.url()}, options, options.entries);
        }
        if (options.only.empty() || options.only == "two") {
            std::printf("PostgreSQL, two servers sharing it\n");
            zarnikel::server::GameServer second(configFor(folder, database, key));
            second.start();
            runClients({first.url(), second.url()}, options, options.entries);
        }
    }
    return 0;
}
