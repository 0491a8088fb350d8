// The player's own leaderboard entries and their pending values, the rank as
// read back, and a weekly time that meets a network cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "screens/ScreensManager.h"
#include "support/CloudPlayers.h"
#include "support/RealTimeSteps.h"
#include "support/TestGameServer.h"

using namespace zarnikel::testing;

namespace {

// Follows a player's weekly time and season score from the device to the boards and back.
// LocalInfo holds what is still to be sent: oldBrimselTime with oldBrimselWeek for the time,
// needToSendMadnessScore for the score. A successful write clears that state only if nothing newer
// has come in meanwhile, so the tests look at both the cloud node and the pending fields. Small
// tables cover the parsing of ranks and looks, and the last test carries a pending time over a
// server stop and a restart of the game.
engine::Json json(const char* text) { return engine::Json::parse(text).value; }

std::string weeklyNode(int week, const std::string& uid) { return std::string(BoardEntries::WEEKLY_BOARD) + "/" + std::to_string(week) + "/" + uid; }
std::string madnessNode(const std::string& season, const std::string& uid) {
    return std::string(BoardEntries::MADNESS_BOARD) + "/" + season + "/" + uid;
}

}  // namespace

TEST(CloudLeaderboards, ARankIsAJsonNumberAndEverythingElseIsUnranked) {
    struct Row {
        const char* json;
        std::optional<double> rank;
    };
    // Only the JSON type decides: the number 12 is a rank, while the text "12" is not, although
    // its characters would parse.
    for (const Row& row : {Row{"12", 12.0}, Row{"12.0", 12.0}, Row{"\"unranked\"", std::nullopt}, Row{"null", std::nullopt},
                           Row{"\"12\"", std::nullopt}, Row{"{}", std::nullopt}})
        EXPECT_EQ(BoardEntries::parseRank(json(row.json)), row.rank) << row.json;
    // Parsing and placing are separate checks: 12.5 has a rank text, but a row needs a whole rank
    // of at least 1.
    EXPECT_TRUE(BoardEntries::isRowRank(1));
    for (double notARow : {0.0, -3.0, 12.5}) EXPECT_FALSE(BoardEntries::isRowRank(notARow)) << notARow;
    EXPECT_EQ(AuthenticationManager::rankText(12), "12");
    EXPECT_EQ(AuthenticationManager::rankText(12.5), "12.5");
}

TEST(CloudLeaderboards, TheLookOfAnEntryReadsUpToTheFirstPartThatIsNoNumber) {
    using Ids = std::array<int, 4>;
    struct Row {
        const char* myCat;
        Ids ids;
    };
    // In "3;x;2;1" reading stops at x, so the valid 2 and 1 behind it are not taken. Two parts
    // alone give all zeros, and a fifth part costs the fourth its value: "3;1;2;1;9" ends in 0. No
    // range is applied, so -4 and 99999 come through as they are.
    for (const Row& row : {Row{"3;1;2;1", {3, 1, 2, 1}}, Row{"3;1;2", {3, 1, 2, 0}}, Row{"3;x;2;1", {3, 0, 0, 0}}, Row{"3;1", {0, 0, 0, 0}},
                           Row{"3;1;2;1;9", {3, 1, 2, 0}}, Row{"-4;99999;2;1", {-4, 99999, 2, 1}}, Row{"", {0, 0, 0, 0}}})
        EXPECT_EQ(BoardEntries::parseMyCat(row.myCat), row.ids) << row.myCat;
}

