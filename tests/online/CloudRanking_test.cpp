// The ranking job of the boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include "platform/cloud/CloudRanking.h"
#include "platform/cloud/CloudTree.h"
#include "platform/cloud/SqliteConnection.h"
#include "support/TestGameServer.h"

using engine::CloudPath;
using engine::Json;

namespace {

// Fills boards with entries, runs the ranking job and checks the ranks it leaves. The job reads a
// node's scores, orders them and writes the ranks in short transactions, so players can write
// while it is under way. CloudRankingJob works directly on a SQLite file through CloudTree, with
// WatchedConnection placed between job and database to count writes and open a gap for another
// writer. ServerRanking repeats the race through a test server with signed-in players. In both, a
// score written during a run must survive it, and the next run ranks it.
Json entry(std::int64_t score) {
    return Json::parse(R"({"score":)" + std::to_string(score) + R"(,"rank":"unranked","myCat":"1;2;3;4","username":"p"})").value;
}

class CloudRankingJob : public ::testing::Test {
protected:
    TempFolder folder;
    // The order of these members matters: the connection needs the folder and the tree needs the
    // connection, and destruction in reverse closes the file before its folder goes.
    engine::SqliteConnection db{folder.path() / "cloud.sqlite"};
    engine::CloudTree tree{db};
    void SetUp() override { engine::CloudTree::createSchema(db); }
    void put(const std::string& path, const Json& value) { tree.put(*CloudPath::parse(path), value); }
    Json get(const std::string& path) { return tree.get(*CloudPath::parse(path)); }
};

TEST_F(CloudRankingJob, RanksEveryNodeWithoutGapsInItsOwnOrder) {
    // Weekly: shortest time first; madness: highest score first; ties by uid.
    const std::pair<const char*, int> weekly[] = {{"u3", 300}, {"u1", 120}, {"u2", 120}, {"u4", 95}};
    // Written out of order on purpose of the check: 95 gets rank 1, the tie at 120 gives u1 rank 2
    // and u2 rank 3 instead of a shared one, and 300 gets rank 4.
    for (const auto& [uid, time] : weekly) put(std::string("ZKL_brimselLeaderboard/7/") + uid, entry(time));
    put("ZKL_brimselLeaderboard/8/solo", entry(1000));
    const std::pair<const char*, int> madness[] = {{"m1", 10}, {"m2", 40}, {"m3", 40}};
    for (const auto& [uid, score] : madness) put(std::string("ZKL_madnessLeaderboard/S1/") + uid, entry(score));
    // A score that is text gives no place: this entry keeps its "unranked", and the other three
    // take ranks 1 to 3 as if it were not there.
    put("ZKL_madnessLeaderboard/S1/broken", Json::parse(R"({"score":"lots","rank":"unranked"})").value);
    put("elsewhere/x", entry(1));

    // The result counts ranked nodes, not entries: weeks 7 and 8 and season S1. The node outside
    // the two boards is not among them.
    EXPECT_EQ(engine::CloudRanking::rankAll(db), 3);
    const std::pair<const char*, std::int64_t> expected[] = {
        {"ZKL_brimselLeaderboard/7/u4", 1}, {"ZKL_brimselLeaderboard/7/u1", 2}, {"ZKL_brimselLeaderboard/7/u2", 3},
        {"ZKL_brimselLeaderboard/7/u3", 4}, {"ZKL_brimselLeaderboard/8/solo", 1}, {"ZKL_madnessLeaderboard/S1/m2", 1},
        {"ZKL_madnessLeaderboard/S1/m3", 2}, {"ZKL_madnessLeaderboard/S1/m1", 3},
    };
    for (const auto& [path, rank] : expected) {
        SCOPED_TRACE(path);
        const Json ranked = get(path);
        EXPECT_EQ(ranked.getInt64("rank", -1), rank);
        EXPECT_TRUE(ranked.get("rank").isNumber());
        EXPECT_EQ(ranked.getString("myCat"), "1;2;3;4");  // the rest as the player wrote it
    }
    EXPECT_EQ(get("ZKL_madnessLeaderboard/S1/broken/rank"), Json("unranked"));
    EXPECT_EQ(get("elsewhere/x/rank"), Json("unranked"));
    // Pages by rank come from the index.
    const auto page = tree.query(*CloudPath::parse("ZKL_brimselLeaderboard/7"), "rank", Json(2), 2);
    // The page starts at rank 2 and holds at most two entries, so u4 with rank 1 and u3 with rank
    // 4 are left out.
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].first, "u1");
    EXPECT_EQ(page[1].first, "u2");
}

