/*
 * Declares the serialiser that turns one achievement record into four consecutive save values and
 * back, replacing the whole record on load.
 */
#pragma once

#include "data/Achievements.h"
#include "platform/storage/SaveType.h"

// Inside the profile: one per achievement id.
class SaveType_Achievements final : public engine::SaveType<Achievements> {
public:
    using engine::SaveType<Achievements>::Read;
    void Write(const Achievements& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, Achievements& record) const override;
};
