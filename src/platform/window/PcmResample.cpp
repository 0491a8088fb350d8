/*
 * Resamples interleaved 16-bit audio by stepping through the source at `pitch` frames per output
 * frame and blending neighbours linearly. Unusable input gives an empty result.
 */
#include "platform/window/PcmResample.h"

#include <cmath>

namespace engine {

std::vector<std::int16_t> resamplePcm16(const std::int16_t* samples, std::size_t frames, int channels, double pitch,
                                        std::size_t startFrame) {
    std::vector<std::int16_t> out;
    if (!samples || channels <= 0 || !(pitch > 0) || !std::isfinite(pitch) || startFrame >= frames) return out;
    const std::size_t left = frames - startFrame;
    // Keeps the last step within the source: 5 frames left at pitch 2 give 3, read at 0, 2 and 4.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(left - 1) / pitch)) + 1;
    const auto width = static_cast<std::size_t>(channels);
    out.resize(outFrames * width);
    for (std::size_t f = 0; f < outFrames; ++f) {
        const double at = static_cast<double>(f) * pitch;
        const auto i = static_cast<std::size_t>(at);
        const double t = at - static_cast<double>(i);
        const std::int16_t* a = samples + (startFrame + i) * width;
        // The last frame has no successor and blends with itself.
        const std::int16_t* b = i + 1 < left ? a + width : a;
        for (std::size_t c = 0; c < width; ++c)
            out[f * width + c] = static_cast<std::int16_t>(std::lround(a[c] + (b[c] - a[c]) * t));
    }
    return out;
}

}  // namespace engine