// The database as the ranking job sees it, counting the rows each of its
// transactions writes; between two transactions a player may write.
struct WatchedConnection : engine::SqlConnection {
    // Held by reference, so the wrapped connection has to outlive this one.
    engine::SqlConnection& inner;
    std::function<void(int)> betweenTransactions;  // given the number of transactions committed
    int transactions = 0, writesNow = 0, mostWrites = 0;
    bool inside = false;
    explicit WatchedConnection(engine::SqlConnection& db) : inner(db) {}
    void exec(const std::string& sql, const std::vector<engine::SqlValue>& params) override {
        // Each statement run in a transaction that is not a SELECT counts as one write, and
        // mostWrites keeps the highest count reached by a single transaction.
        if (inside && !sql.starts_with("SELECT")) mostWrites = std::max(mostWrites, ++writesNow);
        inner.exec(sql, params);
    }
    std::vector<engine::SqlRow> query(const std::string& sql, const std::vector<engine::SqlValue>& params) override {
        return inner.query(sql, params);
    }
    void transaction(const std::function<void()>& work) override {
        inner.transaction([&] {
            inside = true;
            writesNow = 0;
            work();
            inside = false;
        });
        // Counted after the inner call has returned, when the transaction is committed. The hook
        // can therefore write through another connection without meeting a lock held by this one.
        ++transactions;
        if (betweenTransactions) betweenTransactions(transactions);
    }
};

TEST_F(CloudRankingJob, ALargeNodeIsRankedInShortTransactionsAndAPlayerWritesBetweenThem) {
    // Two full batches and a remainder of 17, which makes the three transactions expected below.
    const int players = 2 * static_cast<int>(engine::CloudRanking::RANKS_PER_TRANSACTION) + 17;
    // One transaction around all the entries, hence putInTransaction in the loop. Uids and scores
    // rise together, so the expected rank is i + 1: i = 16 is p10016 with score 1016 and rank 17.
    // Starting at 10000 keeps the uids equally long, so their text order is also their number
    // order.
    db.transaction([&] {
        for (int i = 0; i < players; ++i)
            tree.putInTransaction(*CloudPath::parse("ZKL_brimselLeaderboard/3/p" + std::to_string(10000 + i)), entry(1000 + i));
    });
    // A few entries lost their rank child: it is made again.
    for (int i : {0, 600, players - 1}) tree.remove(*CloudPath::parse("ZKL_brimselLeaderboard/3/p" + std::to_string(10000 + i) + "/rank"));

    WatchedConnection watched(db);
    // A connection of its own on the same file, since a write through the job's connection would
    // not show whether the job keeps the file locked.
    engine::SqliteConnection player{folder.path() / "cloud.sqlite"};
    engine::CloudTree playersTree{player};
    watched.betweenTransactions = [&](int committed) {
        // Another connection writes while the job is between two of its transactions: nothing holds the file.
        if (committed == 1) playersTree.put(*CloudPath::parse("ZKL_brimselLeaderboard/3/p10001/score"), Json(5));
    };
    const engine::CloudRanking::Run run = engine::CloudRanking::rankNode(watched, "ZKL_brimselLeaderboard/3", false);
    EXPECT_EQ(run.entries, static_cast<std::size_t>(players));
    EXPECT_EQ(run.transactions, 3);
    // The bound depends on the batch size and not on the number of players, so a larger node means
    // more transactions, not longer ones. Up to three statements per rank are allowed.
    EXPECT_LE(watched.mostWrites, static_cast<int>(engine::CloudRanking::RANKS_PER_TRANSACTION) * 3);

    // Every rank from the scores as they were read, once each, without gaps; the score written meanwhile stays.
    std::set<std::int64_t> ranks;
    for (int i = 0; i < players; ++i) {
        const Json ranked = get("ZKL_brimselLeaderboard/3/p" + std::to_string(10000 + i));
        // This holds for p10001 too: it was read with score 1001 and keeps rank 2 in this run,
        // although 5 is stored by now. The run after it puts that entry first.
        EXPECT_EQ(ranked.getInt64("rank", -1), i + 1) << i;
        ranks.insert(ranked.getInt64("rank", -1));
    }
    EXPECT_EQ(ranks.size(), static_cast<std::size_t>(players));
    EXPECT_EQ(get("ZKL_brimselLeaderboard/3/p10001/score"), Json(5));
    engine::CloudRanking::rankNode(db, "ZKL_brimselLeaderboard/3", false);
    EXPECT_EQ(get("ZKL_brimselLeaderboard/3/p10001/rank"), Json(1)) << "the next run ranks the new score";
}

