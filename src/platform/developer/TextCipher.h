#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The support team's old string cipher, for developer builds only: the key is
// the MD5 digest of the key text, used as a two-key Triple DES key in ECB mode
// with PKCS #7 padding; the cipher text travels as standard Base64. It is weak
// by today's measure and exists only to read what old tools wrote; no key is
// kept anywhere, the caller supplies it.
struct TextCipher {
    static std::optional<std::string> encrypt(std::string_view message, std::string_view key);
    // Nothing for bad Base64, a wrong key or broken padding.
    static std::optional<std::string> decrypt(std::string_view base64, std::string_view key);

    static std::string toBase64(std::string_view bytes);
    static std::optional<std::string> fromBase64(std::string_view text);
};

}  // namespace engine
