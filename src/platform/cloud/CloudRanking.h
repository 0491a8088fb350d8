#pragma once

#include <string>

#include "platform/cloud/SqlConnection.h"

namespace engine {

// The ranking job of the two boards: within each week node and each season
// node, every entry with a whole-number score gets rank 1, 2, 3 ... without
// gaps (weekly: shortest time first; madness: highest score first; ties by
// uid). Only the "rank" child is written, one transaction per node, so an
// entry a player rewrites meanwhile keeps the score it was given.
class CloudRanking {
public:
    static constexpr const char* weeklyBoard = "ZKL_brimselLeaderboard";
    static constexpr const char* madnessBoard = "ZKL_madnessLeaderboard";

    // Ranks every node of both boards; returns how many nodes were ranked.
    static int rankAll(SqlConnection& db);
    static void rankNode(SqlConnection& db, const std::string& nodePath, bool highestFirst);
};

}  // namespace engine
