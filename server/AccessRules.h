#pragma once

#include <cstdint>
#include <string>

#include "platform/cloud/CloudPath.h"
#include "platform/formats/Json.h"

namespace zarnikel::server {

// What one signed-in player may do with the tree. A player reads and writes
// only its own users/<uid> and games/Zarnikel/<uid>, reads the boards, and
// writes only its own whole board entries, each exactly
// {score, rank: "unranked", myCat, username}. The ranking job is the only
// writer of ranks; nothing else is allowed.
struct AccessRules {
    std::int64_t weeklyMin = 1;                 // seconds for the weekly painting
    std::int64_t weeklyMax = 7 * 24 * 3600;
    std::int64_t madnessMin = 0;
    std::int64_t madnessMax = 1'000'000'000;
    std::size_t maxUsernameBytes = 64;

    // Empty when allowed, else the reason.
    std::string checkRead(const std::string& uid, const engine::CloudPath& path) const;
    // `value` is null for a removal.
    std::string checkWrite(const std::string& uid, const engine::CloudPath& path, const engine::Json& value, bool removal) const;

private:
    std::string checkEntry(const engine::Json& value, bool weekly) const;
};

}  // namespace zarnikel::server
