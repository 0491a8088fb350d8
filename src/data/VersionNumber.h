#pragma once

#include <optional>
#include <string_view>

// Dotted version numbers ("1.9", "1.10", "2.3.1") compared part by part as
// whole numbers, so 1.10 comes after 1.9. Missing parts count as 0 (1.2 is
// 1.2.0). None when a text is not such a number.
struct VersionNumber {
    static std::optional<int> compare(std::string_view a, std::string_view b);
    static bool isValid(std::string_view text);
};
