#pragma once

#include <string>
#include <vector>

#include "board/Constants_quilmar.h"

// Game constants set in the editor: experience caps and rewards, and the
// achievement thresholds and reward items.
struct ConstantsDataSO {
    struct AchievementReward {
        int name = 0;  // the achievement id (Achievements::ACHIEVEMENTS)
        Constants_quilmar::ITEM_TYPE rewardType = Constants_quilmar::Hats;
        std::string rewardName;  // catalogue item given with the gift; empty = none
        int threshHoldValue = 0;
    };

    // Held for the level selection wall; nothing reads them yet.
    int paintingPixelRatio5xColumns = 0;
    int paintingPixelRatio10xColumns = 0;
    int paintingPixelRatio15xColumns = 0;
    int paintingPixelRatio5xColumnsZoom = 0;
    int paintingPixelRatio10xColumnsZoom = 0;
    int paintingPixelRatio15xColumnsZoom = 0;

    // Experience caps of levels 1 to 5; later levels grow from xpLevel5.
    int xpLevel1 = 0;
    int xpLevel2 = 0;
    int xpLevel3 = 0;
    int xpLevel4 = 0;
    int xpLevel5 = 0;

    std::vector<int> xpBasicLevels;  // by difficulty; the last entry serves higher ones
    int xpBrimselLevels = 0;
    int xpFrescoLevels = 0;
    int xpYearsLevels = 0;

    std::vector<AchievementReward> achievementRewards;

    // The first reward entry of that achievement, or null.
    const AchievementReward* rewardOf(int achievementId) const;
    // Its threshold; 1 when the achievement has no entry.
    int getThreshHoldValue(int achievementId) const;
};
