/*
 * Decodes a byte string from front to back with a single offset. Reads get their bytes from take,
 * which checks what is left and moves the offset on; strings and lists first pass their length
 * through readCount. Bad input ends in fail, which throws with the context and the current offset.
 */
#include "platform/storage/BinaryReader.h"

#include "platform/storage/ByteCodec.h"
#include "platform/storage/StorageErrors.h"

namespace engine {

using namespace bytecodec;

BinaryReader::BinaryReader(std::string bytes, std::string context) : bytes_(std::move(bytes)), context_(std::move(context)) {}

void BinaryReader::fail(const std::string& problem) const {
    throw InvalidDataError(context_ + ": " + problem + " at byte " + std::to_string(offset_));
}

// The view points into bytes_, so it must be used or copied while the reader lives. Comparing with
// remaining() avoids a sum of offset and size that could overflow.
std::string_view BinaryReader::take(std::size_t size, const char* what) {
    if (size > remaining()) fail(std::string("truncated ") + what + " (" + std::to_string(size) + " bytes wanted, " + std::to_string(remaining()) + " left)");
    std::string_view out = std::string_view(bytes_).substr(offset_, size);
    offset_ += size;
    return out;
}

bool BinaryReader::readBool() {
    const unsigned char b = static_cast<unsigned char>(take(1, "bool")[0]);
    if (b > 1) {
        // Steps back so that the error names the position of the bad byte and not the one after
        // it.
        --offset_;
        fail("a bool holds " + std::to_string(b));
    }
    return b == 1;
}

std::int16_t BinaryReader::readInt16() { return static_cast<std::int16_t>(getU16(take(2, "int16"), 0)); }
std::int32_t BinaryReader::readInt32() { return static_cast<std::int32_t>(getU32(take(4, "int32"), 0)); }
std::uint32_t BinaryReader::readUInt32() { return getU32(take(4, "uint32"), 0); }
std::int64_t BinaryReader::readInt64() { return static_cast<std::int64_t>(getU64(take(8, "int64"), 0)); }
float BinaryReader::readFloat() { return getF32(take(4, "float"), 0); }

std::size_t BinaryReader::readCount(std::size_t minBytesPerItem) {
    const std::int32_t count = readInt32();
    if (count < 0) {
        offset_ -= 4;
        fail("negative length " + std::to_string(count));
    }
    // Zero would divide by zero below, and would put no bound on the count.
    const std::size_t perItem = minBytesPerItem == 0 ? 1 : minBytesPerItem;
    // Dividing avoids an overflowing product: with 10 bytes left and 4 per item, 2 items pass and
    // 3 are refused.
    if (static_cast<std::size_t>(count) > remaining() / perItem) {
        offset_ -= 4;
        fail("length " + std::to_string(count) + " larger than the " + std::to_string(remaining()) + " bytes left");
    }
    return static_cast<std::size_t>(count);
}

std::string BinaryReader::readString() {
    const std::size_t length = readCount(1);
    return std::string(take(length, "string"));
}

std::vector<bool> BinaryReader::readBoolList() {
    return readList<bool>([](BinaryReader& r) { return r.readBool(); }, 1);
}

std::vector<std::int32_t> BinaryReader::readIntList() {
    return readList<std::int32_t>([](BinaryReader& r) { return r.readInt32(); }, 4);
}

std::vector<std::string> BinaryReader::readStringList() {
    // Even an empty string takes the 4 bytes of its length.
    return readList<std::string>([](BinaryReader& r) { return r.readString(); }, 4);
}

void BinaryReader::expectEnd() const {
    if (!atEnd()) fail(std::to_string(remaining()) + " unexpected bytes after the record");
}

}  // namespace engine
