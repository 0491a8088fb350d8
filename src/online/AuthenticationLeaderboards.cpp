// The weekly and madness leaderboards in the cloud database: the player's
// own entry with its pending value, and the reads the leaderboard screen
// and the madness menu show.
#include <cmath>
#include <cstdio>

#include "data/Achievements.h"
#include "data/LocalInfo.h"
#include "data/PlayerInfo.h"
#include "madness/GalleryScore.h"
#include "online/AchievementManager.h"
#include "online/AuthenticationManager.h"
#include "online/BoardEntries.h"
#include "online/MadnessRankListener.h"
#include "online/dispatcher.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"

namespace {

constexpr double TOP_HUNDRED_RANK = 500;  // 500, not 100: the achievement's own threshold
// Stands in when no gallery screen exists or its page size is zero or negative.
constexpr int DEFAULT_PAGE_SIZE = 6;

// Without a screens manager the text "no_season" is returned, and madnessLeaderboardWrite puts it
// through the same isKnownSeason test as a real season.
std::string remoteSeason() { return ScreensManager::instance ? ScreensManager::instance->remoteMadnessSeason : "no_season"; }

// The result is above zero in every case, so callers can multiply it and cast it to an unsigned
// query limit without wrapping round.
int pageSizeNow() { return GalleryScore::Instance && GalleryScore::Instance->pageSize > 0 ? GalleryScore::Instance->pageSize : DEFAULT_PAGE_SIZE; }

// Whole ranks go into the query as integers and others as doubles. The 1e15 bound keeps the cast
// inside the 64-bit range and where a double still holds whole numbers exactly. NaN and infinity
// fail the test and stay doubles.
engine::Json rankKey(double rank) {
    if (rank == std::floor(rank) && std::fabs(rank) < 1e15) return engine::Json(static_cast<std::int64_t>(rank));
    return engine::Json(rank);
}

}  // namespace

// The same split as rankKey, but for display: 12.0 gives "12", where std::to_string on the double
// would give "12.000000". A rank of 2.5 goes through %g and gives "2.5", with at most six
// significant digits.
std::string AuthenticationManager::rankText(double rank) {
    if (rank == std::floor(rank) && std::fabs(rank) < 1e15) return std::to_string(static_cast<long long>(rank));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", rank);
    return buffer;
}

// ---- writes

void AuthenticationManager::writeEntry(const std::string& path, const std::string& json, std::function<void()> onSuccess) {
    // With no connection the write is dropped and onSuccess is not called, so a pending value kept
    // by the caller stays pending.
    if (!connection_) return;
    engine::Ref<AuthenticationManager> self(this);
    // A failed write is silent here. Pending values are cleared inside onSuccess, so skipping it
    // is what keeps them for another try.
    connection_->db->putRawJson(path, json, [self, onSuccess](const engine::CloudOutcome& outcome) {
        if (self && outcome.ok() && onSuccess) onSuccess();
    });
}

// Builds the write without running it. An empty job means not connected or no account, so callers
// must test the job before calling it. The path has the form board/week/uid, which gives each
// account one entry per week that a later write replaces.
GameOnline::NetworkJob AuthenticationManager::brimselLeaderboardWrite(int week, std::int64_t seconds) {
    const auto account = signedInAccount();
    if (!isConnected || !account) return {};
    const std::string path = std::string(BoardEntries::WEEKLY_BOARD) + "/" + std::to_string(week) + "/" + account->uid;
    const std::string json = BrimselBoardEntry(seconds, myCat(), account->name).toJson();
    // Captures plain values rather than this, because the job may run later and on another thread.
    // The manager is looked up again when the job runs.
    auto write = [path, json, week, seconds] {
        AuthenticationManager* self = Instance;
        if (!self) return;
        // The answer may come after a newer time was stored. If this write carried 95 seconds for
        // week 12 and the device now holds 80, the comparison below fails and 80 stays pending.
        self->writeEntry(path, json, [week, seconds] {
            AuthenticationManager* manager = Instance;
            LocalInfo* device = manager ? manager->settings() : nullptr;
            // Only the time this write carried: a newer one waits for its own write.
            if (!device || device->oldBrimselTime != seconds || device->oldBrimselWeek != week) return;
            // Zero in both fields is the mark for nothing pending, the same pair
            // resendBrimselTimeprocess(0, 0) stores. It is saved at once so that the next run does
            // not find the old time again.
            device->oldBrimselTime = 0;
            device->oldBrimselWeek = 0;
            if (manager->neighbours.save) manager->neighbours.save();
        });
    };
    // Handed to a worker by the caller; the database call itself is made
    // from the main thread, which owns the connection.
    if (!Dispatcher) return write;
    // The sender is taken now, while the job is built, so the worker that runs the job does not
    // read the Dispatcher global itself.
    return [sender = Dispatcher->sender(), write] { sender.post(write); };
}

