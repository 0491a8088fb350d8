/*
 * Sign-in, achievement progress and leaderboard scores are checked through the files they are kept
 * in. Building a second service object over the same folder plays the part of a restart, and files
 * written by hand or blocked on purpose stand for damage and failed writes. Reports need a
 * signed-in player, so the tests sign in before reporting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/GameServices.h"

namespace {

// Clears what an earlier run left but does not create the folder. Each test needs its own name, or
// it would wipe another's data.
std::filesystem::path freshFolder(const std::string& name) {
    auto folder = std::filesystem::path(testing::TempDir()) / name;
    std::filesystem::remove_all(folder);
    return folder;
}

}  // namespace

TEST(GameServices, ReportsAreKeptAcrossRestartsAndOnlyTheHighestCounts) {
    const auto folder = freshFolder("game_services_restart");
    {
        // The inner scope ends this object before the next one opens the folder, so what is read
        // later must come from disk.
        engine::GameServices services(folder);
        EXPECT_FALSE(services.isSignedIn());
        EXPECT_FALSE(services.reportProgress("achievement_banker", 100));  // signed out
        ASSERT_TRUE(services.signIn("Zarnikel fan"));
        EXPECT_TRUE(services.reportProgress("achievement_banker", 150));
        // A lower report still succeeds; it just leaves the higher value in place. 150 also shows
        // that progress is not capped at 100.
        EXPECT_TRUE(services.reportProgress("achievement_banker", 100));
        EXPECT_TRUE(services.reportScore("experience", 4200));
        EXPECT_TRUE(services.reportScore("experience", 900));
    }
    engine::GameServices again(folder);
    EXPECT_TRUE(again.isSignedIn());
    EXPECT_EQ(again.playerName(), "Zarnikel fan");
    EXPECT_EQ(again.achievementProgress("achievement_banker"), 150.0);
    EXPECT_EQ(again.leaderboardScore("experience"), 4200);
    EXPECT_FALSE(again.achievementProgress("achievement_mad"));

    ASSERT_TRUE(again.signOut());
    EXPECT_FALSE(engine::GameServices(folder).isSignedIn());
}

TEST(GameServices, DamagedFilesAndUnusableNamesAreRefused) {
    const auto folder = freshFolder("game_services_damaged");
    std::filesystem::create_directories(folder);
    // One line is good and three are not: no tab, an empty name, and a value that is no number.
    // With the overflowing score below that makes the four warnings, and the good lines around
    // them still load.
    std::ofstream(folder / "achievements.txt") << "achievement_yummy\t100\nno tab here\n\t5\nachievement_pro\tlots\n";
    std::ofstream(folder / "leaderboards.txt") << "experience\t-12\nexperience_2\t99999999999999999999999\n";

    engine::LogCapture log;
    engine::GameServices services(folder);
    EXPECT_EQ(services.achievementProgress("achievement_yummy"), 100.0);
    EXPECT_FALSE(services.achievementProgress("achievement_pro"));
    // Negative scores are valid.
    EXPECT_EQ(services.leaderboardScore("experience"), -12);
    EXPECT_FALSE(services.leaderboardScore("experience_2"));
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4);

    ASSERT_TRUE(services.signIn("tester"));
    // Names and ids must not hold tabs or line breaks, because those separate fields and records
    // in the files. A refused sign-in keeps the present player.
    EXPECT_FALSE(services.signIn("two\nlines"));
    EXPECT_FALSE(services.reportProgress("tab\tinside", 100));
    EXPECT_FALSE(services.reportProgress("", 100));
    // NaN compares false with everything, so keeping the highest value would have no meaning for
    // it.
    EXPECT_FALSE(services.reportProgress("achievement_yummy", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(services.reportScore("line\nbreak", 1));
    EXPECT_EQ(services.playerName(), "tester");
}

TEST(GameServices, AFailedWriteIsReportedAndChangesNothing) {
    const auto folder = freshFolder("game_services_blocked");
    engine::GameServices services(folder);
    ASSERT_TRUE(services.signIn("tester"));
    std::filesystem::create_directories(folder / "leaderboards.txt.tmp");  // the temp twin cannot be written

    engine::LogCapture log;
    EXPECT_FALSE(services.reportScore("experience", 10));
    // The score that could not be saved must not show up in memory either.
    EXPECT_FALSE(services.leaderboardScore("experience"));
    EXPECT_GE(log.count(engine::LogLevel::Error), 1);
}
