#pragma once

#include <cstdint>

namespace engine {

// The kind byte in front of every value of a tagged record. Each value is
// written as kind (1 byte), payload length (4 bytes) and payload, so a reader
// can step over a value it cannot use and land exactly on the next one.
// The numbers are stored in save files: never renumber them.
enum class SaveValueKind : std::uint8_t {
    None = 0,     // an absent optional value; no payload
    Bool = 1,     // 1 byte, 0 or 1
    Int16 = 2,    // 2 bytes
    Int32 = 3,    // 4 bytes
    UInt32 = 4,   // 4 bytes
    Int64 = 5,    // 8 bytes
    Float = 6,    // 4 bytes, IEEE 754
    String = 7,   // the bytes of the text
    Color = 8,    // four floats r, g, b, a
    Enum = 9,     // an enum value as 4 bytes
    Array = 10,   // element kind (1 byte), count (4 bytes), then the elements:
                  // fixed-size kinds packed, String and Record elements each
                  // with a 4-byte length in front
    Record = 11,  // the record's own series of values
};

const char* toString(SaveValueKind kind);
bool isKnownKind(std::uint8_t kind);

}  // namespace engine
