#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/Json.h"

namespace engine {

// What one write or query may carry. Beyond these a request is refused
// whole, before anything is stored.
struct CloudLimits {
    static constexpr std::size_t maxBodyBytes = 1 << 20;   // a save is a few kilobytes
    static constexpr std::size_t maxDepth = 32;            // below the written node
    static constexpr std::size_t maxNodes = 20000;         // members and values of one write
    static constexpr std::size_t maxLimitToFirst = 1000;   // entries of one query
};

// The error names every back end reports.
inline constexpr const char* kTooLargeError = "TooLarge";  // the body: 413 from the server
inline constexpr const char* kTooDeepError = "TooDeep";
inline constexpr const char* kTooWideError = "TooWide";
inline constexpr const char* kMalformedError = "Malformed";
inline constexpr const char* kBadQueryError = "BadQuery";
inline constexpr const char* kPermissionDenied = "PermissionDenied";

// Parses a value to write. Depth is checked on the text first, so a deeply
// nested body never reaches the recursive parser. On failure, `error` holds
// the error name and the reason ("Malformed: ..." with the parser's message).
std::optional<Json> parseCloudValue(std::string_view text, std::string& error);
// A value built in memory, checked the same way.
bool checkCloudValue(const Json& value, std::string& error);

}  // namespace engine
