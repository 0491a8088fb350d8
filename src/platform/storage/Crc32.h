#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// CRC-32 (the zlib polynomial), used to tell a damaged tag or side file from a
// good one before a single value is decoded.
std::uint32_t crc32(std::string_view bytes, std::uint32_t seed = 0);

}  // namespace engine
