#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts another program from an argument vector; no shell ever reads it.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // argv[0] is looked up on PATH. Returns once the program has started (it
    // is not waited for); false with the reason when it could not start.
    virtual bool launch(const std::vector<std::string>& argv, std::string& error) = 0;
};

// posix_spawnp. A program that later exits with a failure is logged; its exit
// is collected on a small thread so the game never waits for it.
class SpawnProcessLauncher : public ProcessLauncher {
public:
    bool launch(const std::vector<std::string>& argv, std::string& error) override;
};

}  // namespace engine
