// The binary side files: the saved madness run and the story progress files.
#include "data/MadnessSave.h"
#include "data/SimpleStoryDataSave.h"
#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"
#include "platform/storage/StorageErrors.h"
#include "support/FuzzSupport.h"

namespace {

// What reads must write and read back.
template <class Record>
void readSideFile(std::string bytes) {
    Record record;
    try {
        engine::BinaryReader reader(std::move(bytes), "fuzz");
        record = Record::read(reader);
    } catch (const engine::InvalidDataError&) {
        return;
    }
    engine::BinaryWriter writer;
    record.write(writer);
    engine::BinaryReader again(std::string(writer.bytes()), "fuzz again");
    (void)Record::read(again);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::QuietLog quiet;
    std::string bytes(fuzz::text(data + 1, size - 1));
    if (data[0] % 2 == 0)
        readSideFile<MadnessSave>(std::move(bytes));
    else
        readSideFile<SimpleStoryDataSave>(std::move(bytes));
    return 0;
}
