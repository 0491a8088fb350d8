#pragma once

#include "data/FactionSO.h"
#include "platform/core/Component.h"

struct CustomisationSO;

// The player's faction, score and rank, mirrored from the profile and worked
// out against the faction table. Every change is written back to the profile
// and saved at once. Main thread only.
//
// A table that does not fit the stored values (a faction number outside the
// enumeration, fewer ranks than thresholds, a reward no catalogue item is
// named after) gives no rank and unlocks nothing, with a logged error, rather
// than reading past the table.
class FactionManager : public engine::Component {
public:
    static constexpr int FACTION_CHANGE_PRICE = 1000;

    FactionSO::factionNames currentFaction = FactionSO::no_faction;
    int currentFactionScore = 0;
    const FactionSO::FactionRank* currentFactionRank = nullptr;

    // `catalogue` none: the data context's.
    explicit FactionManager(const FactionSO& table, const CustomisationSO* catalogue = nullptr);

    // Copies faction and score from the current profile and finds the rank;
    // called once the profile has been loaded.
    void setUp();

    const FactionSO::FactionRank* getRankFromScore() const;
    void chooseFaction(FactionSO::factionNames faction);
    void addPoints(int points);
    void checkIfPassRank();
    void unlockFactionReward(const std::string& rewardName);

    // The faction of a stored number; no_faction (logged) outside the enumeration.
    static FactionSO::factionNames factionFromNumber(int number);

protected:
    void awake() override { setUp(); }

private:
    // The rank position of the score: the last threshold strictly below it.
    int rankPosition() const;
    const FactionSO::FactionStruct* factionRecord() const;

    const FactionSO* table_;
    const CustomisationSO* catalogue_;
};