TEST(CloudLeaderboards, AWeeklyTimeStaysPendingUntilItsOwnWriteSucceeds) {
    SignedInPlayer g;
    LocalInfo& device = g.game->settings();
    device.currentBrimselWeek = 10;
    g.game->profile().hatCustoIndex = 3;
    AuthenticationManager& m = *g.manager;

    // Signed in, this week: written (whole seconds, the look, the name), then cleared.
    g.game->profile().quilmaniaTickets = 2;
    // The fraction is cut off, not rounded: 754.9 is kept and sent as 754.
    m.saveMyFirstBrimselLeaderboard(754.9f);
    // No scene step has run since the call, so the tickets (2 to 5) and the pending time are set
    // by the call itself, without waiting for the server.
    EXPECT_EQ(g.game->profile().quilmaniaTickets, 5);
    EXPECT_EQ(device.oldBrimselTime, 754);
    ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return device.oldBrimselTime == 0; }));
    const engine::Json entry = g.read(weeklyNode(10, g.uid)).value;
    EXPECT_EQ(entry.getInt64("score"), 754);
    // The player's own write carries the word and no number, which parseRank reads as no rank
    // until the ranking job has put a number there.
    EXPECT_EQ(entry.getString("rank"), "unranked");
    EXPECT_EQ(entry.getString("myCat"), BoardEntries::myCatText(3, g.game->profile().catCustoIndex, g.game->profile().collarCustoIndex,
                                                                 g.game->profile().glassesCustoIndex));
    EXPECT_EQ(entry.getString("username"), "Tom");
    EXPECT_EQ(device.oldBrimselWeek, 0);

    // An older write's success leaves a newer time waiting.
    auto older = m.brimselLeaderboardWrite(10, 700);
    // The pending time moves to 650 after the write of 700 was prepared but before it runs. Its
    // success must not clear a time that is not its own.
    device.oldBrimselTime = 650;
    device.oldBrimselWeek = 10;
    older();
    g.settle();
    EXPECT_EQ(g.read(weeklyNode(10, g.uid)).value.getInt64("score"), 700);
    EXPECT_EQ(device.oldBrimselTime, 650);

    // Last week's time is dropped, never written to that week.
    m.trySendAgainBrimselLeaderboard(640, 9);
    // Gives a wrongly started write the time to arrive; without it the check for an absent node
    // could pass too early.
    g.settle();
    EXPECT_EQ(device.oldBrimselTime, 0);
    EXPECT_TRUE(g.read(weeklyNode(9, g.uid)).absent());

    // Signed out: nothing goes and the time waits.
    m.signOutUser(false);
    m.saveMyFirstBrimselLeaderboard(600);
    g.settle();
    EXPECT_EQ(device.oldBrimselTime, 600);
    // The week is kept beside the time because a resend depends on it: with week 10 current, the
    // time from week 9 above was dropped.
    EXPECT_EQ(device.oldBrimselWeek, 10);
}

TEST(CloudLeaderboards, AMadnessScoreIsWrittenOnlyUnderTheKnownRemoteSeason) {
    SignedInPlayer g;
    LocalInfo& device = g.game->settings();
    ScreensManager& screens = *g.game->game->screens;
    struct Row {
        const char* name;
        std::string season, remote;
        bool written, pendingAfter;
    };
    // Two known but different seasons drop the score for good, with no write and no pending mark.
    // If either side is still unknown, the score waits instead, since it cannot yet be told
    // whether it belongs to the remote season.
    const Row rows[] = {
        {"the remote season", "Pirate", "Pirate", true, false},
        {"another season", "Spring", "Pirate", false, false},
        {"no season", "no_season", "Pirate", false, true},
        {"an empty season", "", "Pirate", false, true},
        {"the remote season not known yet", "Pirate", "no_season", false, true},
    };
    std::int64_t score = 1000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The whole board is emptied for each row and the score goes up by one, so a match further
        // down can only come from this row's save.
        g.write(std::string(BoardEntries::MADNESS_BOARD), engine::Json());
        screens.remoteMadnessSeason = row.remote;
        device.currentSeason = row.season;
        device.currentMadnessScore = ++score;
        g.manager->saveMyMadnessLeaderboard(score, row.season);
        g.settle();
        // An empty season would leave an empty part in the node's path, so the board is not read
        // at all in that case.
        const bool written = !row.season.empty() && g.read(madnessNode(row.season, g.uid)).value.getInt64("score") == score;
        EXPECT_EQ(written, row.written);
        EXPECT_EQ(device.needToSendMadnessScore, row.pendingAfter);
    }

    // A newer best arrived while an older one was on its way: it stays pending.
    screens.remoteMadnessSeason = device.currentSeason = "Pirate";
    // The mark is already set here, left so by the last row of the table; the test is that the
    // success of 2000 does not remove it while the best is 2500.
    device.currentMadnessScore = 2000;
    auto older = g.manager->madnessLeaderboardWrite(2000, "Pirate");
    device.currentMadnessScore = 2500;
    older();
    g.settle();
    EXPECT_TRUE(device.needToSendMadnessScore);

    // The tick resends it; a score of 0 is cleared without a write.
    g.manager->trySaveOnline(true);
    ASSERT_TRUE(runUntilWithin(g.game->scene, [&] { return !device.needToSendMadnessScore; }));
    EXPECT_EQ(g.read(madnessNode("Pirate", g.uid)).value.getInt64("score"), 2500);
    device.needToSendMadnessScore = true;
    device.currentMadnessScore = 0;
    g.manager->trySaveOnline(true);
    // Checked without running the scene: for a score of 0 the mark goes within the call, not in a
    // completion.
    EXPECT_FALSE(device.needToSendMadnessScore);

    // Signed out the mark stays.
    g.manager->signOutUser(false);
    device.currentMadnessScore = 3000;
    g.manager->saveMyMadnessLeaderboard(3000, "Pirate");
    g.settle();
    EXPECT_TRUE(device.needToSendMadnessScore);
}

