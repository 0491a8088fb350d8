/*
 * Moves achievement progress from the game's events into the profile's records, then out to the
 * platform, the analytics hook and the save. connect installs the event handler, and each feed
 * passes through checkAndReplaceAchievement, which does the steps in that order. Opening the gift
 * is a separate, later action that needs a complete record. One id serves as index into the names,
 * the profile's records and, for the lower ids, the platform ids, so the three must keep the same
 * order.
 */
#include "online/AchievementManager.h"

#include <cctype>

#include "data/ConstantsDataSO.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"
#include "platform/services/GameServices.h"

namespace {

// The position is the achievement id. The first 18 names also form the platform ids, so renaming
// or moving one changes what is reported; the assertion below checks the count, not the order.
const char* const NAMES[] = {"PERFECT",      "YOUNG_TALENT", "CONFIRMED_ARTIST", "GREAT_ARTIST",   "MASTER",
                             "SPEED_PAINTING", "IMPLACABLE_LOGIC", "SEE_YOU_BRIMSEL", "ADDICTED",  "SARDINOVORE",
                             "GOLD_MINER",   "FASHION_VICTIM", "FRESCOHOLIC",    "YUMMY",          "BANKER",
                             "TOP_HUNDRED",  "IMPRESSIVE",   "CHAPARDEUR",       "MAD",            "PRO"};
static_assert(std::size(NAMES) == Constants_quilmar::ACHIEVEMENTS_NUMBER);

// Bounds come from the profile's own array, not from the number of names. The pointer leads into
// the profile, so changes made through it are changes to the profile.
Achievements* recordOf(PlayerInfo& profile, int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= profile.achievementsArray.size()) return nullptr;
    return &profile.achievementsArray[static_cast<std::size_t>(id)];
}

// Progress in percent. A threshold of 0 or less (a damaged save) counts as
// reached rather than dividing by it.
double percentageOf(const Achievements& record) {
    if (record.thresholdValue <= 0) return record.currentValue >= record.thresholdValue ? 100.0 : 0.0;
    return static_cast<double>(record.currentValue) / record.thresholdValue * 100.0;
}

}  // namespace

AchievementManager& AchievementManager::instance() {
    static AchievementManager manager;
    return manager;
}

AchievementManager::AchievementManager() {
    // "SPEED_PAINTING" becomes "achievement_speed_painting". The last two names, ids 18 and 19,
    // get no platform id.
    for (int id = 0; id < PLATFORM_ACHIEVEMENTS; ++id) {
        std::string platformId = "achievement_";
        for (const char* c = NAMES[id]; *c; ++c) platformId += static_cast<char>(std::tolower(*c));
        achievements_googleplaygames_id[static_cast<std::size_t>(id)] = platformId;
    }
}

const char* AchievementManager::name(int id) {
    if (id < 0 || id >= Constants_quilmar::ACHIEVEMENTS_NUMBER) return "UNKNOWN";
    return NAMES[id];
}

void AchievementManager::connect(DataContext& context) {
    // The handler keeps a pointer to this manager, which must therefore outlive it. Progress is
    // applied to the profile the event brings, not to one looked up here.
    context.events.achievementProgress = [this](PlayerInfo& profile, int id, int value, bool light) {
        checkAndReplaceAchievement(profile, id, value, light);
    };
}

Achievements* AchievementManager::getAchievement(int id) const {
    PlayerInfo* profile = DataContext::current().profile;
    return profile ? recordOf(*profile, id) : nullptr;
}

int AchievementManager::getThreshHoldValue(int id) const {
    const ConstantsDataSO* constants = DataContext::current().constants;
    return constants ? constants->getThreshHoldValue(id) : 1;
}

const CustomisationSO::CommonItemClass* AchievementManager::GetRewardItem(int id) const {
    const DataContext& context = DataContext::current();
    const ConstantsDataSO::AchievementReward* reward = context.constants ? context.constants->rewardOf(id) : nullptr;
    // An empty reward name means there is no item, which openGift turns into a chest.
    if (!reward || reward->rewardName.empty()) return nullptr;
    if (!context.catalogue) {
        engine::Log::error("no catalogue: the reward item " + reward->rewardName + " cannot be found");
        return nullptr;
    }
    return context.catalogue->getItem(reward->rewardType, reward->rewardName);
}

void AchievementManager::checkAndReplaceAchievement(int id, int value, bool light) {
    if (PlayerInfo* profile = DataContext::current().profile) checkAndReplaceAchievement(*profile, id, value, light);
}

void AchievementManager::checkAndReplaceAchievement(PlayerInfo& profile, int id, int value, bool light) {
    Achievements* record = recordOf(profile, id);
    if (!record) {
        engine::Log::error("achievement progress dropped: the profile has no record " + std::to_string(id));
        return;
    }
    // The percentage is taken before the cap: with a threshold of 10, a value of 12 is reported as
    // 120 percent and then stored as 10. A lower value leaves the record alone, but a complete
    // record is still reported again.
    if (record->currentValue < value) record->currentValue = value;
    reportAchievement(id, percentageOf(*record));
    if (record->currentValue >= record->thresholdValue) {
        record->currentValue = record->thresholdValue;
        // Runs on every feed that finds the record complete, not just on the one that completes
        // it.
        if (analyseNewAchievement) analyseNewAchievement(std::to_string(id), name(id));
    }
    // A light feed leaves the save to its caller.
    if (!light) DataContext::current().save();
}

void AchievementManager::ReportAchievement(int id) {
    if (const Achievements* record = getAchievement(id)) reportAchievement(id, percentageOf(*record));
}

void AchievementManager::reportAchievement(int id, double percentage) {
    // Partial progress stays on the device; the platform hears of complete achievements alone.
    if (percentage < 100.0) return;
    engine::GameServices* services = DataContext::current().gameServices;
    if (!services || !services->isSignedIn() || id < 0 || id >= PLATFORM_ACHIEVEMENTS) return;
    // The platform's answer changes nothing here: a complete achievement is
    // reported again by its next feed.
    if (!services->reportProgress(achievements_googleplaygames_id[static_cast<std::size_t>(id)], percentage))
        engine::Log::warning(std::string("achievement ") + name(id) + " not recorded by the game services");
}

bool AchievementManager::openGift(int id) {
    DataContext& context = DataContext::current();
    Achievements* record = getAchievement(id);
    // The opened flag is what stops a second tap from giving the reward twice.
    if (!record || !record->isAchieved() || record->giftWasOpened) {
        engine::Log::error(std::string("no gift to open for achievement ") + name(id));
        return false;
    }
    // Title keys count from 1, so id 0 reads "Achievements_title_1".
    const std::string title = context.text("Achievements_title_" + std::to_string(id + 1));
    if (const CustomisationSO::CommonItemClass* item = GetRewardItem(id)) {
        // Both failures return before the flag is set, so the gift can be tried again later.
        if (!giveRewardItem) {
            engine::Log::error(std::string("the reward item of achievement ") + name(id) +
                               " cannot be given yet; the gift stays closed");
            return false;
        }
        if (!giveRewardItem(*item, title)) {
            engine::Log::error(std::string("the reward item of achievement ") + name(id) +
                               " was not granted; the gift stays closed");
            return false;
        }
    } else {
        // The profile cannot be null here, since the record was found in it.
        context.profile->AddChest(0, 1, title);
    }
    // Marked only once the reward has been given, then saved with it.
    record->giftWasOpened = true;
    context.save();
    return true;
}
