#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What the RIFF/WAVE header says about the sound it holds.
struct WavInfo {
    int formatTag = 0;  // 1 = PCM, 3 = float, 0xFFFE = extensible
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;
    std::uint32_t byteRate = 0;
    std::uint64_t dataBytes = 0;  // as present in the file, even when the header promises more
    double lengthSeconds() const;
    std::uint64_t frames() const;
};

// Reads the header chunks; the reason in `error` when it is not a usable WAV.
std::optional<WavInfo> readWavInfo(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine
