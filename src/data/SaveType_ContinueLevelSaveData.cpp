/*
 * Stores the unfinished level as seven values in a fixed order. The first five must be in the
 * file; the last two have a fallback, so a file that ends after the painting id loads with
 * background 0 and 0 coins.
 */
#include "data/SaveType_ContinueLevelSaveData.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_ContinueLevelSaveData::Write(const ContinueLevelSaveData& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.continueLevelId);
    writer.writeInt(record.continueLevelTime);
    writer.writeString(record.continueLevelSlots);
    writer.writeEnum(record.continueLevelPaintingGroup);
    writer.writeInt(record.continuePaintingId);
    writer.writeInt(record.continueLevelBackgroundIndex);
    // A further value belongs after this one: placed earlier, it would shift the values behind it
    // in files already written.
    writer.writeInt(record.continueLevelCoins);
}

void SaveType_ContinueLevelSaveData::Read(engine::SaveReader& reader, ContinueLevelSaveData& record) const {
    ContinueLevelSaveData read;
    read.continueLevelId = reader.readInt();
    read.continueLevelTime = reader.readInt();
    read.continueLevelSlots = reader.readString();
    read.continueLevelPaintingGroup = reader.readEnum<Constants_quilmar::PAINTING_GROUP>();
    read.continuePaintingId = reader.readInt();
    // Added by later versions.
    read.continueLevelBackgroundIndex = reader.readInt(0);
    read.continueLevelCoins = reader.readInt(0);
    record = read;
}
