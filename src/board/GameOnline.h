#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the level controller asks of the sign-in manager (AuthenticationManager).
// The leaderboard writes are split: the level controller makes every change
// to the profile and settings on the main thread, then runs the returned job
// on a worker; the job only talks to the cloud and must not touch the
// profile, the settings or the scene (its answers go through the main-thread queue).
class GameOnline {
public:
    using NetworkJob = std::function<void()>;

    virtual ~GameOnline() = default;
    // A level was left: the next cloud upload may be offered.
    virtual void setReadyToSave() = 0;
    virtual void trySaveOnline(bool force) = 0;
    // Called on the main thread; takes there whatever the write needs (the
    // account, the look) and returns the write itself. An empty job: nothing to send.
    virtual NetworkJob brimselLeaderboardWrite(int week, std::int64_t seconds) = 0;
    virtual NetworkJob madnessLeaderboardWrite(std::int64_t score, const std::string& season) = 0;
};