// Works like brimselLeaderboardWrite, but what is pending is a flag beside the score, and the
// season takes the place of the week in the path.
GameOnline::NetworkJob AuthenticationManager::madnessLeaderboardWrite(std::int64_t score, const std::string& season) {
    LocalInfo* device = settings();
    // Raised before any check, so each early return below that does not lower it leaves the score
    // marked for a later try.
    if (device) device->needToSendMadnessScore = true;
    const std::string remote = remoteSeason();
    // Until both seasons are known nothing is written and the score waits.
    if (!isKnownSeason(season) || !isKnownSeason(remote)) return {};
    if (season != remote) {
        // A season that is no longer the remote one: its score is dropped.
        if (device) device->needToSendMadnessScore = false;
        return {};
    }
    // Being signed out returns an empty job with the flag still raised, unlike a season mismatch,
    // which lowers it.
    const auto account = signedInAccount();
    if (!isConnected || !account) return {};
    const std::string path = std::string(BoardEntries::MADNESS_BOARD) + "/" + season + "/" + account->uid;
    const std::string json = MadnessBoardEntry(score, myCat(), account->name).toJson();
    auto write = [path, json, score, season] {
        AuthenticationManager* self = Instance;
        if (!self) return;
        self->writeEntry(path, json, [score, season] {
            AuthenticationManager* manager = Instance;
            LocalInfo* device = manager ? manager->settings() : nullptr;
            // The flag goes down only if the device still holds the score and season that were
            // written. After a write of 1200, a device that has since reached 1500 keeps its flag,
            // because 1500 is not on the board yet.
            if (!device || device->currentMadnessScore != score || device->currentSeason != season) return;
            device->needToSendMadnessScore = false;
            if (manager->neighbours.save) manager->neighbours.save();
        });
    };
    if (!Dispatcher) return write;
    return [sender = Dispatcher->sender(), write] { sender.post(write); };
}

// Keeps one pending time and its week, replacing whatever was there. Nothing is sent from here.
void AuthenticationManager::resendBrimselTimeprocess(std::int64_t time, int week) {
    if (LocalInfo* device = settings()) {
        device->oldBrimselTime = time;
        device->oldBrimselWeek = week;
    }
}

void AuthenticationManager::saveMyFirstBrimselLeaderboard(float totaltime) {
    PlayerInfo* player = profile();
    if (!player) return;
    player->TopQuilmaniaTicket();
    // The fraction is cut off, not rounded: 83.9 seconds is stored and written as 83.
    const auto time = static_cast<std::int64_t>(totaltime);
    const int week = player->getCurrentWeek();
    // The pair must be stored before the job starts. A write that cannot go out then leaves it
    // pending, and the success callback compares against exactly these two values before clearing
    // them.
    resendBrimselTimeprocess(time, week);
    if (auto job = brimselLeaderboardWrite(week, time)) job();
}

void AuthenticationManager::trySendAgainBrimselLeaderboard(std::int64_t doubleTime, int week) {
    const PlayerInfo* player = profile();
    if (!isConnected || !signedInAccount() || !player || week != player->getCurrentWeek()) {
        // A time of another week is never written to that week's board.
        resendBrimselTimeprocess(0, 0);
        return;
    }
    // The pending pair is left alone here; the success callback inside the job clears it once the
    // database has accepted the time.
    if (auto job = brimselLeaderboardWrite(week, doubleTime)) job();
}

void AuthenticationManager::saveMyMadnessLeaderboard(std::int64_t madnessbestScore, const std::string& currentSeason) {
    // An empty job needs no handling, since madnessLeaderboardWrite has already set or lowered the
    // pending flag to suit the reason.
    if (auto job = madnessLeaderboardWrite(madnessbestScore, currentSeason)) job();
}

// ---- reads

