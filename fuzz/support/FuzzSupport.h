#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace fuzz {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Several files in one input: the pieces between PART_MARK lines, at most `most`.
inline constexpr std::string_view PART_MARK = "\n--8<--\n";
std::vector<std::string> parts(std::string_view input, std::size_t most);

// Keeps the log of one input off the console (and drops it afterwards): the
// parsers report every bad input, which is the point of the exercise.
struct QuietLog {
    engine::LogCapture capture;
};

}  // namespace fuzz
