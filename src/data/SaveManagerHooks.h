#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"

struct MadnessSave;

// The save manager's calls out to subsystems built on top of it. Each
// subsystem sets the hooks it answers; a hook that is not set is not called.
// Hooks used during the set-up (the text download, the owned DezOvas) must be
// given to the save manager when it is made.
struct SaveManagerHooks {
    // Set-up.
    std::function<void()> downloadTextTable;   // LanguageManager::UpdateTextDataFromWeb
    std::function<void()> loadOwnedDezOvas;    // ItemManager::loadDezovasFromOwnedFile
    std::function<void()> allowNextScreen;     // LaunchManager::AllowNextScreen = true
    std::function<void(const std::string& text)> analyseConnexionIssue;  // file problems, for analytics
    std::function<void(const std::string& label, const std::string& text)> displayLabelAndText;  // shared popup
    // What the cat says once the launch gate opens (CatAvatar::Speak), e.g.
    // that a damaged profile was taken from a backup.
    std::function<void(const std::string& text)> catSpeak;

    // Level codes: the madness screen's list of saved entries.
    std::function<void(const std::vector<std::string>& entries)> memoriesChanged;  // MadnessScreen::memories

    // Cat looks: the main cat shows an item of a kind (box, collar, cat, hat,
    // glasses) by catalogue id; a theme is applied and stored in the profile.
    std::function<void(Constants_quilmar::ITEM_TYPE kind, int id)> dressCat;  // CatAvatar::SetCustomisation...
    std::function<void(int themeId, bool mustSave)> changeTheme;               // ScreensManager::changeTheme

    // The madness run.
    std::function<void(MadnessSave& save)> updateMadnessSave;       // MadnessSave::Update
    // False when the record failed its checks: nothing of it was restored.
    std::function<bool(MadnessSave& save)> chargeMadnessOnGame;     // MadnessSave::ChargeOngame
    std::function<void(bool isFromButton)> launchRandomProLevels;   // RandomManager::launchRandomProLevels
};
