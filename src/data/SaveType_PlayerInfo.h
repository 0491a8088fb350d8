#pragma once

#include "data/PlayerInfo.h"
#include "platform/storage/SaveType.h"

// The profile: the main save, the backups and the cloud copy, tag PlayerInfo.
class SaveType_PlayerInfo final : public engine::SaveType<PlayerInfo> {
public:
    using engine::SaveType<PlayerInfo>::Read;
    void Write(const PlayerInfo& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, PlayerInfo& record) const override;
};
