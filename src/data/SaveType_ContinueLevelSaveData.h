/*
 * Declares the serialiser for the level a player can resume, whose Read accepts files from before
 * the background index and the coins were stored.
 */
#pragma once

#include "data/ContinueLevelSaveData.h"
#include "platform/storage/SaveType.h"

// Inside the profile: the level in progress.
class SaveType_ContinueLevelSaveData final : public engine::SaveType<ContinueLevelSaveData> {
public:
    using engine::SaveType<ContinueLevelSaveData>::Read;
    void Write(const ContinueLevelSaveData& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, ContinueLevelSaveData& record) const override;
};
