/*
 * Reads typed values out of one spreadsheet row, whose cells are all text. Each getter looks its
 * column up with row.find, takes null as an absent column, and turns unusable text into a default
 * value instead of an error. The number getters require the whole trimmed text to parse, so a
 * partial number counts as none.
 */
#include "data/SheetDataAsset.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

int toInt(std::string_view text) {
    text = trim(text);
    // std::from_chars accepts a leading minus but not a plus, so "+5" has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop == end test turns "12abc" and "3.5" into 0; a number too large for int fails with
    // an error and gives 0 too.
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

int SheetDataAsset::getIntValue(const std::string& column, const engine::JsonRow& row) {
    const std::string* text = row.find(column);
    return text ? toInt(*text) : 0;
}

bool SheetDataAsset::getBoolValue(const std::string& column, const engine::JsonRow& row) {
    const std::string* text = row.find(column);
    // The length test keeps std::equal within the four letters of "true". Nothing is trimmed here,
    // so "true " is false.
    if (!text || text->size() != 4) return false;
    return std::equal(text->begin(), text->end(), "true",
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string SheetDataAsset::getStringValue(const std::string& column, const engine::JsonRow& row) {
    if (const std::string* text = row.find(column)) return *text;
    return (column == "Name" ? "Clé inconnu : " : "Pas de trad : ") + column;
}

float SheetDataAsset::getFloatValue(const std::string& column, const engine::JsonRow& row) {
    const std::string* text = row.find(column);
    if (!text) return 0;
    std::string_view value = trim(*text);
    if (!value.empty() && value.front() == '+') value.remove_prefix(1);
    float number = 0;
    const char* end = value.data() + value.size();
    auto [stop, error] = std::from_chars(value.data(), end, number);
    return error == std::errc() && stop == end ? number : 0;
}

std::vector<int> SheetDataAsset::getArrayOfIntValue(const std::string& column, const engine::JsonRow& row,
                                                    char separator) {
    std::vector<int> values;
    const std::string* text = row.find(column);
    if (!text) return values;
    std::string_view rest = *text;
    while (true) {
        const auto cut = rest.find(separator);
        // Without a further separator cut is npos and substr takes the rest. With ',' the text
        // "1,,3" gives 1, 0, 3, and an empty text gives a single 0.
        values.push_back(toInt(rest.substr(0, cut)));
        if (cut == std::string_view::npos) return values;
        rest.remove_prefix(cut + 1);
    }
}
