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
// hostile or damaged header cannot ask for gigabytes.
inline constexpr int kMaxPngSide = 16384;
inline constexpr std::uint64_t kMaxPngPixels = 64ull * 1024 * 1024;

// RGBA8 PNG bytes of the texture; empty when it cannot be encoded (an empty texture).
std::vector<std::uint8_t> encodeToPNG(const Texture2D& texture, std::string* error = nullptr);
// Encodes and writes the file (replacing it); false with the reason on failure.
bool writePngFile(const Texture2D& texture, const std::filesystem::path& path, std::string* error = nullptr);

// Any PNG (palette, grey, 16-bit, with or without alpha) into an RGBA8 texture.
// Damaged or truncated data gives an error, never a crash.
PngDecodeResult decodePng(std::span<const std::uint8_t> bytes);
PngDecodeResult readPngFile(const std::filesystem::path& path);

}  // namespace engine
