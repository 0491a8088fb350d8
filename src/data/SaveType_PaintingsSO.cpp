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

void SaveType_PaintingsSO::Read(engine::SaveReader& reader, PaintingsSO& record) const {
    // Everything is read before anything is stored, so a database whose file
    // fails half way keeps its own content whole.
    std::string textKey = reader.readString();
    std::string groupDifficultyTextKey = reader.readString();
    std::string galleryTextKey = reader.readString();
    const std::int32_t numberOfPaintingPerGallery = reader.readInt();
    const std::int32_t numberOfDifficulties = reader.readInt();
    const std::int32_t numberOfGalleries = reader.readInt();
    const std::int32_t numberOfPaintingLineOnGallery = reader.readInt();
    const float defaultPaintingPixelSize = reader.readFloat();
    const float selectedPaintingPixelSize = reader.readFloat();
    const auto paintingGroup = reader.readEnum<Constants_quilmar::PAINTING_GROUP>();
    std::vector<PaintingStructClass> listOfPainting = reader.readRecordList<PaintingStructClass>();

    record.textKey = std::move(textKey);
    record.groupDifficultyTextKey = std::move(groupDifficultyTextKey);
    record.galleryTextKey = std::move(galleryTextKey);
    record.numberOfPaintingPerGallery = numberOfPaintingPerGallery;
    record.numberOfDifficulties = numberOfDifficulties;
    record.numberOfGalleries = numberOfGalleries;
    record.numberOfPaintingLineOnGallery = numberOfPaintingLineOnGallery;
    record.defaultPaintingPixelSize = defaultPaintingPixelSize;
    record.selectedPaintingPixelSize = selectedPaintingPixelSize;
    record.paintingGroup = paintingGroup;
    record.listOfPainting = std::move(listOfPainting);
}
