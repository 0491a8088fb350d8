#pragma once

#include <string>
#include <vector>

// The factions a player can join, with the faction score each rank needs and
// the catalogue item given at each rank.
struct FactionSO {
    enum factionNames { no_faction = 0, High_Society_Cats = 1, Freaks_Gang = 2, Cats_From_The_World = 3 };

    struct FactionRank {
        std::string rankName;
        std::string Reward_name;  // a catalogue item's name
    };

    struct FactionStruct {
        factionNames faction = no_faction;
        std::string factionName;
        std::vector<FactionRank> factionRanks;
    };

    std::vector<int> thresholdValuesForRanks;
    std::vector<FactionStruct> listOfFactions;

    // The first faction of that name, else the first faction; null when there are none.
    const FactionStruct* getFactionStruct(const std::string& name) const;
};
