/*
 * Turns a message into Base64 cipher text and back, using OpenSSL's EVP interface. Encrypting runs
 * the cipher and then encodes the bytes; decrypting decodes first and then runs the same helper in
 * the other direction. A failure at either stage comes back as an empty optional, so the caller
 * cannot tell which stage refused the input.
 */
#include "platform/developer/TextCipher.h"

#include "platform/formats/Base64.h"

#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <memory>
#include <vector>

namespace engine {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::array<unsigned char, 16>> md5Key(std::string_view key) {
    std::array<unsigned char, 16> digest{};
    unsigned int length = 0;
    // An MD5 digest is 16 bytes, exactly the two 8-byte keys that two-key Triple DES reads through
    // the bare pointer, which carries no length.
    if (EVP_Digest(key.data(), key.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size())
        return std::nullopt;
    return digest;
}

// One pass of the cipher; the context is freed (and its key schedule wiped) on
// every way out.
std::optional<std::string> run(std::string_view input, std::string_view key, bool encrypting) {
    const auto digest = md5Key(key);
    if (!digest) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    if (EVP_CipherInit_ex(context.get(), EVP_des_ede_ecb(), nullptr, digest->data(), nullptr, encrypting ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 8 bytes when encrypting, so a 16-byte message needs 24; the 16 spare bytes
    // cover that.
    std::vector<unsigned char> output(input.size() + 16);
    int written = 0, last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Final continues where Update stopped. Encrypting, it writes the padded last block;
    // decrypting, it checks and strips the padding, which is where a wrong key normally shows.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(output.data()), static_cast<std::size_t>(written + last));
}

}  // namespace

std::string TextCipher::toBase64(std::string_view bytes) { return Base64::encode(bytes); }

std::optional<std::string> TextCipher::fromBase64(std::string_view text) { return Base64::decode(text); }

std::optional<std::string> TextCipher::encrypt(std::string_view message, std::string_view key) {
    const auto cipherText = run(message, key, true);
    if (!cipherText) return std::nullopt;
    return toBase64(*cipherText);
}

std::optional<std::string> TextCipher::decrypt(std::string_view base64, std::string_view key) {
    const auto bytes = fromBase64(base64);
    if (!bytes) return std::nullopt;
    return run(*bytes, key, false);
}

}  // namespace engine
