/*
 * Converts square levels of digits 0 to 3 to dotted base-36 codes and back. Encoding packs each
 * row into a number, two bits per cell, and writes that number as a word. Decoding counts the
 * words first, because that count is also the width of every row and so restores the leading zero
 * cells that a word drops. levelCodeOf runs both directions and hands out a code only when the
 * decoder rebuilds the same level.
 */
#include "madness/SeedBuilder.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Log.h"

const std::string SeedBuilder::baseChars = "0123456789abcdefghijklmnopqrstuvwxyz";

namespace {

// The words are views into the code, so they must not outlive it. Empty words are kept: "a..b"
// gives three words, and an empty code gives one.
std::vector<std::string_view> splitWords(std::string_view code) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = code.find('.', start);
        words.push_back(code.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return words;
}

void refuse(std::string_view code, const std::string& why) {
    engine::Log::error("level code \"" + std::string(code) + "\" refused: " + why);
}

}  // namespace

int SeedBuilder::findIndex(char character) {
    const std::size_t at = baseChars.find(character);
    return at == std::string::npos ? 0 : static_cast<int>(at);
}

std::string SeedBuilder::DoubleToString(double value) {
    if (value < 0) return "";
    value = std::floor(value);
    if (value == 0) return "0";
    std::string word;
    // The lowest digit comes out first, so each one goes in at the front: 100 leaves 28 ("s"),
    // then 2, which reads "2s".
    while (value > 0) {
        const int digit = static_cast<int>(std::fmod(value, 36.0));
        word.insert(word.begin(), baseChars[static_cast<std::size_t>(digit)]);
        value = std::floor(value / 36.0);
    }
    return word;
}

double SeedBuilder::StringToDouble(std::string_view word) {
    double value = 0;
    double power = 1;  // 36^k is exact in a double for every word a row gives
    for (std::size_t k = 0; k < word.size(); ++k) {
        value += power * findIndex(word[word.size() - 1 - k]);
        power *= 36.0;
    }
    return value;
}

std::string SeedBuilder::TurnLevelIntoSeed(std::string_view row) {
    // Fifteen cells take 30 bits, so the sum below stays within 4^15 - 1 = 1073741823; a longer
    // row could overflow it.
    if (static_cast<int>(row.size()) > MAX_ROW_CELLS) return "";
    std::int32_t sum = 0;
    const int n = static_cast<int>(row.size());
    for (int i = n - 1; i >= 0; --i) {
        const char ch = row[static_cast<std::size_t>(i)];
        if (ch < '0' || ch > '3') return "";
        // The last cell has weight 1 and each step left multiplies it by 4: "0123" gives 16 + 8 +
        // 3 = 27, the word "r".
        sum += (ch - '0') * (std::int32_t{1} << (2 * (n - 1 - i)));
    }
    return DoubleToString(sum);
}

std::optional<std::string> SeedBuilder::TurnSeedIntoLevel(std::string_view code) {
    const std::vector<std::string_view> words = splitWords(code);
    const int N = static_cast<int>(words.size());
    if (N > MAX_ROW_CELLS) {
        refuse(code, std::to_string(N) + " rows, more than a code can hold");
        return std::nullopt;
    }
    const std::uint64_t rowLimit = std::uint64_t{1} << (2 * N);  // 4^N
    std::string level;
    level.reserve(static_cast<std::size_t>(N) * N);
    for (std::string_view word : words) {
        std::uint64_t value = 0;
        for (char ch : word) {
            if (baseChars.find(ch) == std::string::npos) {
                refuse(code, std::string("'") + ch + "' is not a code character");
                return std::nullopt;
            }
            value = value * 36 + static_cast<std::uint64_t>(findIndex(ch));
            // Tested after every character, so a long word is refused before the 64-bit value can
            // overflow. With 4 words the limit is 256: "73" (255) passes and "74" (256) does not.
            if (value >= rowLimit) {
                std::string why(word);
                why += " is too large for a row of " + std::to_string(N) + " cells";
                refuse(code, why);
                return std::nullopt;
            }
        }
        std::string row(static_cast<std::size_t>(N), '0');
        // Base-4 digits are taken from the right, and cells the value does not reach stay '0': 27
        // over 4 cells gives back "0123".
        for (int i = N - 1; i >= 0; --i) {
            row[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 4);
            value /= 4;
        }
        level += row;
    }
    return level;
}

std::string SeedBuilder::levelCodeOf(std::string_view levelString, int columns) {
    if (columns <= 0 || levelString.size() != static_cast<std::size_t>(columns) * columns) return "";
    std::string code;
    for (int r = 0; r < columns; ++r) {
        const std::string word = TurnLevelIntoSeed(levelString.substr(static_cast<std::size_t>(r) * columns, columns));
        if (word.empty()) return "";
        if (r > 0) code += '.';
        code += word;
    }
    // The round trip is the final check: a code that would replay as anything but this level is
    // dropped.
    const auto replayed = TurnSeedIntoLevel(code);
    return replayed && *replayed == levelString ? code : "";
}
