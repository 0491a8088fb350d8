#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

// What one transfer may cost. A server we do not control could otherwise hold
// a request open for ever, drip a byte a second or hand over gigabytes (an
// endless chunked reply, a small gzip body that inflates to a huge one), so
// every transfer has all of these, and none of them can be switched off.
struct TransferLimits {
    // Of the body as it arrives after decoding (what is kept in memory or
    // written to the file), so a compressed reply cannot swell past it.
    static constexpr std::uint64_t REPLY_BYTES = 8ull << 20;      // text and pictures in memory
    static constexpr std::uint64_t DOWNLOAD_BYTES = 256ull << 20;  // archives written to a file

    std::uint64_t maxBytes = REPLY_BYTES;
    std::chrono::milliseconds timeout{120000};        // the whole transfer
    std::chrono::milliseconds connectTimeout{15000};  // name look-up and connection
    // Slower than this many bytes a second for lowSpeedTime ends the transfer.
    long lowSpeedBytesPerSecond = 64;
    std::chrono::seconds lowSpeedTime{20};
};

}  // namespace engine
