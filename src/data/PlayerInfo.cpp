/*
 * Builds a new player's profile and turns gained experience into levels, chests and achievement
 * progress. addSardines drives the flow: it raises the total, has checkIfIGetChest settle level
 * and rewards, then reports the new total to achievements and the leaderboard. Tables, texts and
 * event handlers come from the current data context, and handlers that are not set are skipped.
 */
#include "data/PlayerInfo.h"

#include "data/ConstantsDataSO.h"
#include "data/CounterMath.h"
#include "data/DataContext.h"
#include "data/PaintingDatabaseView.h"
#include "platform/core/Log.h"
#include "platform/core/RandomSource.h"
#include "platform/services/GameServices.h"

PlayerInfo::PlayerInfo() {
    DataContext& context = DataContext::current();

    if (const auto& builtIn = context.builtInPaintingDatabase) {
        // Records are later found by group number as position in paintingsData, so this order has
        // to match the enum values.
        for (auto group : {Constants_quilmar::BASIC_PAINTING, Constants_quilmar::YEARS_PAINTING,
                           Constants_quilmar::FRESCO_PAINTING, Constants_quilmar::BRIMSEL_PAINTING,
                           Constants_quilmar::STORY_PAINTING}) {
            if (PaintingDatabaseView* database = builtIn(group)) {
                paintingsData.push_back(generatePaintingSaveData(*database));
            } else {
                engine::Log::error("no built-in painting database for group " + std::to_string(group));
                // The empty record holds the place of the missing group; without it the following
                // groups would shift down by one.
                paintingsData.emplace_back();
            }
        }
    }

    achievementsArray.reserve(Constants_quilmar::ACHIEVEMENTS_NUMBER);
    for (int id = 0; id < Constants_quilmar::ACHIEVEMENTS_NUMBER; ++id) {
        // Without constants each achievement gets a threshold of 1.
        const int threshold = context.constants ? context.constants->getThreshHoldValue(id) : 1;
        achievementsArray.emplace_back(id, threshold, 0, false);
    }

    for (auto* flags : {&catCustoOwned, &hatCustoOwned, &glassesCustoOwned, &collarCustoOwned, &themeOwned,
                        &dezovaOwned, &boxCustoOwned})
        flags->assign(ITEM_SLOTS, false);
    foodOwned.assign(FOOD_SLOTS, 0);
    chestOwned.assign(CHEST_SLOTS, 0);
    versionNumber = context.appVersion;
}

void PlayerInfo::setRandomProPoints(int points) {
    // Stored before the event, so a handler that reads the profile sees the new points.
    randomPoints = points;
    if (const auto& changed = DataContext::current().events.headerRandomProScoreChanged) changed();
}

// --- Experience and level.

std::int64_t PlayerInfo::getXPcapForLevel(int pLevel) const {
    return DataContext::current().experienceTable().cap(pLevel);
}

// Can climb several levels in one call and never lowers the level. The cap must be exceeded: with
// a cap of 100, a total of 100 stays and 101 rises.
bool PlayerInfo::NewUpdateLevel() {
    const int oldLevel = level;
    feedAchievement(Achievements::IMPRESSIVE, oldLevel, true);
    const ExperienceTable& table = DataContext::current().experienceTable();
    while (sardines > table.cap(level) && level < table.maxLevel()) ++level;
    return level > oldLevel;
}

int PlayerInfo::getLevelForXp(std::int64_t xp, int start) const {
    const ExperienceTable& table = DataContext::current().experienceTable();
    if (table.cap(start) >= xp) return level;
    return table.levelAbove(start, xp);
}

void PlayerInfo::addSardines(int amount) {
    DataContext& context = DataContext::current();
    sardines = addClamped(sardines, amount);
    checkIfIGetChest();
    feedAchievement(Achievements::SARDINOVORE, sardines, true);
    if (context.gameServices && context.gameServices->isSignedIn())
        context.gameServices->reportScore(context.experienceLeaderboardId, sardines);
}

void PlayerInfo::checkIfIGetChest() {
    DataContext& context = DataContext::current();
    const int oldLevel = level;
    const bool rose = NewUpdateLevel();
    // The level is tested after the climb, so a jump from 1 straight to 3 takes the random branch,
    // not the one for level 2.
    if (rose && level >= 2) {
        int type = 0;
        std::string title;
        if (level == 2) {
            type = 1;
            title = context.text("first_new_level", std::to_string(level));
        } else {
            // Type 1 comes only from a draw of exactly 0.
            type = context.randomSource().range(0, 100) == 0 ? 1 : 0;
            title = context.text("new_level", std::to_string(level));
        }
        AddChest(type, 1, title);
        if (context.events.analyseLevelUp) context.events.analyseLevelUp(level);
    }
    const int gained = level - oldLevel;
    // The titled chest above covers one level, this covers the others: from level 4 to 7 gives
    // that chest plus two of type 0.
    if (gained >= 2) AddChest(0, gained - 1);
    if (gained >= 1 && level > 15 && context.events.saveBackUp) context.events.saveBackUp();
}

// --- Achievement records.

void PlayerInfo::feedAchievement(int id, int value, bool light) {
    if (const auto& progress = DataContext::current().events.achievementProgress) progress(*this, id, value, light);
}

int PlayerInfo::achievementValue(int id) const {
    // Unknown ids read as 0, and the negative test comes before the cast that would make them
    // huge.
    if (id < 0 || static_cast<std::size_t>(id) >= achievementsArray.size()) return 0;
    return achievementsArray[static_cast<std::size_t>(id)].currentValue;
}
