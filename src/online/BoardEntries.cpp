/*
 * Writes leaderboard entries as JSON and reads the parts of such entries back. The rank goes out
 * as text and counts as a rank only when it comes back as a number. The four item ids travel as
 * one semicolon-separated text, which myCatText joins and parseMyCat splits. Input that does not
 * parse gives an empty optional or zeros, not an exception.
 */
#include "online/BoardEntries.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "platform/formats/Json.h"

std::string BrimselBoardEntry::toJson() const {
    engine::Json record = engine::Json::object();
    record.set("score", score);
    record.set("rank", rank);
    record.set("myCat", myCat);
    record.set("username", username);
    return record.dump();
}

namespace BoardEntries {

std::optional<double> parseRank(const engine::Json& value) {
    if (!value.isNumber()) return std::nullopt;
    const double rank = value.asDouble(std::nan(""));
    if (!std::isfinite(rank)) return std::nullopt;
    return rank;
}

// Below 1e15 a double still holds every whole number exactly, so the rank converts to a 64-bit
// integer without loss: 12 passes, while 0, 12.5 and 1e15 do not.
bool isRowRank(double rank) { return std::isfinite(rank) && rank >= 1 && rank == std::floor(rank) && rank < 1e15; }

namespace {

std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a"; a number too large for an int comes back as an error.
    if (error != std::errc() || at != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::array<int, 4> parseMyCat(const std::string& myCat) {
    std::array<int, 4> ids{};
    std::vector<std::string> parts(1);
    for (char c : myCat) {
        if (c == ';')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    if (parts.size() < 3) return ids;
    // Three parts are enough and leave the glasses at 0; with five or more, only the first three
    // are read. "5;2;7" gives 5, 2, 7, 0 and "5;x;7;1" gives 5, 0, 0, 0.
    const std::size_t count = parts.size() == 4 ? 4 : 3;
    for (std::size_t i = 0; i < count; ++i) {
        const auto id = wholeNumber(parts[i]);
        if (!id) break;
        ids[i] = *id;
    }
    return ids;
}

std::string myCatText(int hat, int cat, int collar, int glasses) {
    return std::to_string(hat) + ";" + std::to_string(cat) + ";" + std::to_string(collar) + ";" + std::to_string(glasses);
}

}  // namespace BoardEntries
