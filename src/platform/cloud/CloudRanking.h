#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/cloud/SqlConnection.h"

namespace engine {

// The ranking job of the two boards: within each week node and each season
// node, every entry with a whole-number score gets rank 1, 2, 3 ... without
// gaps (weekly: shortest time first; madness: highest score first; ties by
// uid). Only the "rank" child is written, so an entry a player rewrites
// meanwhile keeps the score it was given. The ranks are written in
// transactions of RANKS_PER_TRANSACTION entries: a node of a hundred
// thousand players never holds the database (SQLite's write lock, or
// PostgreSQL's serialisable snapshot that every score written meanwhile
// would conflict with) for the whole run.
class CloudRanking {
public:
    static constexpr const char* weeklyBoard = "ZKL_brimselLeaderboard";
    static constexpr const char* madnessBoard = "ZKL_madnessLeaderboard";
    static constexpr std::size_t RANKS_PER_TRANSACTION = 500;

    struct Run {
        std::size_t entries = 0;  // the entries ranked
        int transactions = 0;
        std::chrono::duration<double> longestTransaction{0};
    };

    // Ranks every node of both boards; returns how many nodes were ranked.
    static int rankAll(SqlConnection& db);
    static Run rankNode(SqlConnection& db, const std::string& nodePath, bool highestFirst);
};

}  // namespace engine
