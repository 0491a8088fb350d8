/*
 * Stores a painting group's progress as two arrays, level times first and done flags second.
 */
#include "data/SaveType_PaintingSaveData.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_PaintingSaveData::Write(const PaintingSaveData& record, engine::SaveWriter& writer) const {
    writer.writeIntArray(record.timePerLevel);
    writer.writeBoolArray(record.hasDonePainting);
}

void SaveType_PaintingSaveData::Read(engine::SaveReader& reader, PaintingSaveData& record) const {
    // Both arrays are read before the record is touched, so a failure in the second keeps the old
    // times too.
    std::vector<std::int32_t> times = reader.readIntArray();
    std::vector<bool> done = reader.readBoolArray();
    record.timePerLevel.assign(times.begin(), times.end());
    record.hasDonePainting = std::move(done);
}
