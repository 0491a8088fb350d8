/*
 * Encodes the values of one record into a growing string of bytes. The typed methods build their
 * payload apart, because its length has to stand in front of it, and hand it to writeValue, which
 * alone appends to bytes_ and counts. Array payloads open with the head from arrayHead. Nothing
 * already appended is changed later, so the order of the calls is the order in the record.
 */
#include "platform/storage/SaveWriter.h"

#include <limits>
#include <stdexcept>

#include "platform/storage/ByteCodec.h"

namespace engine {

using namespace bytecodec;

namespace {

// Lengths and counts get 4 bytes, so a larger size throws here instead of losing its upper bits in
// the cast.
std::uint32_t checkedSize(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("save value too large");
    return static_cast<std::uint32_t>(size);
}

// An empty array still has this 5-byte head, which keeps it distinct from None with its empty
// payload. Three ints make a payload of 5 + 12 = 17 bytes.
std::string arrayHead(SaveValueKind element, std::size_t count) {
    std::string out;
    putU8(out, static_cast<std::uint8_t>(element));
    putU32(out, checkedSize(count));
    return out;
}

}  // namespace

void SaveWriter::writeValue(SaveValueKind kind, std::string_view payload) {
    putU8(bytes_, static_cast<std::uint8_t>(kind));
    putU32(bytes_, checkedSize(payload.size()));
    bytes_.append(payload);
    // An array or a nested record counts as one value, however much it holds.
    ++count_;
}

void SaveWriter::writeBool(bool value) {
    std::string p;
    putU8(p, value ? 1 : 0);
    writeValue(SaveValueKind::Bool, p);
}

void SaveWriter::writeInt16(std::int16_t value) {
    std::string p;
    putU16(p, static_cast<std::uint16_t>(value));
    writeValue(SaveValueKind::Int16, p);
}

void SaveWriter::writeInt(std::int32_t value) {
    std::string p;
    putU32(p, static_cast<std::uint32_t>(value));
    writeValue(SaveValueKind::Int32, p);
}

void SaveWriter::writeUInt32(std::uint32_t value) {
    std::string p;
    putU32(p, value);
    writeValue(SaveValueKind::UInt32, p);
}

void SaveWriter::writeInt64(std::int64_t value) {
    std::string p;
    putU64(p, static_cast<std::uint64_t>(value));
    writeValue(SaveValueKind::Int64, p);
}

void SaveWriter::writeFloat(float value) {
    std::string p;
    putF32(p, value);
    writeValue(SaveValueKind::Float, p);
}

void SaveWriter::writeString(std::string_view value) { writeValue(SaveValueKind::String, value); }

void SaveWriter::writeColor(const Color& value) {
    std::string p;
    for (float channel : {value.r, value.g, value.b, value.a}) putF32(p, channel);
    writeValue(SaveValueKind::Color, p);
}

void SaveWriter::writeEnumValue(std::int32_t value) {
    std::string p;
    putU32(p, static_cast<std::uint32_t>(value));
    writeValue(SaveValueKind::Enum, p);
}

// An absent value still takes its place in the series, so the values after it keep their
// positions.
void SaveWriter::writeNone() { writeValue(SaveValueKind::None, {}); }

void SaveWriter::writeBoolArray(const std::vector<bool>& values) {
    std::string p = arrayHead(SaveValueKind::Bool, values.size());
    for (bool v : values) putU8(p, v ? 1 : 0);
    writeValue(SaveValueKind::Array, p);
}

void SaveWriter::writeIntArray(std::span<const std::int32_t> values) {
    std::string p = arrayHead(SaveValueKind::Int32, values.size());
    for (std::int32_t v : values) putU32(p, static_cast<std::uint32_t>(v));
    writeValue(SaveValueKind::Array, p);
}

void SaveWriter::writeStringArray(std::span<const std::string> values) {
    std::string p = arrayHead(SaveValueKind::String, values.size());
    for (const std::string& v : values) {
        // Texts differ in size, so each needs its own length: "ab" and "" take 4 + 2 and 4 + 0
        // bytes after the head.
        putU32(p, checkedSize(v.size()));
        p += v;
    }
    writeValue(SaveValueKind::Array, p);
}

void SaveWriter::writeColorArray(std::span<const Color> values) {
    std::string p = arrayHead(SaveValueKind::Color, values.size());
    for (const Color& v : values)
        for (float channel : {v.r, v.g, v.b, v.a}) putF32(p, channel);
    writeValue(SaveValueKind::Array, p);
}

// The bodies come finished from encodeRecord. They carry no kind byte of their own, since the head
// names the kind once for all elements.
void SaveWriter::writeRecordArray(const std::vector<std::string>& bodies) {
    std::string p = arrayHead(SaveValueKind::Record, bodies.size());
    for (const std::string& body : bodies) {
        putU32(p, checkedSize(body.size()));
        p += body;
    }
    writeValue(SaveValueKind::Array, p);
}

}  // namespace engine
