/*
 * Converts bytes to and from unpadded base64url with libsodium, making sure the library is started
 * before each conversion.
 */
#include "platform/formats/Base64Url.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace engine {

namespace {

void initialiseSodium() {
    // A repeated call gives 1, not an error, so only a negative result counts as failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

}  // namespace

std::string base64UrlEncode(const std::string& bytes) {
    initialiseSodium();
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_URLSAFE_NO_PADDING), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    // The buffer length includes the closing zero byte, which is cut off here: 3 bytes need a
    // buffer of 5 and give 4 characters.
    out.resize(std::strlen(out.c_str()));
    return out;
}

std::optional<std::string> base64UrlDecode(const std::string& text) {
    initialiseSodium();
    std::string out(text.size(), '\0');
    std::size_t length = 0;
    // With no end pointer passed, libsodium fails unless it consumed the whole text, so trailing
    // characters are refused too.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(), nullptr, &length,
                          nullptr, sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return std::nullopt;
    out.resize(length);
    return out;
}

}  // namespace engine
