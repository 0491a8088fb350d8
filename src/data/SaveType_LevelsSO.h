#pragma once

#include "data/LevelsSO.h"
#include "platform/storage/SaveType.h"

// The level database holds no data of its own: it writes and reads no value.
class SaveType_LevelsSO final : public engine::SaveType<LevelsSO> {
public:
    using engine::SaveType<LevelsSO>::Read;
    void Write(const LevelsSO& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, LevelsSO& record) const override;
};
