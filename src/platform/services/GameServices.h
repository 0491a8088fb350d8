#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

// The phone's game-services platform, kept locally: a signed-in player, the
// progress reported per achievement and the best score per leaderboard, all
// stored as small text files in one folder so that they survive a restart.
// Reports are refused while signed out. Progress and scores keep the highest
// value reported, as the platform does.
class GameServices {
public:
    explicit GameServices(std::filesystem::path folder);

    bool isSignedIn() const;
    std::string playerName() const;
    // False (and logged) when the name is unusable or the state cannot be stored.
    bool signIn(const std::string& playerName);
    bool signOut();

    // Progress of an achievement in percent (100 or more: complete). False when
    // signed out, for an unusable id or value, or when it cannot be stored.
    bool reportProgress(const std::string& achievementId, double percent);
    bool reportScore(const std::string& leaderboardId, std::int64_t score);

    std::optional<double> achievementProgress(const std::string& achievementId) const;
    std::optional<std::int64_t> leaderboardScore(const std::string& leaderboardId) const;

private:
    static bool usableName(const std::string& text);
    void load();
    bool store(const std::string& fileName, const std::string& contents) const;
    std::string achievementsText() const;
    std::string scoresText() const;

    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::string player_;  // empty: signed out
    std::map<std::string, double> progress_;
    std::map<std::string, std::int64_t> scores_;
};

}  // namespace engine
