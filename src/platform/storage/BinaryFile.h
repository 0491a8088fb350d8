#pragma once

#include <string>
#include <string_view>

#include "platform/storage/BinaryReader.h"
#include "platform/storage/BinaryWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/StorageErrors.h"

namespace engine {

// A side file holding one binary record: "ZKB1", the record's length and its
// CRC-32, then the record. Written through Storage::writeAtomic.
// write throws StorageError when the disk fails (the old file stays);
// read throws StorageError when the file is missing or unreadable and
// InvalidDataError when it is damaged, truncated or not one of ours.
class BinaryFile {
public:
    static void write(Storage& storage, std::string_view name, const BinaryWriter& record);
    static BinaryReader read(const Storage& storage, std::string_view name);

    // A side file whose one value is a text.
    static void writeText(Storage& storage, std::string_view name, std::string_view text);
    static std::string readText(const Storage& storage, std::string_view name);
};

}  // namespace engine
