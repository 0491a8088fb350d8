/*
 * Decides whether a signed-in player may read or write one path of the cloud tree, and answers
 * with an empty string for yes or the reason for no. Both checks first let the player's own nodes
 * through without looking at the value. What remains is allowed only on the two boards, and a
 * board write must also pass checkEntry().
 */
#include "AccessRules.h"

#include <regex>

#include "platform/cloud/CloudRanking.h"

namespace zarnikel::server {

namespace {

using engine::CloudPath;
using engine::CloudRanking;

bool ownNode(const std::string& uid, const CloudPath& path) {
    const auto& s = path.segments;
    // The node itself and what lies beneath it match: users/u1 and users/u1/name pass for u1,
    // users alone does not.
    if (s.size() >= 2 && s[0] == "users" && s[1] == uid) return true;
    return s.size() >= 3 && s[0] == "games" && s[1] == "Zarnikel" && s[2] == uid;
}

bool isBoard(const std::string& segment) { return segment == CloudRanking::weeklyBoard || segment == CloudRanking::madnessBoard; }

}  // namespace

std::string AccessRules::checkRead(const std::string& uid, const CloudPath& path) const {
    if (ownNode(uid, path)) return {};
    if (path.segments.size() >= 2 && isBoard(path.segments[0])) return {};
    return "reading " + path.text() + " is not allowed";
}

std::string AccessRules::checkWrite(const std::string& uid, const CloudPath& path, const engine::Json& value, bool removal) const {
    if (ownNode(uid, path)) return {};
    const auto& s = path.segments;
    // Exactly three segments, so an entry is written whole: a path one segment deeper, to a single
    // field, falls through to the refusal.
    if (s.size() == 3 && isBoard(s[0]) && s[2] == uid) {
        if (removal) return "board entries are never removed by a player";
        return checkEntry(value, s[0] == CloudRanking::weeklyBoard);
    }
    return "writing " + path.text() + " is not allowed";
}

std::string AccessRules::checkEntry(const engine::Json& value, bool weekly) const {
    static const std::regex catCode("-?[0-9]{1,9};-?[0-9]{1,9};-?[0-9]{1,9};-?[0-9]{1,9}");
    // With the size fixed at four, the checks of the four named fields below leave no room for an
    // extra key.
    if (!value.isObject() || value.size() != 4) return "an entry holds exactly score, rank, myCat and username";
    const engine::Json score = value.get("score");
    const std::string scoreText = score.dump();
    // A point or an exponent in the dumped text marks a number that is not a plain integer, so
    // 12.5 is refused.
    const bool integer = score.isNumber() && scoreText.find_first_of(".eE") == std::string::npos;
    const std::int64_t low = weekly ? weeklyMin : madnessMin;
    const std::int64_t high = weekly ? weeklyMax : madnessMax;
    if (!integer || score.asInt64() < low || score.asInt64() > high)
        return "the score must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    if (!value.get("rank").isString() || value.getString("rank") != "unranked") return "a player writes the rank \"unranked\" only";
    if (!value.get("myCat").isString() || !std::regex_match(value.getString("myCat"), catCode))
        return "myCat is four decimal ids joined by \";\"";
    if (!value.get("username").isString() || value.getString("username").size() > maxUsernameBytes)
        return "the username is text of at most " + std::to_string(maxUsernameBytes) + " bytes";
    return {};
}

}  // namespace zarnikel::server
