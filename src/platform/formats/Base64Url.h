#pragma once

#include <optional>
#include <string>

namespace engine {

// Base64url without padding, as tokens and PKCE codes carry it.
std::string base64UrlEncode(const std::string& bytes);
// None for a text that is not base64url.
std::optional<std::string> base64UrlDecode(const std::string& text);

}  // namespace engine
