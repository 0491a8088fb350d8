/*
 * Decodes a record body, a run of values that each hold a kind byte, a 4-byte payload length and
 * the payload. Public reads go through required or optional in the header, which call take to
 * consume one value and then pass its payload to one of the decoders here. The decoders return
 * nothing for a malformed payload, and the header turns that into an exception or the fallback.
 * The offset and the value index move together as values are consumed, so calls must follow the
 * order in which the record was written.
 */
#include "platform/storage/SaveReader.h"

#include "platform/storage/ByteCodec.h"

namespace engine {

using namespace bytecodec;

namespace {

// One byte plus a 4-byte length: an Int32 value takes 5 + 4 = 9 bytes in the body.
constexpr std::size_t kValueHead = 5;  // kind byte + payload length
constexpr std::size_t kArrayHead = 5;  // element kind byte + count

// Gives 0 for kinds without a fixed size. decodePacked divides by this result, so it may be used
// only with element kinds listed here.
std::size_t fixedSize(SaveValueKind kind) {
    switch (kind) {
        case SaveValueKind::Bool: return 1;
        case SaveValueKind::Int16: return 2;
        case SaveValueKind::Int32:
        case SaveValueKind::UInt32:
        case SaveValueKind::Float:
        case SaveValueKind::Enum: return 4;
        case SaveValueKind::Int64: return 8;
        case SaveValueKind::Color: return 16;
        default: return 0;
    }
}

std::optional<bool> decodeBool(std::string_view p) {
    if (p.size() != 1) return std::nullopt;
    unsigned char b = static_cast<unsigned char>(p[0]);
    // A byte other than 0 or 1 counts as damage and is not read as true.
    if (b > 1) return std::nullopt;
    return b == 1;
}

template <class T>
std::optional<T> decodeFixed(std::string_view p, std::size_t size, T (*get)(std::string_view, std::size_t)) {
    // The exact size is required before get runs, since get is handed no length to check against.
    if (p.size() != size) return std::nullopt;
    return get(p, 0);
}

// The signed getters reinterpret the unsigned bits, so 0xFFFF read as 16 bits becomes -1.
std::int16_t getI16(std::string_view p, std::size_t at) { return static_cast<std::int16_t>(getU16(p, at)); }
std::int32_t getI32(std::string_view p, std::size_t at) { return static_cast<std::int32_t>(getU32(p, at)); }
std::int64_t getI64(std::string_view p, std::size_t at) { return static_cast<std::int64_t>(getU64(p, at)); }
Color getColor(std::string_view p, std::size_t at) {
    return {getF32(p, at), getF32(p, at + 4), getF32(p, at + 8), getF32(p, at + 12)};
}

// The packed elements of an array of a fixed-size kind; none when malformed.
template <class T>
std::optional<std::vector<T>> decodePacked(std::string_view p, SaveValueKind element, T (*get)(std::string_view, std::size_t)) {
    // The length test comes first, so that the element kind and the count are there to be read.
    if (p.size() < kArrayHead || static_cast<SaveValueKind>(static_cast<unsigned char>(p[0])) != element) return std::nullopt;
    const std::size_t count = getU32(p, 1);
    // For Int32 elements a count of 3 needs exactly 12 bytes after the head. With 14 bytes the
    // quotient is still 3 but the remainder is 2, so the array is refused.
    const std::size_t size = fixedSize(element);
    // Checked before anything is allocated: the count must match the bytes present.
    if ((p.size() - kArrayHead) / size != count || (p.size() - kArrayHead) % size != 0) return std::nullopt;
    std::vector<T> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) values.push_back(get(p, kArrayHead + i * size));
    return values;
}

// The elements of an array of length-prefixed elements; none when malformed.
std::optional<std::vector<std::string_view>> splitSizedParts(std::string_view p, SaveValueKind element) {
    if (p.size() < kArrayHead || static_cast<SaveValueKind>(static_cast<unsigned char>(p[0])) != element) return std::nullopt;
    const std::size_t count = getU32(p, 1);
    // Each element has at least its 4-byte length: a larger count is a lie.
    if (count > (p.size() - kArrayHead) / 4) return std::nullopt;
    // The parts are views into p, not copies, and stay valid only as long as the bytes behind it.
    std::vector<std::string_view> parts;
    parts.reserve(count);
    std::size_t at = kArrayHead;
    for (std::size_t i = 0; i < count; ++i) {
        // The count test above allows for empty elements only. With count 2 and 8 bytes after the
        // head, a first element of length 4 uses all 8, and the second has no room for its length.
        if (p.size() - at < 4) return std::nullopt;
        const std::size_t length = getU32(p, at);
        at += 4;
        // Compared with the bytes left instead of adding length to at, so a huge stored length
        // cannot wrap around.
        if (length > p.size() - at) return std::nullopt;
        parts.push_back(p.substr(at, length));
        at += length;
    }
    // Bytes left over after the last element mean that the count and the content disagree, so the
    // whole array is refused.
    if (at != p.size()) return std::nullopt;
    return parts;
}

// Reads the elements as bytes first so that a value above 1 can be detected; one such byte rejects
// the whole array.
std::optional<std::vector<bool>> decodeBoolArray(std::string_view p) {
    std::optional<std::vector<unsigned char>> bytes =
        decodePacked<unsigned char>(p, SaveValueKind::Bool, [](std::string_view s, std::size_t at) { return static_cast<unsigned char>(s[at]); });
    if (!bytes) return std::nullopt;
    std::vector<bool> flags;
    flags.reserve(bytes->size());
    for (unsigned char b : *bytes) {
        if (b > 1) return std::nullopt;
        flags.push_back(b == 1);
    }
    return flags;
}

std::optional<std::vector<std::string>> decodeStringArray(std::string_view p) {
    std::optional<std::vector<std::string_view>> parts = splitSizedParts(p, SaveValueKind::String);
    if (!parts) return std::nullopt;
    return std::vector<std::string>(parts->begin(), parts->end());
}

// These give every decoder the same shape, payload in and optional value out, so one object serves
// both the required and the fallback form of a read. asString accepts any payload, so a string
// read fails only when the value is absent, cut short or of another kind.
auto asBool = [](std::string_view p) { return decodeBool(p); };
auto asInt16 = [](std::string_view p) { return decodeFixed<std::int16_t>(p, 2, getI16); };
auto asInt32 = [](std::string_view p) { return decodeFixed<std::int32_t>(p, 4, getI32); };
auto asUInt32 = [](std::string_view p) { return decodeFixed<std::uint32_t>(p, 4, getU32); };
auto asInt64 = [](std::string_view p) { return decodeFixed<std::int64_t>(p, 8, getI64); };
auto asFloat = [](std::string_view p) { return decodeFixed<float>(p, 4, getF32); };
auto asString = [](std::string_view p) { return std::optional<std::string>(std::string(p)); };
auto asColor = [](std::string_view p) { return decodeFixed<Color>(p, 16, getColor); };
auto asBoolArray = [](std::string_view p) { return decodeBoolArray(p); };
auto asIntArray = [](std::string_view p) { return decodePacked<std::int32_t>(p, SaveValueKind::Int32, getI32); };
auto asStringArray = [](std::string_view p) { return decodeStringArray(p); };
auto asColorArray = [](std::string_view p) { return decodePacked<Color>(p, SaveValueKind::Color, getColor); };

}  // namespace

