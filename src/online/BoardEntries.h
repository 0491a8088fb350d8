#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Json;
}

// A player's own entry of a cloud leaderboard as the client writes it; the
// ranking job later replaces "unranked" with the entry's place.
struct BrimselBoardEntry {
    std::int64_t score = 0;  // the weekly painting's time in whole seconds
    std::string rank;
    std::string myCat;  // hat;cat;collar;glasses
    std::string username;

    BrimselBoardEntry() = default;
    BrimselBoardEntry(std::int64_t pScore, std::string pMyCat, std::string pUsername)
        : score(pScore), rank("unranked"), myCat(std::move(pMyCat)), username(std::move(pUsername)) {}

    // One JSON object, keys in the order score, rank, myCat, username.
    std::string toJson() const;
};

struct MadnessBoardEntry : BrimselBoardEntry {
    using BrimselBoardEntry::BrimselBoardEntry;  // score: the season's best madness score
};

namespace BoardEntries {

constexpr const char* WEEKLY_BOARD = "ZKL_brimselLeaderboard";
constexpr const char* MADNESS_BOARD = "ZKL_madnessLeaderboard";

// A rank as read back: a JSON number is a rank; a string ("unranked"), null
// or anything else means the player is not ranked.
std::optional<double> parseRank(const engine::Json& value);
// A rank a board row can take: a whole number of 1 or more.
bool isRowRank(double rank);
// The four item ids of a myCat text (hat, cat, collar, glasses); a part that
// does not parse leaves 0 in its id and in every id after it.
std::array<int, 4> parseMyCat(const std::string& myCat);
std::string myCatText(int hat, int cat, int collar, int glasses);

}  // namespace BoardEntries
