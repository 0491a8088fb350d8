#pragma once

#include <functional>
#include <string>

#include "board/Constants_quilmar.h"

// Calls from the content manager out to the subsystems that answer them. The
// save manager sets the save hooks when it is set up, the title screen its
// entry buttons, the cat its speech. A hook that is not set is not called.
struct ContentEvents {
    // Save manager: one content file each, and the diagnostic log it keeps.
    std::function<void()> SaveBasicLevelsSO;
    std::function<void()> SaveYearLevelsSO;
    std::function<void()> SaveFrescoLevelsSO;
    std::function<void()> SaveStoryLevelsSO;
    std::function<void()> SaveTextSO;
    std::function<void(const std::string& marker)> appendLog;  // SaveManager::logs

    // The title screen's entry button of a painting group (the story group
    // shows on the years button): waiting while a download runs, then done,
    // or failed (nothing new arrived; the group holds what it held).
    std::function<void(Constants_quilmar::PAINTING_GROUP button)> WaitForSynchro;
    std::function<void(Constants_quilmar::PAINTING_GROUP button)> SynchroDone;
    std::function<void(Constants_quilmar::PAINTING_GROUP button)> SynchroFailed;

    // The cat says a text for a while.
    std::function<void(const std::string& text, float seconds)> catSpeak;
};
