#pragma once

#include <string>

// Who shows the player's madness rank (the madness menu's rank text): the
// sign-in manager hands it the text of each read, on the main thread.
class MadnessRankListener {
public:
    virtual ~MadnessRankListener() = default;
    // The rank as a number ("12"), or "..." when it could not be read or the player is not ranked.
    virtual void madnessRankRead(const std::string& text) = 0;
};
