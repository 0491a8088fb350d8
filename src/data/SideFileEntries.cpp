/*
 * Splits and joins entry lists and takes single entries apart at the colon. Joining the result of
 * split with the same separator restores the text, while splitting a joined list restores the
 * entries only if none holds the separator.
 */
#include "data/SideFileEntries.h"

namespace side_file_entries {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            // The text after the last separator is kept even when empty: "a,b," gives "a", "b" and
            // "".
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string join(const std::vector<std::string>& entries, char separator) {
    std::string text;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += separator;
        text += entries[i];
    }
    return text;
}

std::string codeOf(const std::string& entry) { return entry.substr(0, entry.find(':')); }

std::optional<std::string> aliasOf(const std::string& entry) {
    const std::size_t colon = entry.find(':');
    // "a:b:c" has no alias although codeOf still returns "a"; "a:" has an empty alias, which is
    // not the same as none.
    if (colon == std::string::npos || entry.find(':', colon + 1) != std::string::npos) return std::nullopt;
    return entry.substr(colon + 1);
}

bool holdsAny(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

}  // namespace side_file_entries