TEST(CloudLeaderboards, TheSeasonsBestReadsBackOnlyWhenHigher) {
    SignedInPlayer g;
    LocalInfo& device = g.game->settings();
    device.currentSeason = "Pirate";
    struct Row {
        engine::Json stored;
        std::int64_t local;
        std::int64_t after;
    };
    // Only 500 against 300 changes the local score. The values 450.5 and "900" would also be
    // higher, but a fraction and a text are not accepted as scores, and an equal 300 changes
    // nothing.
    for (const Row& row : {Row{engine::Json(500), 300, 500}, Row{engine::Json(200), 300, 300}, Row{engine::Json(300), 300, 300},
                           Row{engine::Json(450.5), 300, 300}, Row{engine::Json("900"), 300, 300}}) {
        g.write(madnessNode("Pirate", g.uid) + "/score", row.stored);
        device.currentMadnessScore = row.local;
        // Reset for each row, so that a non-zero value afterwards shows that the online score was
        // taken: 500 in the first row, 0 in the others.
        g.game->profile().randomBestPoints = 0;
        g.manager->retrieveBestScoreOfThisSeason();
        g.settle();
        EXPECT_EQ(device.currentMadnessScore, row.after) << row.stored.dump();
        EXPECT_EQ(g.game->profile().randomBestPoints, row.after > row.local ? row.after : 0) << row.stored.dump();
    }
}

TEST(CloudLeaderboards, AWeeklyTimeCutOffByTheNetworkSurvivesARestartAndGoesOnce) {
    constexpr int WEEK = 1;
    auto first = std::make_unique<TestGameServer>();
    TempFolder folder;
    std::string uid;
    {
        auto t = cloudPlayerOnTitle(folder.path(), GameServer(first->url(), std::chrono::milliseconds(2000)));
        ASSERT_TRUE(registerFromPanel(*t, "Tom", "tom@example.com", "whiskers1"));
        uid = signedInUid();
        // The server's week (its sample content names week 1).
        ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().currentBrimselWeek == WEEK; }));
        (void)runUntilWithin(t->scene, [] { return false; }, std::chrono::seconds(1));  // the sign-in's own reads end
        // The player must still count as connected when the server stops; signed out, the save
        // would only keep the time and no write would be tried and fail.
        ASSERT_TRUE(AuthenticationManager::Instance->isConnected);
        first->server().stop();
        AuthenticationManager::Instance->saveMyFirstBrimselLeaderboard(754);
        (void)runUntilWithin(t->scene, [] { return false; }, std::chrono::seconds(3));  // the write fails meanwhile
        EXPECT_EQ(t->settings().oldBrimselTime, 754);
        // Stores the pending time before the game is torn down, as the restarted game reads its
        // state from the same folder.
        t->game->saves->Save();
    }
    TestGameServer::Options again;
    // The second server takes over the first one's database and key file, so the account made
    // above still exists and the restarted game can sign in by itself.
    again.database = first->database();
    again.keyFile = first->keyFile();
    TestGameServer second(again);
    std::mutex lock;
    int writes = 0;
    // Requests may be observed on a thread other than the test's, so the counter is guarded here
    // and again at the final read. Only a PUT whose path starts with this player's entry counts.
    second.server().observeRequests([&](const std::string& request) {
        std::lock_guard guard(lock);
        if (request.rfind("PUT /db/" + weeklyNode(WEEK, uid), 0) == 0) ++writes;
    });
    auto t = restartOnTitle(folder.path(), GameServer(second.url()));
    ASSERT_TRUE(runUntilWithin(t->scene, [] { return AuthenticationManager::Instance->isConnected; }));
    EXPECT_EQ(t->settings().oldBrimselTime, 754);
    AuthenticationManager::Instance->trySaveOnline(true);
    ASSERT_TRUE(runUntilWithin(t->scene, [&] { return t->settings().oldBrimselTime == 0; }));
    // A second tick with nothing pending must send nothing; the second of running after it lets a
    // duplicate reach the counter before it is compared with 1.
    AuthenticationManager::Instance->trySaveOnline(true);
    t->runFor(1);
    EXPECT_EQ(readCloud(*t, weeklyNode(WEEK, uid)).value.getInt64("score"), 754);
    std::lock_guard guard(lock);
    EXPECT_EQ(writes, 1);
}
