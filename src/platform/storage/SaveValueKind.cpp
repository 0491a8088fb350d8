/*
 * Gives the kinds of a tagged record their printable names and tells whether a raw byte stands for
 * a kind at all.
 */
#include "platform/storage/SaveValueKind.h"

namespace engine {

const char* toString(SaveValueKind kind) {
    switch (kind) {
        case SaveValueKind::None: return "none";
        case SaveValueKind::Bool: return "bool";
        case SaveValueKind::Int16: return "int16";
        case SaveValueKind::Int32: return "int32";
        case SaveValueKind::UInt32: return "uint32";
        case SaveValueKind::Int64: return "int64";
        case SaveValueKind::Float: return "float";
        case SaveValueKind::String: return "string";
        case SaveValueKind::Color: return "colour";
        case SaveValueKind::Enum: return "enum";
        case SaveValueKind::Array: return "array";
        case SaveValueKind::Record: return "record";
    }
    return "unknown kind";
}

// Relies on the kinds running without gaps from 0 to Record: 11 passes, 12 does not. A kind added
// after Record must replace it here.
bool isKnownKind(std::uint8_t kind) { return kind <= static_cast<std::uint8_t>(SaveValueKind::Record); }

}  // namespace engine
