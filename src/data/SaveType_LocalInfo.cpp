/*
 * Writes the device settings as 33 values in a fixed order and reads them back by position. Read
 * fills the caller's record directly: the first eleven values are required, and from the twelfth
 * on each has a fallback, given either as an argument of the read call or in the branch taken when
 * an attempt fails. Values that belong together are read in one attempt, so they are kept or reset
 * as a group. The weekly painting database is nested among them as an optional record.
 */
#include "data/SaveType_LocalInfo.h"

#include <memory>

#include "data/PaintingsSO.h"
#include "platform/core/Log.h"
#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

// Values 1 to 11 are as old as the settings record; every later one was added
// by a later version and has a fallback so that files of every version load.
void SaveType_LocalInfo::Write(const LocalInfo& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.currentBrimselWeek);
    writer.writeInt(record.currentBrimselWeekDownloaded);
    writer.writeBool(record.batterySaverOn);
    writer.writeBool(record.musicOn);
    writer.writeBool(record.soundOn);
    writer.writeInt(record.lastAdTimer);
    writer.writeString(record.mail);
    writer.writeString(LocalInfo::Pwd());  // the password slot keeps its place, always empty
    writer.writeString(record.infoDisplayed);
    writer.writeInt(record.authprovider);
    writer.writeStringArray(record.listOfItemOnlineShop);
    writer.writeBool(record.recolorOn);
    writer.writeInt64(record.adDateTime);
    // The pointer is null when there is no weekly database; readWeeklyDatabase looks for that case
    // before it tries to read a record.
    writer.writeOptionalRecord(record.brimselPaintingSo.get());
    writer.writeBool(record.hideCoinHint);
    writer.writeInt(record.backgroundIndex);
    writer.writeInt64(record.oldBrimselTime);
    writer.writeInt(record.oldBrimselWeek);
    writer.writeUInt32(record.itemVersionNumber);
    writer.writeBool(record.notchOn);
    writer.writeInt(record.event_id);
    writer.writeBool(record.noNews);
    writer.writeBool(record.noOffers);
    writer.writeString(record.currentSeason);
    writer.writeInt64(record.currentMadnessScore);
    writer.writeBool(record.needToSendMadnessScore);
    writer.writeInt(record.simpleStoryNumber);
    writer.writeBool(record.isStory);
    writer.writeBool(record.sellDataAds);
    writer.writeBool(record.consentAds);
    writer.writeBool(record.didAsk);
    writer.writeUInt32(record.itemVersionNumber_2);
    writer.writeBool(record.showPaintingGrid);
}

namespace {

// The weekly database travels inside the settings as a fresh database object;
// none when the file has none or it cannot be read (the save manager then puts
// the built-in one in its place).
std::shared_ptr<PaintingsSO> readWeeklyDatabase(engine::SaveReader& reader) {
    if (reader.peekKind() == engine::SaveValueKind::None) {
        // Peeking does not use up the empty value. Without this skip the next read, meant for
        // hideCoinHint, would meet it instead.
        reader.skipValue();
        return nullptr;
    }
    auto weekly = std::make_shared<PaintingsSO>();
    // The count is 1 although a database holds eleven values of its own: to the settings the
    // nested record is a single value. On failure the partly used object is dropped and never
    // reaches the settings.
    if (!reader.attempt(1, [&] { reader.readRecordInto(*weekly); })) return nullptr;
    return weekly;
}

}  // namespace

void SaveType_LocalInfo::Read(engine::SaveReader& reader, LocalInfo& record) const {
    // Each field is stored as soon as it is read, so when a required value throws, the fields
    // before it have already changed.
    record.currentBrimselWeek = reader.readInt();
    record.currentBrimselWeekDownloaded = reader.readInt();
    // The stored flag only: the frame rate follows the battery toggle, not the load.
    record.batterySaverOn = reader.readBool();
    record.musicOn = reader.readBool();
    record.soundOn = reader.readBool();
    record.lastAdTimer = reader.readInt();
    record.mail = reader.readString();
    (void)reader.readString();  // the password slot: whatever an old file holds there is dropped
    record.infoDisplayed = reader.readString();
    record.authprovider = reader.readInt();
    record.listOfItemOnlineShop = reader.readStringArray();

    // The number given to attempt matches the values its block reads, here and in the calls below;
    // adding a read to a block means raising its number too.
    if (!reader.attempt(1, [&] { record.recolorOn = reader.readBool(); })) {
        record.recolorOn = false;
        engine::Log::warning("Errrrrrorrr");
    }
    record.adDateTime = reader.readInt64(0);
    record.brimselPaintingSo = readWeeklyDatabase(reader);

    bool hideCoinHint = true;
    std::int32_t backgroundIndex = 0;
    if (!reader.attempt(2, [&] {
            hideCoinHint = reader.readBool();
            backgroundIndex = reader.readInt();
        })) {
        // Both are set again because the block may have stopped between its two reads. If
        // hideCoinHint came back false and the background index then failed, the hint flag returns
        // to true and the index to 0.
        hideCoinHint = true;
        backgroundIndex = 0;
        engine::Log::warning("Error");
    }
    record.hideCoinHint = hideCoinHint;
    record.backgroundIndex = backgroundIndex;

    // Time and week describe the same old week, so one is not kept without the other: a readable
    // time followed by an unreadable week gives 0 and 0.
    std::int64_t oldBrimselTime = 0;
    std::int32_t oldBrimselWeek = 0;
    if (!reader.attempt(2, [&] {
            oldBrimselTime = reader.readInt64();
            oldBrimselWeek = reader.readInt();
        })) {
        oldBrimselTime = 0;
        oldBrimselWeek = 0;
        engine::Log::warning("Error");
    }
    record.oldBrimselTime = oldBrimselTime;
    record.oldBrimselWeek = oldBrimselWeek;

    record.itemVersionNumber = reader.readUInt32(0);
    if (!reader.attempt(1, [&] { record.notchOn = reader.readBool(); })) {
        record.notchOn = false;
        engine::Log::warning("Error");
    }
    record.event_id = reader.readInt(0);
    record.noNews = reader.readBool(false);
    record.noOffers = reader.readBool(false);

    // Season, score and pending-send flag stand or fall together. If season and score load but the
    // flag does not, all three go back to "no_season", 0 and false, so a score is not left beside
    // a season it was not read with.
    std::string currentSeason = "no_season";
    std::int64_t currentMadnessScore = 0;
    bool needToSendMadnessScore = false;
    if (!reader.attempt(3, [&] {
            currentSeason = reader.readString();
            currentMadnessScore = reader.readInt64();
            needToSendMadnessScore = reader.readBool();
        })) {
        currentSeason = "no_season";
        currentMadnessScore = 0;
        needToSendMadnessScore = false;
    }
    record.currentSeason = std::move(currentSeason);
    record.currentMadnessScore = currentMadnessScore;
    record.needToSendMadnessScore = needToSendMadnessScore;

    record.simpleStoryNumber = reader.readInt(0);
    record.isStory = reader.readBool(false);
    record.sellDataAds = reader.readBool(false);
    // The one flag in this run whose fallback is true; a settings file from before it was stored
    // loads with consentAds on and didAsk off.
    record.consentAds = reader.readBool(true);
    record.didAsk = reader.readBool(false);
    if (!reader.attempt(1, [&] { record.itemVersionNumber_2 = reader.readUInt32(); })) {
        record.itemVersionNumber_2 = 0;
        engine::Log::warning("Error");
    }
    record.showPaintingGrid = reader.readBool(false);
}
