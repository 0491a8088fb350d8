#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"

// A hidden button of admin builds: from the fifth press on since it was last
// shown, each press re-imports the current week's painting with its progress
// cleared. Release builds have no such button, so no player can wipe a week.
class BrimselLevelDebugScript : public engine::Component {
public:
    // The re-import; none: the content manager's, for the settings' week.
    explicit BrimselLevelDebugScript(std::function<void()> forceImport = {}) : forceImport_(std::move(forceImport)) {}

    std::int32_t counter = 0;

    void DoAction();

protected:
    void onEnable() override { counter = 0; }

private:
    std::function<void()> forceImport_;
};