// The body is only viewed, so its owner must outlive the reader; SaveFiles::load keeps it in a
// local for that reason.
SaveReader::SaveReader(const SaveTypes& types, std::string_view body, std::string context)
    : types_(&types), body_(body), context_(std::move(context)) {}

// Looks without consuming, and returns a kind only if the whole value is present. The kind byte is
// not checked against the known kinds, so the result may be one that has no name.
std::optional<SaveValueKind> SaveReader::peekKind() const {
    if (atEnd() || body_.size() - offset_ < kValueHead) return std::nullopt;
    const std::size_t length = getU32(body_, offset_ + 1);
    // With 9 bytes left, a length of 4 just fits after the 5-byte head, and a length of 5 means
    // the value is cut short.
    if (length > body_.size() - offset_ - kValueHead) return std::nullopt;
    return static_cast<SaveValueKind>(static_cast<unsigned char>(body_[offset_]));
}

// A cut-short value moves the offset to the end without counting it, so later reads find the
// record finished. The attempt template relies on the false result to stop skipping early.
bool SaveReader::skipValue() {
    if (!peekKind()) {
        offset_ = body_.size();
        return false;
    }
    offset_ += kValueHead + getU32(body_, offset_ + 1);
    ++index_;
    return true;
}

SaveReader::Attempt SaveReader::take(SaveValueKind kind) {
    if (atEnd()) return {{}, std::string("the record ends before this ") + toString(kind)};
    std::optional<SaveValueKind> found = peekKind();
    if (!found) {
        // A value cut short cannot be stepped over: nothing after it is readable.
        offset_ = body_.size();
        return {{}, "the value is cut short"};
    }
    const std::size_t length = getU32(body_, offset_ + 1);
    std::string_view payload = body_.substr(offset_ + kValueHead, length);
    // Advances before the kind is compared, so a value of the wrong kind is consumed too.
    // readInt16(7) on a stored Int32 returns 7, and the next read starts at the value after it.
    offset_ += kValueHead + length;
    ++index_;
    if (*found != kind) {
        // A kind byte with no known name is reported by its number.
        const std::uint8_t raw = static_cast<std::uint8_t>(*found);
        return {{}, std::string("expected ") + toString(kind) + ", found " + (isKnownKind(raw) ? toString(*found) : "kind " + std::to_string(raw))};
    }
    // Success is marked by the empty problem text, not by the payload, which is legitimately empty
    // for an empty string.
    return {payload, {}};
}

