#pragma once

#include <optional>
#include <string>

// Where the madness menu reads the player's own place on a season's madness
// board (the cloud leaderboards fill it in). Called on a worker task, never on
// the main thread, so it may block, but it must give up within its own
// network time-out: the menu never waits for it, and a query that does not
// come back only leaves the rank unknown.
class MadnessRankSource {
public:
    virtual ~MadnessRankSource() = default;
    // The raw JSON value of ZKL_madnessLeaderboard/<season>/<uid>/rank for the
    // signed-in player; none when it cannot be read (signed out, offline, no
    // entry). May throw; a failure reads as none.
    virtual std::optional<std::string> readMyMadnessRank(const std::string& season) = 0;
};
