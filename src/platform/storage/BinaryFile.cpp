/*
 * Wraps one record in a checked frame and unwraps it again. write puts the header in front of the
 * body and stores both in one go; read tests the frame before it hands the body to a BinaryReader.
 * The text helpers are a record with a single string on top of these two.
 */
#include "platform/storage/BinaryFile.h"

#include <optional>

#include "platform/storage/ByteCodec.h"
#include "platform/storage/Crc32.h"

namespace engine {

using namespace bytecodec;

namespace {
constexpr std::string_view kMagic = "ZKB1";
// Four bytes each for the magic, the length at offset 4 and the checksum at offset 8.
constexpr std::size_t kHead = 12;
}  // namespace

void BinaryFile::write(Storage& storage, std::string_view name, const BinaryWriter& record) {
    const std::string& body = record.bytes();
    std::string out(kMagic);
    putU32(out, static_cast<std::uint32_t>(body.size()));
    putU32(out, crc32(body));
    out += body;
    IoResult result = storage.writeAtomic(name, out);
    if (!result) throw StorageError(result.error);
}

BinaryReader BinaryFile::read(const Storage& storage, std::string_view name) {
    const std::string label(name);
    if (!Storage::isSafeName(name)) throw StorageError("read of \"" + label + "\" refused: the name could reach outside the storage folder");
    std::optional<std::string> bytes = storage.readText(name);
    if (!bytes) throw StorageError("read of \"" + label + "\": no such file, or it cannot be read");
    std::string_view all(*bytes);
    // The size test must come first: it keeps the header reads in bounds and the subtraction below
    // from wrapping.
    if (all.size() < kHead || all.substr(0, 4) != kMagic) throw InvalidDataError(label + ": not a binary record file");
    const std::size_t length = getU32(all, 4);
    // The length must match exactly, so both cut and extended files are refused: a 20-byte file
    // has to state 8.
    if (length != all.size() - kHead)
        throw InvalidDataError(label + ": the record should take " + std::to_string(length) + " bytes, the file holds " + std::to_string(all.size() - kHead));
    if (crc32(all.substr(kHead)) != getU32(all, 8)) throw InvalidDataError(label + ": damaged (checksum mismatch)");
    // The reader gets its own copy of the body, since `bytes` ends with this call.
    return BinaryReader(std::string(all.substr(kHead)), label);
}

void BinaryFile::writeText(Storage& storage, std::string_view name, std::string_view text) {
    BinaryWriter writer;
    writer.writeString(text);
    write(storage, name, writer);
}

std::string BinaryFile::readText(const Storage& storage, std::string_view name) {
    BinaryReader reader = read(storage, name);
    std::string text = reader.readString();
    // Refuses a record that holds more than the one text.
    reader.expectEnd();
    return text;
}

}  // namespace engine