// Numbers start at 1, as required passes index_ + 1 taken before the value is consumed. A nested
// reader has no context, so its text begins with "value" and is appended to the outer message, as
// in "value 2: value 1: the value is cut short".
std::string SaveReader::describe(std::size_t valueNumber, const std::string& problem) const {
    return (context_.empty() ? std::string() : context_ + ": ") + "value " + std::to_string(valueNumber) + ": " + problem;
}

// Starts at offset 0 and index 0 of the nested body, so however far the inner record reads, the
// outer position is unaffected.
SaveReader SaveReader::nestedReader(std::string_view body) const { return SaveReader(*types_, body, {}); }

// Lets the record-list template in the header reach the splitter, which is local to this source
// file.
std::optional<std::vector<std::string_view>> SaveReader::splitSized(std::string_view payload, SaveValueKind element) {
    return splitSizedParts(payload, element);
}

using K = SaveValueKind;

bool SaveReader::readBool() { return required<bool>(K::Bool, asBool); }
bool SaveReader::readBool(bool fallback) { return optional<bool>(K::Bool, fallback, asBool); }
std::int16_t SaveReader::readInt16() { return required<std::int16_t>(K::Int16, asInt16); }
std::int16_t SaveReader::readInt16(std::int16_t fallback) { return optional<std::int16_t>(K::Int16, fallback, asInt16); }
std::int32_t SaveReader::readInt() { return required<std::int32_t>(K::Int32, asInt32); }
std::int32_t SaveReader::readInt(std::int32_t fallback) { return optional<std::int32_t>(K::Int32, fallback, asInt32); }
std::uint32_t SaveReader::readUInt32() { return required<std::uint32_t>(K::UInt32, asUInt32); }
std::uint32_t SaveReader::readUInt32(std::uint32_t fallback) { return optional<std::uint32_t>(K::UInt32, fallback, asUInt32); }
std::int64_t SaveReader::readInt64() { return required<std::int64_t>(K::Int64, asInt64); }
std::int64_t SaveReader::readInt64(std::int64_t fallback) { return optional<std::int64_t>(K::Int64, fallback, asInt64); }
float SaveReader::readFloat() { return required<float>(K::Float, asFloat); }
float SaveReader::readFloat(float fallback) { return optional<float>(K::Float, fallback, asFloat); }
std::string SaveReader::readString() { return required<std::string>(K::String, asString); }
std::string SaveReader::readString(std::string fallback) { return optional<std::string>(K::String, std::move(fallback), asString); }
Color SaveReader::readColor() { return required<Color>(K::Color, asColor); }
Color SaveReader::readColor(Color fallback) { return optional<Color>(K::Color, fallback, asColor); }
// An enum has the same 4-byte payload as an Int32 but its own kind, so neither can be read as the
// other. The number is not checked against the enumerators of any type.
std::int32_t SaveReader::readEnumValue() { return required<std::int32_t>(K::Enum, asInt32); }
std::int32_t SaveReader::readEnumValue(std::int32_t fallback) { return optional<std::int32_t>(K::Enum, fallback, asInt32); }

// All arrays share one kind, so take accepts any of them, and the element kind is checked only by
// the decoder. Calling readIntArray on a string array therefore consumes it and then fails with
// "cannot decode".
std::vector<bool> SaveReader::readBoolArray() { return required<std::vector<bool>>(K::Array, asBoolArray); }
// There is no partial result: a single bad element makes the whole fallback come back.
std::vector<bool> SaveReader::readBoolArray(std::vector<bool> fallback) {
    return optional<std::vector<bool>>(K::Array, std::move(fallback), asBoolArray);
}
std::vector<std::int32_t> SaveReader::readIntArray() { return required<std::vector<std::int32_t>>(K::Array, asIntArray); }
std::vector<std::int32_t> SaveReader::readIntArray(std::vector<std::int32_t> fallback) {
    return optional<std::vector<std::int32_t>>(K::Array, std::move(fallback), asIntArray);
}
std::vector<std::string> SaveReader::readStringArray() { return required<std::vector<std::string>>(K::Array, asStringArray); }
std::vector<std::string> SaveReader::readStringArray(std::vector<std::string> fallback) {
    return optional<std::vector<std::string>>(K::Array, std::move(fallback), asStringArray);
}
// Each colour takes 16 bytes, so a payload with two of them is 5 + 32 = 37 bytes long.
std::vector<Color> SaveReader::readColorArray() { return required<std::vector<Color>>(K::Array, asColorArray); }
std::vector<Color> SaveReader::readColorArray(std::vector<Color> fallback) {
    return optional<std::vector<Color>>(K::Array, std::move(fallback), asColorArray);
}

}  // namespace engine
