/*
 * Stores one level by position: id, tile colours, background, column count and slot text.
 */
#include "data/SaveType_LevelStructClass.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_LevelStructClass::Write(const LevelStructClass& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.id);
    writer.writeColorArray(record.colors);
    writer.writeColor(record.backgroundColor);
    // Stored as a 16-bit number, so Read has to take it back with readInt16.
    writer.writeInt16(record.numberOfColumns);
    writer.writeString(record.slots);
}

void SaveType_LevelStructClass::Read(engine::SaveReader& reader, LevelStructClass& record) const {
    LevelStructClass read;
    read.id = reader.readInt();
    read.colors = reader.readColorArray();
    read.backgroundColor = reader.readColor();
    read.numberOfColumns = reader.readInt16();
    read.slots = reader.readString();
    // Moved, since the colours and slot text are not needed here again.
    record = std::move(read);
}
