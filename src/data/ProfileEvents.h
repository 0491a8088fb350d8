#pragma once

#include <functional>
#include <string>

class PlayerInfo;

// Calls from the profile and the settings out to the rest of the game. Each
// subsystem sets the hooks it answers when it is set up; a hook that is not
// set is not called (and a question hook that is not set answers false).
struct ProfileEvents {
    // Save manager.
    std::function<void()> save;                // SaveManager::Save
    std::function<void()> saveBackUp;          // SaveManager::launchSaveOurBackUpFile
    std::function<void()> renewHeatMapFolder;  // SaveManager::renewHeatMapFolder

    // Achievements: raise the progress of one of the profile's records.
    std::function<void(PlayerInfo& profile, int id, int value, bool light)> achievementProgress;

    // Top header.
    std::function<void(bool light)> headerTextsChanged;  // light: no counting animation
    std::function<void()> headerChestsChanged;
    std::function<void()> headerRandomProScoreChanged;

    // Popups: a won chest shown with its title.
    std::function<void(int type, const std::string& title, int quantity)> chestWon;

    // Texts in the player's language; without them a text reads as its key.
    std::function<std::string(const std::string& key)> getString;
    std::function<std::string(const std::string& key, const std::string& parameter)> getStringWithParameter;

    // The level in play.
    std::function<bool()> isStoryLevel;  // Game::IsStory

    // The weekly painting.
    std::function<void(int week)> importBrimselLevels;  // ContentManager::ImportBrimselLevels
    std::function<bool()> brimselLevelIsDeprecated;     // set by a cloud restore
    std::function<void()> clearBrimselLevelDeprecated;

    // The story of the week.
    std::function<bool()> doesStoryPathExist;
    std::function<bool()> storyAlreadyFetched;
    std::function<void()> markStoryFetched;
    std::function<void()> loadStoryFromFile;
    std::function<void(int week)> loadStoryFromWeb;
    std::function<void(const std::string& storyName)> removeStoryData;
    std::function<void()> checkStoryExclamationMark;

    // Analytics points of interest.
    std::function<void(int level)> analyseLevelUp;
    std::function<void(int coins)> analyticsTotalGoldOwned;
    std::function<void(int brushes)> analyticsTotalPencilOwned;
    std::function<void(int coins)> analyseGoldEarnedSinceBegining;
};
