#pragma once

#include "data/PaintingsSO.h"
#include "platform/storage/SaveType.h"

// A painting database: the level content files, and the weekly one inside the settings.
class SaveType_PaintingsSO final : public engine::SaveType<PaintingsSO> {
public:
    using engine::SaveType<PaintingsSO>::Read;
    void Write(const PaintingsSO& record, engine::SaveWriter& writer) const override;
    // Refuses (InvalidDataError) a database with values out of range
    // (PaintingsSO::rangeError) as it refuses a damaged one.
    void Read(engine::SaveReader& reader, PaintingsSO& record) const override;
    // The values as the file holds them, unchecked: what Read checks, and what
    // the fuzzing of the database's consumers hands them.
    static PaintingsSO ReadValues(engine::SaveReader& reader);
};
