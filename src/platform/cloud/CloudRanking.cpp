/*
 * Numbers the entries of each board node by score and stores the numbers as their rank children.
 * rankAll() finds the nodes, and rankNode() reads one node's scores, sorts them in memory and
 * writes the ranks in batches. Both use the table behind CloudTree directly; CloudTree itself is
 * needed only to create a missing rank. Scores are read before the write transactions begin, so a
 * score that changes meanwhile counts in the next run.
 */
#include "platform/cloud/CloudRanking.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <vector>

#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudTree.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

struct Scored {
    std::string uid;
    double number;
    std::int64_t integer;
};

std::string entryKey(const std::string& leafPath, const std::string& nodePath, const std::string& child) {
    // Drops the node, the child and the two slashes around the uid. For node "b/w1" and leaf
    // "b/w1/u7/score" the cut starts at 5 and is 13 - 4 - 5 - 2 = 2 long: "u7".
    return leafPath.substr(nodePath.size() + 1, leafPath.size() - nodePath.size() - child.size() - 2);
}

}  // namespace

int CloudRanking::rankAll(SqlConnection& db) {
    int ranked = 0;
    for (const auto& [board, highestFirst] : {std::pair{std::string(weeklyBoard), false}, std::pair{std::string(madnessBoard), true}}) {
        // The range from board + "/" up to board + "0" holds the paths below the board, since '0'
        // is the byte after '/'. Kind 5 is an object, so a plain value stored there is not taken
        // for a node.
        const auto nodes = db.query("SELECT path FROM cloud_node WHERE grand = ? AND path >= ? AND path < ? AND kind = 5",
                                    {SqlBytes{""}, SqlBytes{board + "/"}, SqlBytes{board + "0"}});
        for (const auto& row : nodes) {
            const std::string node = sqlText(row[0]);
            // A node that fails is logged and not counted, and the remaining nodes are still
            // ranked.
            try {
                rankNode(db, node, highestFirst);
                ++ranked;
            } catch (const std::exception& e) {
                Log::error("ranking " + node + " failed: " + e.what());
            }
        }
    }
    return ranked;
}

CloudRanking::Run CloudRanking::rankNode(SqlConnection& db, const std::string& nodePath, bool highestFirst) {
    // One read of the scores and one of the rank children: each statement
    // sees one state of the node, and holds nothing once it has answered.
    const auto scores = db.query("SELECT path, num, inum FROM cloud_node WHERE grand = ? AND name = ? AND kind = 3",
                                 {SqlBytes{nodePath}, SqlBytes{"score"}});
    std::vector<Scored> entries;
    for (const auto& row : scores) {
        const double number = std::get_if<double>(&row[1]) ? std::get<double>(row[1]) : static_cast<double>(sqlInt(row[1]));
        const std::int64_t integer = sqlInt(row[2]);
        // A fractional score is stored with 0 in inum, so 2.5 is compared with 0.0 and dropped.
        if (static_cast<double>(integer) != number) continue;  // not a whole number: left unranked
        entries.push_back({entryKey(sqlText(row[0]), nodePath, "score"), number, integer});
    }
    std::sort(entries.begin(), entries.end(), [&](const Scored& a, const Scored& b) {
        if (a.integer != b.integer) return highestFirst ? a.integer > b.integer : a.integer < b.integer;
        // The uid makes the order total, so the same scores give the same ranks on every run: 90,
        // 90, 70 with the highest first become 1, 2, 3.
        return a.uid < b.uid;
    });
    std::set<std::string> hasRank;
    for (const auto& row : db.query("SELECT path FROM cloud_node WHERE grand = ? AND name = ?", {SqlBytes{nodePath}, SqlBytes{"rank"}}))
        hasRank.insert(entryKey(sqlText(row[0]), nodePath, "rank"));

    // Written in the order of the entries' paths: each transaction changes
    // neighbouring rows, not rows spread over the whole table.
    std::vector<std::size_t> byPath(entries.size());
    // Only indexes are reordered; entries stays in score order, so index i still means rank i + 1.
    // If b has 10 and a has 20, lowest first, byPath is 1, 0: a is written first, with rank 2.
    for (std::size_t i = 0; i < byPath.size(); ++i) byPath[i] = i;
    std::sort(byPath.begin(), byPath.end(), [&](std::size_t a, std::size_t b) { return entries[a].uid < entries[b].uid; });

    Run run;
    run.entries = entries.size();
    for (std::size_t first = 0; first < entries.size(); first += RANKS_PER_TRANSACTION) {
        // 1200 entries make batches of 500, 500 and 200.
        const std::size_t last = std::min(entries.size(), first + RANKS_PER_TRANSACTION);
        const auto begin = std::chrono::steady_clock::now();
        db.transaction([&] {
            std::optional<CloudTree> tree;  // only for an entry that lost its rank child
            for (std::size_t at = first; at < last; ++at) {
                const std::size_t i = byPath[at];
                const auto rank = static_cast<std::int64_t>(i + 1);
                const std::string entryPath = nodePath + "/" + entries[i].uid;
                const std::string rankPath = entryPath + "/rank";
                if (hasRank.count(entries[i].uid)) {
                    // All value columns change together, so the index and the stored JSON text
                    // agree. If the rank row was deleted after hasRank was read, the update
                    // matches nothing and does not bring the entry back.
                    db.exec("UPDATE cloud_node SET kind = 3, num = ?, inum = ?, str = NULL, value = ? WHERE path = ?",
                            {static_cast<double>(rank), rank, std::to_string(rank), SqlBytes{rankPath}});
                    continue;
                }
                // Removed since the scores were read: no rank for an entry that is gone.
                if (db.query("SELECT 1 FROM cloud_node WHERE path = ?", {SqlBytes{entryPath + "/score"}}).empty()) continue;
                if (auto path = CloudPath::parse(rankPath)) {
                    if (!tree) tree.emplace(db);
                    // The batch already holds a transaction, hence this form and not put(), which
                    // would begin its own.
                    tree->putInTransaction(*path, Json(rank));
                }
            }
        });
        ++run.transactions;
        run.longestTransaction = std::max(run.longestTransaction, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin));
    }
    return run;
}

}  // namespace engine
