/*
 * Wraps libsodium for password hashes, random identifiers and token digests. Its public functions
 * start the library before using it, so callers need no set-up call. Failures to start or to hash
 * throw, while a password that does not match gives false.
 */
#include "platform/cloud/PasswordHash.h"

#include <sodium.h>

#include <stdexcept>
#include <vector>

namespace engine {

namespace {

void initialiseSodium() {
    // The static is initialised once, even with several threads arriving together. sodium_init
    // gives 1 if the library was already started, which counts as ready.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium cannot start");
}

std::string hex(const unsigned char* data, std::size_t size) {
    // sodium_bin2hex also writes a terminating zero: 3 bytes need 7 characters, and pop_back
    // leaves 6.
    std::string out(size * 2 + 1, '\0');
    sodium_bin2hex(out.data(), out.size(), data, size);
    out.pop_back();
    return out;
}

}  // namespace

// The salt is random, so the same password gives a different text each time; compare with matches,
// not by equality.
std::string PasswordHash::make(const std::string& password) {
    initialiseSodium();
    char encoded[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(encoded, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                              crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("cannot hash a password (out of memory)");
    return encoded;
}

bool PasswordHash::matches(const std::string& hash, const std::string& password) {
    initialiseSodium();
    // The encoded form with its terminator fits in STRBYTES, so a longer text cannot be a hash.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string PasswordHash::randomHex(std::size_t bytes) {
    initialiseSodium();
    std::vector<unsigned char> buffer(bytes);
    randombytes_buf(buffer.data(), buffer.size());
    return hex(buffer.data(), buffer.size());
}

// Unsalted, so equal tokens give equal digests and a stored one can be found by equality.
std::string PasswordHash::tokenDigest(const std::string& token) {
    initialiseSodium();
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return hex(digest, sizeof digest);
}

}  // namespace engine
