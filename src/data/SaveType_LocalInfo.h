#pragma once

#include "data/LocalInfo.h"
#include "platform/storage/SaveType.h"

// The device settings: the main save and the backups, tag LocalInfo.
class SaveType_LocalInfo final : public engine::SaveType<LocalInfo> {
public:
    using engine::SaveType<LocalInfo>::Read;
    void Write(const LocalInfo& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, LocalInfo& record) const override;
};