// Against the server's store, SQLite and PostgreSQL alike.
class ServerRanking : public ::testing::TestWithParam<TestStore> {};

TEST_P(ServerRanking, TimesWrittenAtOnceRankOnceEachAndAScoreWrittenMidRunStays) {
    TestGameServer::Options options;
    options.store = GetParam();
    TestGameServer server(options);
    TestPlayer first(server.url()), second(server.url());
    ASSERT_TRUE(first.signUp("first@example.com", "whiskers1").ok());
    ASSERT_TRUE(second.signUp("second@example.com", "whiskers1").ok());
    // The second player writes from another thread while the first writes from this one; the join
    // below makes sure both times are stored before the ranking.
    std::thread other([&] { EXPECT_TRUE(second.db().put("ZKL_brimselLeaderboard/9/" + second.uid(), entry(200)).ok()); });
    EXPECT_TRUE(first.db().put("ZKL_brimselLeaderboard/9/" + first.uid(), entry(150)).ok());
    other.join();
    EXPECT_EQ(server.server().rankNow(), 1);
    EXPECT_EQ(first.db().get("ZKL_brimselLeaderboard/9/" + first.uid() + "/rank").asInt64(), 1);
    EXPECT_EQ(first.db().get("ZKL_brimselLeaderboard/9/" + second.uid() + "/rank").asInt64(), 2);

    // While the job runs again and again, the player keeps writing: the last score written is the one kept.
    std::atomic<bool> writing{true};
    std::thread ranking([&] {
        while (writing) server.server().rankNow();
    });
    for (int score = 1; score <= 40; ++score) ASSERT_TRUE(first.db().put("ZKL_brimselLeaderboard/9/" + first.uid(), entry(500 + score)).ok());
    // The flag must be cleared before the join, as the ranking thread loops until it sees it.
    writing = false;
    ranking.join();
    // The last write was 500 + 40. A job that put back whole entries as it had read them could
    // restore an earlier score here.
    EXPECT_EQ(first.db().get("ZKL_brimselLeaderboard/9/" + first.uid() + "/score").asInt64(), 540);
    // Each put replaces the entry, its rank included, with "unranked", and the last put may have
    // come after the last ranking. One more run settles the ranks, now reversed: 200 comes before
    // 540.
    server.server().rankNow();
    EXPECT_EQ(first.db().get("ZKL_brimselLeaderboard/9/" + second.uid() + "/rank").asInt64(), 1);
    EXPECT_EQ(first.db().get("ZKL_brimselLeaderboard/9/" + first.uid() + "/rank").asInt64(), 2);
}

// The name function makes a failing test show its store by name instead of by an index.
INSTANTIATE_TEST_SUITE_P(Stores, ServerRanking, ::testing::Values(TestStore::Sqlite, TestStore::Postgres),
                         [](const auto& info) { return std::string(info.param == TestStore::Sqlite ? "Sqlite" : "Postgres"); });

}  // namespace
