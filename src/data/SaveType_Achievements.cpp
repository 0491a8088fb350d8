/*
 * Stores one achievement as four values without names, so position alone tells them apart and
 * Write and Read must keep the same order.
 */
#include "data/SaveType_Achievements.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_Achievements::Write(const Achievements& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.id);
    writer.writeInt(record.currentValue);
    writer.writeBool(record.giftWasOpened);
    writer.writeInt(record.thresholdValue);
}

void SaveType_Achievements::Read(engine::SaveReader& reader, Achievements& record) const {
    // Filled first, so a read that throws leaves the caller's record as it was.
    Achievements read;
    read.id = reader.readInt();
    read.currentValue = reader.readInt();
    read.giftWasOpened = reader.readBool();
    read.thresholdValue = reader.readInt();
    record = read;
}
