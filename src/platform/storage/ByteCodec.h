#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Little-endian fixed-width encoding shared by the save-file package and the
// binary side files, so both read the same on every host.
namespace bytecodec {

inline void putU8(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }

inline void putU16(std::string& out, std::uint16_t v) {
    putU8(out, static_cast<std::uint8_t>(v));
    putU8(out, static_cast<std::uint8_t>(v >> 8));
}

inline void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) putU8(out, static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) putU8(out, static_cast<std::uint8_t>(v >> (8 * i)));
}

inline void putF32(std::string& out, float v) { putU32(out, std::bit_cast<std::uint32_t>(v)); }

// Callers check the length first; these only assemble bytes.
inline std::uint16_t getU16(std::string_view in, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                      (static_cast<unsigned char>(in[at + 1]) << 8));
}

inline std::uint32_t getU32(std::string_view in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

inline std::uint64_t getU64(std::string_view in, std::size_t at) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
    return v;
}

inline float getF32(std::string_view in, std::size_t at) { return std::bit_cast<float>(getU32(in, at)); }

}  // namespace bytecodec
}  // namespace engine
