#pragma once

#include <filesystem>
#include <string>

namespace engine {

inline constexpr const char* kDeviceIdFileName = "device_id.txt";

// The id this installation keeps in `folder`: 32 lower-case hexadecimal digits
// made once at random and stored in "device_id.txt". A missing or damaged file
// gets a new id; when it cannot be stored, the id holds for this run only (logged).
std::string loadOrCreateDeviceId(const std::filesystem::path& folder);

}  // namespace engine
