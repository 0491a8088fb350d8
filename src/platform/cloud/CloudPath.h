#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A database path: segments joined by "/". A segment is never empty and never
// holds ". # $ [ ] /" or a control character: such a path would name another
// node than the caller meant (a season of "" would write one level too high),
// so every back end refuses it before anything is sent or stored.
struct CloudPath {
    std::vector<std::string> segments;

    // None when the text is refused; `error` then says why. The empty text is
    // the root (no segments).
    static std::optional<CloudPath> parse(std::string_view text, std::string* error = nullptr);
    static bool isValidSegment(std::string_view segment);

    std::string text() const;  // segments joined by "/"
    // Each segment percent-encoded (RFC 3986 unreserved characters kept), joined by "/".
    std::string urlEncoded() const;
    bool isRoot() const { return segments.empty(); }
};

// The name the errors of a refused path carry.
inline constexpr const char* kInvalidPathError = "InvalidPath";

std::string percentEncode(std::string_view text);

}  // namespace engine
