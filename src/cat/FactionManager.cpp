/*
 * Keeps a working copy of the profile's faction and score, derives the rank from them against the
 * faction table, and hands out a rank's reward when the score reaches it. setUp has to run first,
 * since the later methods work on the copied values and compare ranks with the one found there.
 * Choosing a faction or adding points changes the copy and the profile, then saves through the
 * data context.
 */
#include "cat/FactionManager.h"

#include <string>

#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "data/PlayerInfo.h"
#include "platform/core/Log.h"

// The table is held by address, and rank pointers lead into its vectors, so it has to outlive the
// manager and keep its records in place.
FactionManager::FactionManager(const FactionSO& table, const CustomisationSO* catalogue)
    : table_(&table), catalogue_(catalogue) {}

FactionSO::factionNames FactionManager::factionFromNumber(int number) {
    if (number < FactionSO::no_faction || number > FactionSO::Cats_From_The_World) {
        engine::Log::error("faction: the stored faction " + std::to_string(number) +
                           " is not one of the factions; the player belongs to none");
        return FactionSO::no_faction;
    }
    return static_cast<FactionSO::factionNames>(number);
}

void FactionManager::setUp() {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) {
        engine::Log::error("faction: no profile to read the faction from");
        return;
    }
    currentFaction = factionFromNumber(profile->currentfaction);
    currentFactionScore = profile->currentFactionScore;
    currentFactionRank = getRankFromScore();
}

// With thresholds 0, 100 and 300, a score of 100 gives position 0 and 101 gives position 1. A
// score at or below the first threshold, or an empty list, gives 0 too. The last match in list
// order wins, so the thresholds are expected to ascend.
int FactionManager::rankPosition() const {
    int position = 0;
    const std::vector<int>& thresholds = table_->thresholdValuesForRanks;
    for (std::size_t i = 0; i < thresholds.size(); ++i)
        if (thresholds[i] < currentFactionScore) position = static_cast<int>(i);
    return position;
}

const FactionSO::FactionStruct* FactionManager::factionRecord() const {
    if (currentFaction == FactionSO::no_faction) return nullptr;
    for (const FactionSO::FactionStruct& faction : table_->listOfFactions)
        if (faction.faction == currentFaction) return &faction;
    return nullptr;
}

const FactionSO::FactionRank* FactionManager::getRankFromScore() const {
    const FactionSO::FactionStruct* faction = factionRecord();
    if (!faction) return nullptr;
    const int position = rankPosition();
    if (position >= static_cast<int>(faction->factionRanks.size())) {
        engine::Log::error("faction: " + faction->factionName + " has no rank at position " +
                           std::to_string(position) + " (it has " + std::to_string(faction->factionRanks.size()) +
                           ")");
        return nullptr;
    }
    return &faction->factionRanks[static_cast<std::size_t>(position)];
}

void FactionManager::chooseFaction(FactionSO::factionNames faction) {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    faction = factionFromNumber(faction);
    // A first faction costs nothing; once one is held, Buy must accept the price before anything
    // changes.
    if (currentFaction == FactionSO::no_faction || profile->Buy(FACTION_CHANGE_PRICE)) {
        currentFaction = faction;
        profile->currentfaction = faction;
        currentFactionScore = 0;
        profile->currentFactionScore = 0;
    }
    // Looked up directly rather than through checkIfPassRank, so the starting rank brings no
    // reward. A refused payment leaves faction and score as they were.
    currentFactionRank = getRankFromScore();
    DataContext::current().save();
}

void FactionManager::addPoints(int points) {
    PlayerInfo* profile = DataContext::current().profile;
    if (!profile) return;
    currentFactionScore += points;
    checkIfPassRank();
    profile->currentFactionScore = currentFactionScore;
    DataContext::current().save();
}

void FactionManager::checkIfPassRank() {
    if (!factionRecord()) return;
    const FactionSO::FactionRank* rank = getRankFromScore();
    if (!rank) {
        currentFactionRank = nullptr;  // a table too short for the score: no rank, nothing granted
        return;
    }
    // Both pointers lead into the same table, so equal addresses mean the same rank, and its
    // reward is not granted again.
    if (rank == currentFactionRank) return;
    currentFactionRank = rank;
    unlockFactionReward(rank->Reward_name);
    DataContext::current().save();
}

void FactionManager::unlockFactionReward(const std::string& rewardName) {
    const DataContext& context = DataContext::current();
    const CustomisationSO* catalogue = catalogue_ ? catalogue_ : context.catalogue;
    const CustomisationSO::CommonItemClass* item = catalogue ? catalogue->getItem(rewardName) : nullptr;
    if (!item) {
        engine::Log::error("faction: the reward " + rewardName + " is no catalogue item; nothing unlocked");
        return;
    }
    if (context.profile) context.profile->Unlock(*item);
}
