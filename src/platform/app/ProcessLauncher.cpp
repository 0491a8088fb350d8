/*
 * Starts a program with posix_spawnp and leaves its exit to a detached thread. launch reports
 * failures to start through its result and error text; a later bad exit appears in the log alone.
 */
#include "platform/app/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {

bool SpawnProcessLauncher::launch(const std::vector<std::string>& argv, std::string& error) {
    if (argv.empty() || argv[0].empty()) {
        error = "no program to start";
        return false;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    // The pointers borrow from argv, which outlives the spawn call; the cast only fits the C
    // signature.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // The child starts with no blocked signals, whatever this thread blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], nullptr, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        // posix_spawnp returns its error number, so rc is read here and not errno.
        error = std::string("cannot start ") + argv[0] + ": " + std::strerror(rc);
        return false;
    }

    // The thread copies pid and the name, since launch may have returned by the time it reads
    // them. Without waitpid the ended child would stay a zombie.
    std::thread([pid, program = argv[0]] {
        int status = 0;
        pid_t done;
        do {
            done = waitpid(pid, &status, 0);
        } while (done == -1 && errno == EINTR);
        if (done == pid && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            Log::error(program + " failed with exit code " + std::to_string(WEXITSTATUS(status)));
        else if (done == pid && WIFSIGNALED(status))
            Log::error(program + " ended by signal " + std::to_string(WTERMSIG(status)));
    }).detach();
    return true;
}

}  // namespace engine
