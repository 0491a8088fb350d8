/*
 * Parses dotted numbers into lists of whole numbers and compares the lists from the left. isValid
 * and compare share partsOf, so compare gives a result exactly when both texts pass isValid.
 */
#include "data/VersionNumber.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

std::optional<std::vector<long long>> partsOf(std::string_view text) {
    std::vector<long long> parts;
    if (text.empty()) return std::nullopt;
    while (true) {
        const auto dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        long long value = 0;
        const char* end = part.data() + part.size();
        auto [stop, error] = std::from_chars(part.data(), end, value);
        // One bad part rejects the whole text: "1..2" and "1." have an empty part, "1.2b" has
        // leftover letters, and a part too large for long long reports an error.
        if (part.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos) return parts;
        text.remove_prefix(dot + 1);
    }
}

}  // namespace

std::optional<int> VersionNumber::compare(std::string_view a, std::string_view b) {
    auto left = partsOf(a), right = partsOf(b);
    if (!left || !right) return std::nullopt;
    // Padding makes the lists equally long: "1.2" against "1.2.1" compares 1, 2, 0 with 1, 2, 1
    // and gives -1.
    const std::size_t length = std::max(left->size(), right->size());
    left->resize(length, 0);
    right->resize(length, 0);
    for (std::size_t i = 0; i < length; ++i)
        if ((*left)[i] != (*right)[i]) return (*left)[i] < (*right)[i] ? -1 : 1;
    return 0;
}

bool VersionNumber::isValid(std::string_view text) { return partsOf(text).has_value(); }