void AuthenticationManager::getMyRankFrom(const std::string& leaderboard, BoardTag tag) {
    const auto account = signedInAccount();
    // Ranks are read from the previous week's board, while times are written to the current
    // week's. A week of zero or less means there is no board to read.
    const int week = getPreviousWeekNumber();
    if (!account || week <= 0) return;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->get(leaderboard + "/" + std::to_string(week) + "/" + account->uid + "/rank", [self, leaderboard, tag](const engine::CloudValue& v) {
        if (!self) return;
        if (!v.ok()) {
            engine::Log::warning("error on retrieving rank from " + leaderboard);
            return;
        }
        // A successful read can still hold no usable rank. That player sees the board from rank 1
        // with the unranked flag set, whereas a failed read above shows nothing at all.
        const auto rank = BoardEntries::parseRank(v.value);
        if (rank) {
            self->getFirstBoardPages(leaderboard, *rank, false, tag);
            // Both ends are included, so ranks 1 and 500 count while 0 and 501 do not.
            if (*rank >= 1 && *rank <= TOP_HUNDRED_RANK) AchievementManager::instance().checkAndReplaceAchievement(Achievements::TOP_HUNDRED, 1, false);
        } else {
            self->getFirstBoardPages(leaderboard, 1, true, tag);
        }
        // Set without waiting for the board pages, whose query answers separately.
        if (GalleryScore* screen = GalleryScore::Instance) screen->showUnrankedSentence(!rank, tag);
    });
}

// The season counterpart of getMyRankFrom: the path uses the season held on the device, the caller
// gives the page size, a failed read is not logged, and no achievement is checked.
void AuthenticationManager::getMyRankFromMadnessBoard(int pagesize, BoardTag tag) {
    const auto account = signedInAccount();
    const LocalInfo* device = settings();
    if (!account || !device) return;
    engine::Ref<AuthenticationManager> self(this);
    const std::string board = BoardEntries::MADNESS_BOARD;
    connection_->db->get(board + "/" + device->currentSeason + "/" + account->uid + "/rank", [self, board, pagesize, tag](const engine::CloudValue& v) {
        if (!self || !v.ok()) return;
        const auto rank = BoardEntries::parseRank(v.value);
        self->getFirstMadnessBoardPages(board, rank ? *rank : 1, !rank, pagesize, tag);
        if (GalleryScore* screen = GalleryScore::Instance) screen->showUnrankedSentence(!rank, tag);
    });
}

void AuthenticationManager::getFirstBoardPages(const std::string& leaderboard, double rank, bool isunranked, BoardTag tag) {
    const int week = getPreviousWeekNumber();
    if (!signedInAccount() || week <= 0) return;
    const int p = pageSizeNow();
    // Asks for three pages placed so that the player falls in the middle one. With p = 6 and rank
    // 50, start is 50 - 9 = 41 and the limit is 18, so consecutive ranks run from 41 to 58. The
    // half page is an integer division: p = 5 steps back 7.
    double start = rank - (p + p / 2);
    // Near the top the window would begin before the board. Rank 5 with p = 6 gives -4, which
    // becomes 1.
    if (start <= 0) start = 1;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->queryOrderByChild(leaderboard + "/" + std::to_string(week), "rank", rankKey(start), static_cast<std::size_t>(3 * p),
                                       [self, leaderboard, rank, isunranked, tag](const engine::CloudQueryResult& q) {
                                           if (!self) return;
                                           if (!q.ok()) {
                                               engine::Log::warning("error on retrieving rank from " + leaderboard);
                                               return;
                                           }
                                           // The screen receives the player's own rank, not the
                                           // start of the window.
                                           if (GalleryScore* screen = GalleryScore::Instance) screen->InitLeaderboard(q.entries, rank, isunranked, tag);
                                       });
}

void AuthenticationManager::getFirstMadnessBoardPages(const std::string& leaderboard, double rank, bool isunranked, int pageSize, BoardTag tag) {
    const LocalInfo* device = settings();
    // The page size comes from the caller here, not from pageSizeNow, so it is checked: a negative
    // one would turn into a huge limit in the cast below.
    if (!signedInAccount() || !device || pageSize <= 0) return;
    // The same window as in getFirstBoardPages: a page size of 4 and rank 20 start at 14 and ask
    // for 12 entries.
    double start = rank - (pageSize + pageSize / 2);
    if (start <= 0) start = 1;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->queryOrderByChild(leaderboard + "/" + device->currentSeason, "rank", rankKey(start), static_cast<std::size_t>(3 * pageSize),
                                       [self, rank, isunranked, tag](const engine::CloudQueryResult& q) {
                                           if (!self || !q.ok()) return;
                                           if (GalleryScore* screen = GalleryScore::Instance) screen->InitMadnessLeaderboard(q.entries, rank, isunranked, tag);
                                       });
}

