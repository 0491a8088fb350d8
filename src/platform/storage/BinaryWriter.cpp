/*
 * Appends values to one growing byte string in the order of the calls, with no padding or type
 * marks between them. Strings and lists put their length in front through writeCount, which is
 * what BinaryReader::readCount expects.
 */
#include "platform/storage/BinaryWriter.h"

#include <limits>
#include <stdexcept>

#include "platform/storage/ByteCodec.h"

namespace engine {

using namespace bytecodec;

// Writes exactly 1 or 0, as readBool refuses other values.
void BinaryWriter::writeBool(bool value) { putU8(bytes_, value ? 1 : 0); }
void BinaryWriter::writeInt16(std::int16_t value) { putU16(bytes_, static_cast<std::uint16_t>(value)); }
void BinaryWriter::writeInt32(std::int32_t value) { putU32(bytes_, static_cast<std::uint32_t>(value)); }
void BinaryWriter::writeUInt32(std::uint32_t value) { putU32(bytes_, value); }
void BinaryWriter::writeInt64(std::int64_t value) { putU64(bytes_, static_cast<std::uint64_t>(value)); }
void BinaryWriter::writeFloat(float value) { putF32(bytes_, value); }

void BinaryWriter::writeCount(std::size_t count) {
    // Checked before the cast, because a count above 2147483647 would turn negative and be refused
    // on reading. Nothing of this value has been appended yet when it throws.
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) throw std::length_error("binary record: count too large");
    writeInt32(static_cast<std::int32_t>(count));
}

void BinaryWriter::writeString(std::string_view value) {
    // "ab" takes six bytes: 2, 0, 0, 0 and the two characters.
    writeCount(value.size());
    bytes_.append(value);
}

void BinaryWriter::writeBoolList(const std::vector<bool>& values) {
    writeCount(values.size());
    for (bool v : values) writeBool(v);
}

void BinaryWriter::writeIntList(std::span<const std::int32_t> values) {
    writeCount(values.size());
    for (std::int32_t v : values) writeInt32(v);
}

void BinaryWriter::writeStringList(std::span<const std::string> values) {
    writeCount(values.size());
    for (const std::string& v : values) writeString(v);
}

}  // namespace engine
