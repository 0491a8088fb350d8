/*
 * Declares how a TextDataSO is saved and loaded; the using line keeps the inherited Read overloads
 * visible beside the override below.
 */
#pragma once

#include "data/TextDataSO.h"
#include "platform/storage/SaveType.h"

// A text table: the text content file.
class SaveType_TextDataSO final : public engine::SaveType<TextDataSO> {
public:
    using engine::SaveType<TextDataSO>::Read;
    void Write(const TextDataSO& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, TextDataSO& record) const override;
};
