#pragma once

#include "data/PaintingsSO.h"
#include "platform/storage/SaveType.h"

// A painting database: the level content files, and the weekly one inside the settings.
class SaveType_PaintingsSO final : public engine::SaveType<PaintingsSO> {
public:
    using engine::SaveType<PaintingsSO>::Read;
    void Write(const PaintingsSO& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, PaintingsSO& record) const override;
};
