#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/texture/Texture2D.h"

namespace engine {

// Outcome of reading a PNG: a texture, or the reason there is none.
struct PngDecodeResult {
    std::optional<Texture2D> texture;
    std::string error;
    explicit operator bool() const { return texture.has_value(); }
};

// Pictures larger than this are refused before any pixel memory is taken, so a
// hostile or damaged header cannot ask for gigabytes (the game's largest
// picture is a 1080 x 1920 screenshot; 4096 x 4096 RGBA is 64 MB).
inline constexpr int kMaxPngSide = 8192;
inline constexpr std::uint64_t kMaxPngPixels = 4096ull * 4096;
// Deflate packs at most about 1032 bytes into one: a header whose pixels could
// not come out of the compressed data the file holds is refused before decoding.
inline constexpr std::uint64_t kMaxDeflateRatio = 1032;

// RGBA8 PNG bytes of the texture; empty when it cannot be encoded (an empty texture).
std::vector<std::uint8_t> encodeToPNG(const Texture2D& texture, std::string* error = nullptr);
// Encodes and writes the file (replacing it); false with the reason on failure.
bool writePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error = nullptr);

// Any PNG (palette, grey, 16-bit, with or without alpha) into an RGBA8 texture.
// Damaged or truncated data gives an error, never a crash: every chunk must fit
// in the bytes left before anything is decoded, and the picture's size is
// checked against the limits above and the compressed data present.
PngDecodeResult decodePng(std::span<const std::uint8_t> bytes);
PngDecodeResult readPngFile(const std::filesystem::path& path);

}  // namespace engine