void AuthenticationManager::getOneBoardPage(const std::string& leaderboard, double startingRank, bool isLeft, bool doNotTouchButtons, BoardTag tag) {
    const int week = getPreviousWeekNumber();
    if (!signedInAccount() || week <= 0) return;
    // A start below 1 is raised to 1, and the raised value is also what the screen is told. A
    // request for -3 is queried and reported as rank 1.
    const double start = startingRank < 1 ? 1 : startingRank;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->queryOrderByChild(leaderboard + "/" + std::to_string(week), "rank", rankKey(start), static_cast<std::size_t>(pageSizeNow()),
                                       [self, start, isLeft, doNotTouchButtons, tag](const engine::CloudQueryResult& q) {
                                           if (!self || !q.ok()) return;
                                           if (GalleryScore* screen = GalleryScore::Instance)
                                               screen->keepBuildingLeaderboard(q.entries, start, isLeft, doNotTouchButtons, tag);
                                       });
}

// The paging of getOneBoardPage on the device's current season. The page size is again the
// screen's own, not a parameter as in getFirstMadnessBoardPages.
void AuthenticationManager::getOneMadnessBoardPage(const std::string& leaderboard, double startingRank, bool isLeft, bool doNotTouchButtons,
                                                   BoardTag tag) {
    const LocalInfo* device = settings();
    if (!signedInAccount() || !device) return;
    const double start = startingRank < 1 ? 1 : startingRank;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->queryOrderByChild(leaderboard + "/" + device->currentSeason, "rank", rankKey(start), static_cast<std::size_t>(pageSizeNow()),
                                       [self, start, isLeft, doNotTouchButtons, tag](const engine::CloudQueryResult& q) {
                                           if (!self || !q.ok()) return;
                                           if (GalleryScore* screen = GalleryScore::Instance)
                                               screen->keepBuildingLeaderboard(q.entries, start, isLeft, doNotTouchButtons, tag);
                                       });
}

// Rank 1 with the unranked flag is what getMyRankFrom passes on for a player without a rank;
// calling it directly saves the rank read.
void AuthenticationManager::showMeFirstRank(BoardTag tag) { getFirstBoardPages(BoardEntries::WEEKLY_BOARD, 1, true, tag); }

void AuthenticationManager::showMeFirstMadnessRank(int pageSize, BoardTag tag) {
    getFirstMadnessBoardPages(BoardEntries::MADNESS_BOARD, 1, true, pageSize, tag);
}

void AuthenticationManager::getjustMyRankFromMadnessLeaderboard() {
    const auto account = signedInAccount();
    const LocalInfo* device = settings();
    if (!account || !device) return;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->get(std::string(BoardEntries::MADNESS_BOARD) + "/" + device->currentSeason + "/" + account->uid + "/rank",
                         [self](const engine::CloudValue& v) {
                             // The listener is tested when the answer arrives, not when the read
                             // starts, so it can be set or removed while the read is under way.
                             if (!self || !self->madnessRankListener) return;
                             // A failed read and a missing rank look the same to the listener:
                             // both give "...".
                             const auto rank = v.ok() ? BoardEntries::parseRank(v.value) : std::nullopt;
                             self->madnessRankListener->madnessRankRead(rank ? rankText(*rank) : "...");
                         });
}

void AuthenticationManager::retrieveBestScoreOfThisSeason() {
    const auto account = signedInAccount();
    const LocalInfo* device = settings();
    if (!account || !device) return;
    engine::Ref<AuthenticationManager> self(this);
    connection_->db->get(std::string(BoardEntries::MADNESS_BOARD) + "/" + device->currentSeason + "/" + account->uid + "/score",
                         [self](const engine::CloudValue& v) {
                             if (!self || !v.ok() || !v.value.isNumber()) return;
                             const double stored = v.value.asDouble();
                             // Only whole numbers up to 9e15 are accepted, just under 2^53, so the
                             // stored double is exact and the cast to 64 bits cannot overflow.
                             if (stored != std::floor(stored) || std::fabs(stored) > 9e15) return;
                             const auto score = static_cast<std::int64_t>(stored);
                             // Settings and profile are fetched again here, since the pointer
                             // checked before the read may be out of date by the time the answer
                             // comes.
                             LocalInfo* device = self->settings();
                             PlayerInfo* player = self->profile();
                             // The stored score can raise the local best but never lower it, so a
                             // better local score that has not been sent yet survives.
                             if (!device || score <= device->currentMadnessScore) return;
                             device->currentMadnessScore = score;
                             // randomBestPoints takes a 32-bit value, so the score is capped
                             // first: 3000000000 is stored as 2147483647 instead of wrapping to a
                             // negative number.
                             if (player && player->randomBestPoints < score)
                                 player->randomBestPoints = static_cast<std::int32_t>(std::min<std::int64_t>(score, INT32_MAX));
                         });
}
