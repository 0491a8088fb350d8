/*
 * Turns calls from the game into text entries a test can compare, and hands out leaderboard jobs
 * that record a write when they run. Those jobs may run on worker threads, so they write to a
 * shared log guarded by a mutex, and waitForWrites copies that log into the vector the test reads.
 */
#include "support/RecordingGameNeighbours.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "board/Game.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"

namespace zarnikel::testing {

// Owned jointly by the recorder and each job it hands out, so a job that runs late still has a
// live log. The mutex guards writes, and changed wakes the waiting test.
struct WriteLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<RecordingGameNeighbours::Write> writes;
};

// The pointers all lead to this one object, which has to outlive the game that receives them.
GameNeighbours RecordingGameNeighbours::neighbours() {
    GameNeighbours n;
    n.screens = this;
    n.popups = this;
    n.sound = this;
    n.madness = this;
    n.online = this;
    return n;
}

int RecordingGameNeighbours::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

int RecordingGameNeighbours::soundCount(SOUND_ID sound) const {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&](const Played& p) { return p.sound == sound; }));
}

void RecordingGameNeighbours::DisplayLevelSelection(PaintingsSO*, const PaintingStructClass*, int levelId) {
    calls.push_back("DisplayLevelSelection(" + std::to_string(levelId) + ")");
    // Level selection adds the experience the level earned.
    if (PlayerInfo* p = DataContext::current().profile) {
        // Zeroing the pending amount keeps a second display from paying again: 30 pending adds 30
        // the first time and 0 the next.
        p->addSardines(p->sardineToAddTmp);
        p->sardineToAddTmp = 0;
    }
}

engine::Routine RecordingGameNeighbours::LaunchLevel(const PaintingStructClass& launched, const LevelStructClass& level,
                                                     float, bool, bool) {
    calls.push_back("LaunchLevel(" + std::to_string(launched.id) + "," + std::to_string(level.id) + ")");
    co_return;
}

void RecordingGameNeighbours::HandleComingBackFromLevel(PaintingsSO*, int paintingId, int levelId, bool isVictory) {
    calls.push_back("HandleComingBackFromLevel(" + std::to_string(paintingId) + "," + std::to_string(levelId) + "," +
                    (isVictory ? "won" : "left") + ")");
}

void RecordingGameNeighbours::launchRandomProLevels(bool fromButton) {
    calls.push_back(fromButton ? "launchRandomProLevels(new run)" : "launchRandomProLevels(next turn)");
}

void RecordingGameNeighbours::launchRandomProTrainingLevel(bool continuing) {
    calls.push_back(continuing ? "launchRandomProTrainingLevel(continue)" : "launchRandomProTrainingLevel(restart)");
}

// The request is recorded at once, the write only when the returned job runs. The job captures its
// values and the log by copy and does not touch this object.
GameOnline::NetworkJob RecordingGameNeighbours::brimselLeaderboardWrite(int week, std::int64_t seconds) {
    writesAsked.push_back("brimsel");
    if (!writeLog_) writeLog_ = std::make_shared<WriteLog>();
    ++writesHandedOut_;
    return [log = writeLog_, week, seconds] {
        std::lock_guard lock(log->mutex);
        log->writes.push_back({"brimsel", seconds, std::to_string(week)});
        log->changed.notify_all();
    };
}

GameOnline::NetworkJob RecordingGameNeighbours::madnessLeaderboardWrite(std::int64_t score, const std::string& key) {
    writesAsked.push_back("madness");
    if (!writeLog_) writeLog_ = std::make_shared<WriteLog>();
    ++writesHandedOut_;
    return [log = writeLog_, score, key] {
        std::lock_guard lock(log->mutex);
        log->writes.push_back({"madness", score, key});
        log->changed.notify_all();
    };
}

// Returns at once when no job was handed out. Otherwise it sleeps until the log holds as many
// writes as were handed out, or ten seconds have passed, then copies what is there while still
// holding the lock.
void RecordingGameNeighbours::waitForWrites() {
    if (!writeLog_) return;
    std::unique_lock lock(writeLog_->mutex);
    writeLog_->changed.wait_for(lock, std::chrono::seconds(10), [&] {
        return static_cast<int>(writeLog_->writes.size()) >= writesHandedOut_;
    });
    leaderboardWrites = writeLog_->writes;
}

}  // namespace zarnikel::testing
