#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/Achievements.h"
#include "data/CustomisationSO.h"
#include "online/AnalyticsManager.h"

class DataContext;
class PlayerInfo;

// The achievement service: raises the profile's achievement records, reports
// complete ones to the game-services platform and finds their reward items.
// A plain object made on first use; the profile, the constants, the catalogue,
// the platform and the save come from the current DataContext.
class AchievementManager {
public:
    using ACHIEVEMENTS = Achievements::ACHIEVEMENTS;
    using enum Achievements::ACHIEVEMENTS;
    // Only the first ids have a counterpart on the platform.
    static constexpr int PLATFORM_ACHIEVEMENTS = 18;

    static AchievementManager& instance();
    AchievementManager();

    // Platform achievement id per achievement id 0 to 17 (settings).
    std::array<std::string, PLATFORM_ACHIEVEMENTS> achievements_googleplaygames_id;

    // Grants a reward item through its tile's reveal, saved at once (the
    // reward panel answers it); false when it was not granted.
    std::function<bool(const CustomisationSO::CommonItemClass& item, const std::string& title)> giveRewardItem;
    // Analytics point of interest: an achievement found complete.
    std::function<void(const std::string& id, const std::string& name)> analyseNewAchievement =
        [](const std::string& id, const std::string& name) {
            if (AnalyticsManager* analytics = AnalyticsManager::Instance()) analytics->earnedNewAchievement(id, name);
        };

    static const char* name(int id);

    // Routes the profile's achievement progress to this service.
    void connect(DataContext& context);

    // The current profile's record, or null (no profile, or no record of that id).
    Achievements* getAchievement(int id) const;
    int getThreshHoldValue(int id) const;
    // The reward item of an achievement; null when it has none (a chest then).
    const CustomisationSO::CommonItemClass* GetRewardItem(int id) const;

    // Raises the record to `value` (never lowers it), reports it when complete,
    // caps it at its threshold and, unless `light`, saves.
    void checkAndReplaceAchievement(int id, int value, bool light);
    void checkAndReplaceAchievement(PlayerInfo& profile, int id, int value, bool light);
    // Reports the stored progress of a record (exactly 100 for a complete one).
    void ReportAchievement(int id);
    // The reward button of a complete achievement: its item (or a type-0 chest)
    // is given, the gift marked opened and the profile saved. False (logged)
    // when the gift cannot be given now; nothing changes then.
    bool openGift(int id);

private:
    void reportAchievement(int id, double percentage);
};
