#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Interleaved 16-bit sound as the mixer holds it, played `pitch` times
// faster from frame `startFrame`: a pitch of 2 is an octave up and half as
// long. Linear interpolation is plenty for the game's short effects.
// An empty result when nothing is left to play (start past the end, no
// channels, pitch not above 0).
std::vector<std::int16_t> resamplePcm16(const std::int16_t* samples, std::size_t frames, int channels, double pitch,
                                        std::size_t startFrame);

}  // namespace engine
