/*
 * Walks the chunks of a WAV file held in memory up to the sound data, collecting the figures from
 * which frame count and length are computed. The format chunk has to come before the data chunk,
 * and other chunks are skipped. Samples are not decoded; only their byte count is kept.
 */
#include "platform/audio/WavHeader.h"

#include <cstring>

namespace engine {

namespace {
// Built byte by byte, lowest first, so the result does not depend on the host's byte order or on
// the pointer's alignment.
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
}  // namespace

// For example, 176400 data bytes in blocks of 4 make 44100 frames; a partial last block is not
// counted.
std::uint64_t WavInfo::frames() const { return blockAlign > 0 ? dataBytes / static_cast<std::uint64_t>(blockAlign) : 0; }

double WavInfo::lengthSeconds() const {
    // Compressed formats have no fixed block per frame; their byte rate still gives the length.
    if ((formatTag == 1 || formatTag == 3 || formatTag == 0xFFFE) && blockAlign > 0 && sampleRate > 0)
        return static_cast<double>(frames()) / sampleRate;
    return byteRate > 0 ? static_cast<double>(dataBytes) / byteRate : 0.0;
}

std::optional<WavInfo> readWavInfo(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint64_t declared = u32(chunk + 4);
        const std::uint64_t available = bytes.size() - (at + 8);
        // A size declared beyond the end of the buffer is cut to what is there, so a truncated
        // file reports the length it really holds.
        const std::uint64_t size = declared < available ? declared : available;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) break;
            const std::uint8_t* f = chunk + 8;
            info.formatTag = u16(f);
            info.channels = u16(f + 2);
            // Dropping the top bit keeps the value from turning negative as an int.
            info.sampleRate = static_cast<int>(u32(f + 4) & 0x7FFFFFFF);
            info.byteRate = u32(f + 8);
            info.blockAlign = u16(f + 12);
            info.bitsPerSample = u16(f + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) break;
            info.dataBytes = size;
            if (info.channels <= 0 || info.sampleRate <= 0) {
                error = "WAV format chunk has no channels or no sample rate";
                return std::nullopt;
            }
            return info;
        }
        // An odd size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    error = haveFormat ? "WAV file has no sound data" : "WAV file has no format chunk";
    return std::nullopt;
}

}  // namespace engine
