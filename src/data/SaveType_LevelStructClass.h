/*
 * Declares the serialiser for a single level, which painting records use for each entry of their
 * level list when saved or loaded.
 */
#pragma once

#include "data/LevelStructClass.h"
#include "platform/storage/SaveType.h"

// Inside a painting: one level.
class SaveType_LevelStructClass final : public engine::SaveType<LevelStructClass> {
public:
    using engine::SaveType<LevelStructClass>::Read;
    void Write(const LevelStructClass& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, LevelStructClass& record) const override;
};
