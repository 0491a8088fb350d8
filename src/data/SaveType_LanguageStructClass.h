#pragma once

#include "data/TextDataSO.h"
#include "platform/storage/SaveType.h"

// Inside a text table: one row, its key and its six texts.
class SaveType_LanguageStructClass final : public engine::SaveType<LanguageStructClass> {
public:
    using engine::SaveType<LanguageStructClass>::Read;
    void Write(const LanguageStructClass& record, engine::SaveWriter& writer) const override;
    void Read(engine::SaveReader& reader, LanguageStructClass& record) const override;
};
