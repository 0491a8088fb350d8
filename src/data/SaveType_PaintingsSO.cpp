/*
 * Writes a painting database as eleven values and reads it back in three stages. ReadValues
 * collects the values into a new object, Read then asks that object for range errors, and the
 * target is changed after both have succeeded. Damaged or out-of-range data ends in an
 * InvalidDataError.
 */
#include "data/SaveType_PaintingsSO.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_PaintingsSO::Write(const PaintingsSO& record, engine::SaveWriter& writer) const {
    writer.writeString(record.textKey);
    writer.writeString(record.groupDifficultyTextKey);
    writer.writeString(record.galleryTextKey);
    writer.writeInt(record.numberOfPaintingPerGallery);
    writer.writeInt(record.numberOfDifficulties);
    writer.writeInt(record.numberOfGalleries);
    writer.writeInt(record.numberOfPaintingLineOnGallery);
    writer.writeFloat(record.defaultPaintingPixelSize);
    writer.writeFloat(record.selectedPaintingPixelSize);
    writer.writeEnum(record.paintingGroup);
    writer.writeRecordList(record.listOfPainting);
}

// Checks the painting group alone, because that number is cast to an enum here; the remaining
// ranges are left to Read. Callers that use this directly must expect unchecked counts and sizes.
PaintingsSO SaveType_PaintingsSO::ReadValues(engine::SaveReader& reader) {
    PaintingsSO read;
    read.textKey = reader.readString();
    read.groupDifficultyTextKey = reader.readString();
    read.galleryTextKey = reader.readString();
    read.numberOfPaintingPerGallery = reader.readInt();
    read.numberOfDifficulties = reader.readInt();
    read.numberOfGalleries = reader.readInt();
    read.numberOfPaintingLineOnGallery = reader.readInt();
    read.defaultPaintingPixelSize = reader.readFloat();
    read.selectedPaintingPixelSize = reader.readFloat();
    const std::int32_t group = reader.readEnumValue();
    // The raw number is tested before the cast, so no undeclared group gets into the object: -1
    // and STORY_PAINTING pass, while -2 and STORY_PAINTING + 1 throw.
    if (group < -1 || group > Constants_quilmar::STORY_PAINTING)
        throw engine::InvalidDataError(reader.context() + ": painting group " + std::to_string(group));
    read.paintingGroup = static_cast<Constants_quilmar::PAINTING_GROUP>(group);
    read.listOfPainting = reader.readRecordList<PaintingStructClass>();
    return read;
}

void SaveType_PaintingsSO::Read(engine::SaveReader& reader, PaintingsSO& record) const {
    // Everything is read and checked before anything is stored, so a database
    // whose file fails half way, or holds values out of range, keeps its own
    // content whole (the caller then keeps the built-in one).
    PaintingsSO read = ReadValues(reader);
    if (std::string error = read.rangeError(); !error.empty())
        throw engine::InvalidDataError(reader.context() + ": " + error);

    // The stored values are assigned one by one instead of replacing the object. A value added to
    // Write and ReadValues needs a line here as well, or it is read and then lost.
    record.textKey = std::move(read.textKey);
    record.groupDifficultyTextKey = std::move(read.groupDifficultyTextKey);
    record.galleryTextKey = std::move(read.galleryTextKey);
    record.numberOfPaintingPerGallery = read.numberOfPaintingPerGallery;
    record.numberOfDifficulties = read.numberOfDifficulties;
    record.numberOfGalleries = read.numberOfGalleries;
    record.numberOfPaintingLineOnGallery = read.numberOfPaintingLineOnGallery;
    record.defaultPaintingPixelSize = read.defaultPaintingPixelSize;
    record.selectedPaintingPixelSize = read.selectedPaintingPixelSize;
    record.paintingGroup = read.paintingGroup;
    record.listOfPainting = std::move(read.listOfPainting);
}
