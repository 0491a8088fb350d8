/*
 * Turns slash-joined text into checked segments and back into text, raw or percent-encoded. The
 * check happens in parse() alone: text() and urlEncoded() join whatever the segments hold, so code
 * that fills them directly must run isValidSegment() itself.
 */
#include "platform/cloud/CloudPath.h"

#include <cstdio>

namespace engine {

bool CloudPath::isValidSegment(std::string_view segment) {
    if (segment.empty()) return false;
    // Bytes from 0x80 up pass, so UTF-8 names are accepted without being decoded.
    for (unsigned char c : segment) {
        if (c < 0x20 || c == 0x7F) return false;
        switch (c) {
            case '.': case '#': case '$': case '[': case ']': case '/': return false;
            default: break;
        }
    }
    return true;
}

std::optional<CloudPath> CloudPath::parse(std::string_view text, std::string* error) {
    CloudPath path;
    if (text.empty()) return path;
    std::size_t start = 0;
    // Each slash starts another segment, even at the end of the text: "a/", "/a" and "a//b" all
    // yield an empty one and are refused.
    while (true) {
        const std::size_t slash = text.find('/', start);
        const std::string_view segment = text.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (!isValidSegment(segment)) {
            if (error) {
                *error = std::string(kInvalidPathError) + ": \"" + percentEncode(text) + "\" has " +
                         (segment.empty() ? "an empty segment" : "a forbidden character in a segment");
            }
            return std::nullopt;
        }
        path.segments.emplace_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return path;
}

std::string CloudPath::text() const {
    std::string out;
    for (const auto& segment : segments) {
        if (!out.empty()) out += '/';
        out += segment;
    }
    return out;
}

std::string CloudPath::urlEncoded() const {
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i) out += '/';
        out += percentEncode(segments[i]);
    }
    return out;
}

std::string percentEncode(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminator. The loop reads
            // unsigned bytes, so 0xC3 prints as %C3 and not as a sign-extended number.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
    }
    return out;
}

}  // namespace engine
