#pragma once

#include <string>

namespace engine {

// Argon2id password hashes (libsodium's interactive limits), in the encoded
// form that carries its own salt and parameters. The password itself is never
// kept: the caller's copy is wiped by the caller.
struct PasswordHash {
    static std::string make(const std::string& password);  // throws when out of memory
    static bool matches(const std::string& hash, const std::string& password);
    // Random bytes as lowercase hex (refresh tokens, reset links, user ids).
    static std::string randomHex(std::size_t bytes);
    // SHA-256 of a token as hex: tokens are stored only in this form.
    static std::string tokenDigest(const std::string& token);
};

}  // namespace engine
