/*
 * Stores one painting as its id, its list of levels and its column count. The levels are records
 * themselves, so their own serialiser must be registered before a painting is written or read.
 */
#include "data/SaveType_PaintingStructClass.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_PaintingStructClass::Write(const PaintingStructClass& record, engine::SaveWriter& writer) const {
    writer.writeInt(record.id);
    writer.writeRecordList(record.levelsStruct);
    writer.writeInt(record.numberOfColumn);
}

void SaveType_PaintingStructClass::Read(engine::SaveReader& reader, PaintingStructClass& record) const {
    PaintingStructClass read;
    read.id = reader.readInt();
    read.levelsStruct = reader.readRecordList<LevelStructClass>();
    read.numberOfColumn = reader.readInt();
    record = std::move(read);
}
