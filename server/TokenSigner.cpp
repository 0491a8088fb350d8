/*
 * Creates, loads and uses the Ed25519 key that signs ID tokens. writeNewKeyFile makes the file
 * once, fromKeyFile turns it into a signer, and sign and verify then work from the two keys in
 * memory without changing them. Both sides of a token use the exact bytes of the JSON payload, so
 * nothing is serialised again for verification.
 */
#include "TokenSigner.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/formats/Json.h"

namespace zarnikel::server {

namespace {

// sodium_init returns 1 when the library is already running, so only a negative result is a
// failure and repeated calls are fine.
void initialiseSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

TokenSigner TokenSigner::fromKeyFile(const std::filesystem::path& file) {
    initialiseSodium();
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the key file " + file.string() + " (make one with: zarnikel-server keygen)");
    std::string hex;
    in >> hex;
    TokenSigner signer;
    signer.secret_.resize(crypto_sign_SECRETKEYBYTES);
    std::size_t length = 0;
    // Decoding also succeeds on input that is too short, hence the separate length test: 64 hex
    // digits would give only 32 bytes and are refused.
    if (sodium_hex2bin(reinterpret_cast<unsigned char*>(signer.secret_.data()), signer.secret_.size(), hex.data(), hex.size(), nullptr,
                       &length, nullptr) != 0 ||
        length != crypto_sign_SECRETKEYBYTES)
        throw std::runtime_error("the key file " + file.string() + " does not hold a signing key");
    // The public key is derived from the secret one, so the file has to hold only a single value.
    signer.publicKey_.resize(crypto_sign_PUBLICKEYBYTES);
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char*>(signer.publicKey_.data()),
                                 reinterpret_cast<const unsigned char*>(signer.secret_.data()));
    return signer;
}

void TokenSigner::writeNewKeyFile(const std::filesystem::path& file) {
    initialiseSodium();
    if (std::filesystem::exists(file)) throw std::runtime_error("the key file " + file.string() + " exists already");
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    char hex[crypto_sign_SECRETKEYBYTES * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, sk, sizeof sk);
    sodium_memzero(sk, sizeof sk);
    // The mask gives the file owner-only rights from the moment it is created. It applies to the
    // whole process, so the old mask returns right after the open.
    const mode_t old = ::umask(077);
    std::ofstream out(file);
    ::umask(old);
    out << hex << "\n";
    sodium_memzero(hex, sizeof hex);
    if (!out) throw std::runtime_error("cannot write the key file " + file.string());
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

std::string TokenSigner::sign(const std::string& uid, std::chrono::milliseconds lifetime) const {
    engine::Json payload = engine::Json::object();
    payload.set("uid", uid);
    payload.set("exp", nowMs() + lifetime.count());
    const std::string body = payload.dump();
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(body.data()), body.size(),
                         reinterpret_cast<const unsigned char*>(secret_.data()));
    return base64UrlEncode(body) + "." + base64UrlEncode(std::string(reinterpret_cast<char*>(signature), sizeof signature));
}

TokenSigner::Verified TokenSigner::verify(const std::string& token) const {
    Verified out;
    const auto dot = token.find('.');
    if (dot == std::string::npos || token.size() > 2048) return out;
    const auto body = base64UrlDecode(token.substr(0, dot));
    const auto signature = base64UrlDecode(token.substr(dot + 1));
    // The verify call reads exactly crypto_sign_BYTES from the signature, so a shorter one must be
    // turned away first.
    if (!body || !signature || signature->size() != crypto_sign_BYTES) return out;
    if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature->data()),
                                    reinterpret_cast<const unsigned char*>(body->data()), body->size(),
                                    reinterpret_cast<const unsigned char*>(publicKey_.data())) != 0)
        return out;
    const auto payload = engine::Json::parse(*body);
    if (!payload.ok()) return out;
    out.uid = payload.value.getString("uid");
    if (out.uid.empty()) return out;
    // The uid is kept for an expired token too, so callers must look at check and not just at uid.
    // A token whose exp equals the current millisecond still counts as valid.
    out.check = payload.value.getInt64("exp") < nowMs() ? Check::Expired : Check::Valid;
    return out;
}

}  // namespace zarnikel::server
