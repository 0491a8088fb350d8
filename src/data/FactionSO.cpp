/*
 * Matches the exact name; the pointer leads into listOfFactions and must not outlive changes to
 * it.
 */
#include "data/FactionSO.h"

const FactionSO::FactionStruct* FactionSO::getFactionStruct(const std::string& name) const {
    for (const FactionStruct& faction : listOfFactions)
        if (faction.factionName == name) return &faction;
    return listOfFactions.empty() ? nullptr : &listOfFactions.front();
}
