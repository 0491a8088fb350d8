#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648, alphabet "+/", "=" padding, no line breaks).
// The decoder is strict: a length that is not a multiple of four, a
// character outside the alphabet, padding anywhere but at the end, or
// padding bits that are not zero give nothing.
struct Base64 {
    static std::string encode(std::string_view bytes);
    static std::optional<std::string> decode(std::string_view text);
};

}  // namespace engine
