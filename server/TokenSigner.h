#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/formats/Base64Url.h"

namespace zarnikel::server {

// Ed25519-signed ID tokens: "<payload>.<signature>", both base64url, the
// payload {"uid":..., "exp": milliseconds since the epoch}. The signing key
// lives in a key file that every server of a deployment shares; there is
// no built-in key.
class TokenSigner {
public:
    // Reads the key file (hex of libsodium's 64-byte secret key); throws when missing or broken.
    static TokenSigner fromKeyFile(const std::filesystem::path& file);
    // Writes a fresh key file readable by its owner alone; throws when it exists.
    static void writeNewKeyFile(const std::filesystem::path& file);

    std::string sign(const std::string& uid, std::chrono::milliseconds lifetime) const;

    enum class Check { Valid, Invalid, Expired };
    struct Verified {
        Check check = Check::Invalid;
        std::string uid;
    };
    Verified verify(const std::string& token) const;

private:
    std::string secret_;  // 64 bytes
    std::string publicKey_;  // 32 bytes
};

using engine::base64UrlDecode;
using engine::base64UrlEncode;

}  // namespace zarnikel::server
