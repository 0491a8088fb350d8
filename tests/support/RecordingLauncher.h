#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/ProcessLauncher.h"

namespace zarnikel::testing {

// Writes down the programs the game would start (the browser opener) instead of starting them.
struct RecordingLauncher : engine::ProcessLauncher {
    std::vector<std::vector<std::string>> launched;
    bool succeed = true;
    bool launch(const std::vector<std::string>& argv, std::string& error) override {
        launched.push_back(argv);
        if (!succeed) error = "cannot start xdg-open: No such file or directory";
        return succeed;
    }
};

// Puts a recorder in place of the real opener for one test.
struct OpenerSeam {
    std::shared_ptr<RecordingLauncher> recorder = std::make_shared<RecordingLauncher>();
    std::shared_ptr<engine::ProcessLauncher> previous = engine::Application::setProcessLauncher(recorder);
    ~OpenerSeam() { engine::Application::setProcessLauncher(previous); }
};

}  // namespace zarnikel::testing
