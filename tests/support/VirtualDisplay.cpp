/*
 * Starts an Xvfb child process and learns its display number through a pipe. The constructor does
 * the whole start: it spawns the server, reads digits until a newline or the deadline, then sets
 * either the name or the error. A set name is what counts as running, and the same stop ends the
 * child after a failed start and on destruction.
 */
#include "support/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace zarnikel::testing {

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& geometry, std::chrono::milliseconds limit) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error_ = std::string("cannot make a pipe for Xvfb: ") + std::strerror(errno);
        return;
    }
    // The server's own words go to a file, read back only when it fails.
    std::string logPath = "/tmp/zarnikel-xvfb-XXXXXX";
    // Fills in the X's of the path in place; on -1 the child keeps the test's own stderr.
    const int logFd = ::mkstemp(logPath.data());

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (logFd >= 0) posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);
    const std::string fd = std::to_string(fds[1]);
    // `argv` points into these strings, so they must outlive the spawn call.
    std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", geometry, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (logFd >= 0) ::close(logFd);

    // Reads the log, so it has to run before the file is unlinked.
    auto fail = [&](const std::string& why) {
        std::string said = readFile(logPath);
        error_ = why + (said.empty() ? std::string() : "; Xvfb said:\n" + said);
    };
    // posix_spawnp returns the error number itself, hence `spawned` and not errno in the message;
    // with pid_ at -1, stop() has nothing to signal.
    if (spawned != 0) {
        pid_ = -1;
        fail(std::string("cannot start Xvfb (the xvfb package, installed by scripts/setup): ") + std::strerror(spawned));
    } else {
        // Xvfb writes its display number, then a newline, once it takes connections.
        std::string number;
        // One deadline for the whole number: the time left is worked out again before each byte.
        const auto end = std::chrono::steady_clock::now() + limit;
        bool done = false;
        while (!done) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                fail("Xvfb did not report a display within " + std::to_string(limit.count()) + " ms");
                break;
            }
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char c = 0;
            const ssize_t got = ::read(fds[0], &c, 1);
            // Zero is end of file: the parent closed its write end after the spawn, so an Xvfb
            // that dies ends the pipe at once and the wait need not run to the limit.
            if (got <= 0) {
                fail("Xvfb stopped before it reported a display");
                break;
            }
            // The bytes 9, 9, newline give the name ":99".
            if (c == '\n') done = true;
            else number += c;
        }
        if (done && !number.empty()) name_ = ":" + number;
        else if (done) fail("Xvfb reported an empty display number");
    }
    ::close(fds[0]);
    ::unlink(logPath.c_str());
    if (!running()) stop();
}

VirtualDisplay::~VirtualDisplay() { stop(); }

void VirtualDisplay::stop() {
    // Covers a child never started or already stopped; kill with 0 or -1 would signal many
    // processes.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

}  // namespace zarnikel::testing
