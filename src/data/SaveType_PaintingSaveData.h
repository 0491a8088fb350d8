#pragma once

#include "data/PaintingSaveData.h"
#include "platform/storage/SaveType.h"

// Inside the profile: the progress of one painting group.
class SaveType_PaintingSaveData final : public engine::SaveType<PaintingSaveData> {
public:
    using engine::SaveType<PaintingSaveData>::Read;
    void Write(const PaintingSaveData& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, PaintingSaveData& record) const override;
};
