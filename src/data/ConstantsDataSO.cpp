/*
 * Finds an achievement's reward entry by a linear search in table order, and answers a threshold
 * of 1 where there is none.
 */
#include "data/ConstantsDataSO.h"

const ConstantsDataSO::AchievementReward* ConstantsDataSO::rewardOf(int achievementId) const {
    for (const AchievementReward& reward : achievementRewards)
        if (reward.name == achievementId) return &reward;
    return nullptr;
}

int ConstantsDataSO::getThreshHoldValue(int achievementId) const {
    const AchievementReward* reward = rewardOf(achievementId);
    return reward ? reward->threshHoldValue : 1;
}
