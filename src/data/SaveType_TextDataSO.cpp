/*
 * Saves a text table as a single list of records and reads it back, so the rows are all that is
 * stored.
 */
#include "data/SaveType_TextDataSO.h"

#include "platform/storage/SaveReader.h"
#include "platform/storage/SaveWriter.h"

void SaveType_TextDataSO::Write(const TextDataSO& record, engine::SaveWriter& writer) const {
    writer.writeRecordList(record.listOfLanguageStruct);
}

void SaveType_TextDataSO::Read(engine::SaveReader& reader, TextDataSO& record) const {
    record.listOfLanguageStruct = reader.readRecordList<LanguageStructClass>();
}
