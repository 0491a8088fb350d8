#include "data/SaveType_LanguageStructClass.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_LanguageStructClass::Write(const LanguageStructClass& record, engine::SaveWriter& writer) const {
    writer.writeString(record.Name);
    writer.writeString(record.Fr);
    writer.writeString(record.En);
    writer.writeString(record.Sp);
    writer.writeString(record.Ge);
    writer.writeString(record.Du);
    writer.writeString(record.No);
}

void SaveType_LanguageStructClass::Read(engine::SaveReader& reader, LanguageStructClass& record) const {
    LanguageStructClass read;
    read.Name = reader.readString();
    read.Fr = reader.readString();
    read.En = reader.readString();
    // Older tables kept only French and English; their other texts stay empty
    // and read as English until the table is downloaded again.
    read.Sp = reader.readString(std::string());
    read.Ge = reader.readString(std::string());
    read.Du = reader.readString(std::string());
    read.No = reader.readString(std::string());
    record = std::move(read);
}
