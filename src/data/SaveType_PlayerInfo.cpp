/*
 * Writes the player's profile as 44 values in a fixed order and reads them back by position into
 * the caller's record. Missing later values get fallbacks, and lists that are too short are
 * completed, so the rest of the game finds the slots and achievements it indexes. Read takes
 * achievement thresholds from the constants in the current DataContext, which should therefore be
 * set before a profile is loaded.
 */
#include "data/SaveType_PlayerInfo.h"

#include "data/ConstantsDataSO.h"
#include "data/DataContext.h"
#include "platform/core/Log.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

namespace {

// One unowned flag for each item slot, so code that looks up an item by index finds an entry.
std::vector<bool> noItems() { return std::vector<bool>(PlayerInfo::ITEM_SLOTS, false); }

// What a profile older than the food and chest counts starts with.
std::vector<std::int32_t> starterCounts() {
    // Slots 0 and 1 get 29 and the others 0, so FOOD_SLOTS must be at least 2. The chest counts
    // use the same list and thus the same length.
    std::vector<std::int32_t> counts(PlayerInfo::FOOD_SLOTS, 0);
    counts[0] = 29;
    counts[1] = 29;
    return counts;
}

// A short list (an older profile) gets the missing records, each with the
// threshold of its id; a longer one stays as read.
void completeAchievements(std::vector<Achievements>& records) {
    // May be null; each added record then gets threshold 1.
    const ConstantsDataSO* constants = DataContext::current().constants;
    while (records.size() < static_cast<std::size_t>(Constants_quilmar::ACHIEVEMENTS_NUMBER)) {
        // The next id is the current size, which relies on records lying at the index of their id.
        // A list of three gets ids 3, 4 and so on up to ACHIEVEMENTS_NUMBER - 1.
        const int id = static_cast<int>(records.size());
        records.emplace_back(id, constants ? constants->getThreshHoldValue(id) : 1, 0, false);
    }
}

}  // namespace

// Values 1 to 27 are required (an older file that lacks one is not a profile
// this game can use); values 28 on were added later and have fallbacks.
void SaveType_PlayerInfo::Write(const PlayerInfo& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.sardines);
    writer.writeInt(record.magicPaintBrushNumber);
    writer.writeInt16(record.tutoState);
    writer.writeInt(record.coins);
    writer.writeInt(record.catCustoIndex);
    writer.writeInt(record.hatCustoIndex);
    writer.writeInt(record.collarCustoIndex);
    writer.writeInt(record.animationCustoIndex);
    writer.writeBool(false);  // reserved: keeps its place so that files of every version stay readable
    writer.writeInt(record.themeIndex);
    writer.writeBool(record.colorBlind);
    writer.writeRecordList(record.paintingsData);
    writer.writeBoolArray(record.catCustoOwned);
    writer.writeBoolArray(record.hatCustoOwned);
    writer.writeBoolArray(record.collarCustoOwned);
    writer.writeBoolArray(record.themeOwned);
    writer.writeRecord(record.continueLevelSaveData);
    writer.writeBoolArray(record.boxCustoOwned);
    writer.writeInt(record.boxCustoIndex);
    writer.writeIntArray(record.foodOwned);
    writer.writeIntArray(record.chestOwned);
    writer.writeInt(record.playTime);
    writer.writeInt(record.coinsCollected);
    writer.writeInt(record.eatenFish);
    writer.writeInt(record.coinsEarnedSinceBegining);
    writer.writeInt(record.goldenTilesHit);
    writer.writeInt(record.previousWeek);
    writer.writeRecordList(record.achievementsArray);
    writer.writeBool(record.hasShownTutoHelp);
    writer.writeBool(record.hasShownTutoMagic);
    writer.writeString(record.versionNumber);
    writer.writeBoolArray(record.dezovaOwned);
    writer.writeInt(record.glassesCustoIndex);
    writer.writeBoolArray(record.glassesCustoOwned);
    writer.writeBool(record.isRandom);
    writer.writeBool(record.isRandomPro);
    // The points go through an accessor here and through setRandomProPoints in Read, not through a
    // plain field like their neighbours.
    writer.writeInt(record.randomProPoints());
    writer.writeInt(record.randomTurn);
    writer.writeInt(record.randomBestPoints);
    writer.writeInt(record.currentfaction);
    writer.writeInt(record.currentFactionScore);
    writer.writeBool(record.playerGotInformedAboutTheConnexion);
    writer.writeInt(record.quilmaniaTickets);
    writer.writeBool(record.gotStoryReward);
}

