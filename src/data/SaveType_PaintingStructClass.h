#pragma once

#include "data/PaintingStructClass.h"
#include "platform/storage/SaveType.h"

// Inside a painting database: one painting and its levels.
class SaveType_PaintingStructClass final : public engine::SaveType<PaintingStructClass> {
public:
    using engine::SaveType<PaintingStructClass>::Read;
    void Write(const PaintingStructClass& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, PaintingStructClass& record) const override;
};
