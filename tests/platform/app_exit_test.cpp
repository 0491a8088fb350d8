#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct GameRun {
    double seconds = 0;
    int status = -1;
    std::string log;
};

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One headless start of the game with its own data folder, stopped after
// `seconds` of game time; `timeout` turns a hang into a failure.
GameRun runGame(double seconds) {
    TempFolder folder;
    GameRun run;
    run.seconds = seconds;
    const auto log = folder.path() / "game.log";
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.2f", seconds);
    const std::string command = "XDG_DATA_HOME='" + folder.path().string() + "' timeout -k 5 60 '" +
                                std::string(ZARNIKEL_GAME_BINARY) + "' --headless --frames-for " + limit + " >'" +
                                log.string() + "' 2>&1";
    run.status = std::system(command.c_str());
    run.log = readAll(log);
    return run;
}

}  // namespace

// Start to the launch screen and out again, fifty times, the frame limits
// spread over the second in which the launch gate opens: every run ends by
// itself, cleanly (a crash in the exit's teardown or a worker left spinning
// shows here), and says how far it got.
TEST(AppExit, FiftyShortHeadlessRunsAllEndCleanly) {
    constexpr int kRuns = 50;
    constexpr int kAtOnce = 5;
    std::vector<GameRun> runs(kRuns);
    std::vector<std::thread> workers;
    for (int w = 0; w < kAtOnce; ++w)
        workers.emplace_back([&runs, w] {
            for (int i = w; i < kRuns; i += kAtOnce) runs[i] = runGame(1.0 + 0.7 * i / (kRuns - 1));
        });
    for (auto& worker : workers) worker.join();

    for (const GameRun& run : runs) {
        SCOPED_TRACE("--frames-for " + std::to_string(run.seconds));
        ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.log;
        ASSERT_EQ(WEXITSTATUS(run.status), 0) << "(124: it hung)\n" << run.log;
        EXPECT_NE(run.log.find("headless run finished"), std::string::npos) << run.log;
    }
}