void SaveType_PlayerInfo::Read(engine::SaveReader& reader, PlayerInfo& record) const {
    // Fields are stored as they are read, so a required value that throws leaves a mix of new and
    // old ones; the record should not be used as a profile after that.
    record.sardines = reader.readInt();
    record.magicPaintBrushNumber = reader.readInt();
    record.tutoState = reader.readInt16();
    record.coins = reader.readInt();
    record.catCustoIndex = reader.readInt();
    record.hatCustoIndex = reader.readInt();
    record.collarCustoIndex = reader.readInt();
    record.animationCustoIndex = reader.readInt();
    (void)reader.readBool();  // reserved flag
    record.themeIndex = reader.readInt();
    record.colorBlind = reader.readBool();
    record.paintingsData = reader.readRecordList<PaintingSaveData>();
    // The cat, hat and box lists fall back to all slots unowned, while the collar and theme lists
    // have no fallback.
    record.catCustoOwned = reader.readBoolArray(noItems());
    record.hatCustoOwned = reader.readBoolArray(noItems());
    record.collarCustoOwned = reader.readBoolArray();
    record.themeOwned = reader.readBoolArray();
    record.continueLevelSaveData = reader.readRecord<ContinueLevelSaveData>();
    record.boxCustoOwned = reader.readBoolArray(noItems());
    record.boxCustoIndex = reader.readInt();
    record.foodOwned = reader.readIntArray(starterCounts());
    // The fallback above covers a list that is not there; this line covers one that is there with
    // no entries, which would otherwise leave no slot to count in. The chests below are treated
    // alike.
    if (record.foodOwned.empty()) record.foodOwned = starterCounts();
    record.chestOwned = reader.readIntArray(starterCounts());
    if (record.chestOwned.empty()) record.chestOwned = starterCounts();
    record.playTime = reader.readInt();
    record.coinsCollected = reader.readInt();
    record.eatenFish = reader.readInt();
    record.coinsEarnedSinceBegining = reader.readInt();
    record.goldenTilesHit = reader.readInt();
    record.previousWeek = reader.readInt();

    // Without stored achievements the list starts empty, and the next call builds the full set
    // from id 0.
    record.achievementsArray = reader.readRecordList<Achievements>({});
    completeAchievements(record.achievementsArray);

    bool help = false, magic = false;
    if (!reader.attempt(2, [&] {
            help = reader.readBool();
            magic = reader.readBool();
        })) {
        // Either both hints count as shown as stored or neither does: a readable help flag
        // followed by an unreadable magic flag gives false for both, and the player may see the
        // two hints again.
        help = magic = false;
        engine::Log::warning("Errrrrrorrr");
    }
    record.hasShownTutoHelp = help;
    record.hasShownTutoMagic = magic;

    record.versionNumber = reader.readString("0");
    record.dezovaOwned = reader.readBoolArray(noItems());

    std::int32_t glassesIndex = 0;
    std::vector<bool> glassesOwned;
    if (!reader.attempt(2, [&] {
            glassesIndex = reader.readInt();
            glassesOwned = reader.readBoolArray();
        })) {
        // The index is meaningless without its ownership list. If index 4 loads but the list
        // fails, the index returns to 0 and the cleared list is filled up to ITEM_SLOTS with false
        // just below.
        glassesIndex = 0;
        glassesOwned.clear();
    }
    // Flags keep their index; a shorter array is padded with unowned glasses.
    if (glassesOwned.size() < static_cast<std::size_t>(PlayerInfo::ITEM_SLOTS))
        glassesOwned.resize(PlayerInfo::ITEM_SLOTS, false);
    record.glassesCustoIndex = glassesIndex;
    record.glassesCustoOwned = std::move(glassesOwned);

    record.isRandom = reader.readBool(false);
    record.isRandomPro = reader.readBool(false);
    record.setRandomProPoints(reader.readInt(0));
    record.randomTurn = reader.readInt(0);
    record.randomBestPoints = reader.readInt(0);

    std::int32_t faction = 0, factionScore = 0;
    if (!reader.attempt(2, [&] {
            faction = reader.readInt();
            factionScore = reader.readInt();
        })) {
        // A score belongs to the faction it was read with, so a failure in either value resets
        // both to 0. Unlike the tutorial flags, this leaves no warning in the log.
        faction = factionScore = 0;
    }
    record.currentfaction = faction;
    record.currentFactionScore = factionScore;

    // From here on each value stands alone with its own fallback, so losing one does not reset the
    // others.
    record.playerGotInformedAboutTheConnexion = reader.readBool(false);
    record.quilmaniaTickets = reader.readInt(0);
    record.gotStoryReward = reader.readBool(false);
}
