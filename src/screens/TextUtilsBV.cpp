/*
 * Builds display text, measures it and makes weighted draws, keeping no state between calls. The
 * timer functions split seconds by truncating integer division, and the placeholder and wrapping
 * functions build a new string and leave their input alone. The short getRandomIndex makes its own
 * generator and hands over to the long one, which does the checks and the draw. The file-local
 * helpers look up unit labels and measure words for the wrapping.
 */
#include "screens/TextUtilsBV.h"

#include <cstdint>
#include <limits>

#include "platform/core/Log.h"

namespace {

std::string label(const TextUtilsBV::LabelLookup& labels, const std::string& key) {
    return labels ? labels(key) : key;
}

// Characters, not bytes: the texts are UTF-8.
int characterCount(const std::string& text) {
    int n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" adds 1.
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

std::string TextUtilsBV::getStringTimer(int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    // Up to 599 seconds the minutes have one digit: 599 gives "09:59", 600 gives "10:00".
    std::string text = seconds <= 599 ? "0" : "";
    text += std::to_string(minutes) + ":";
    if (rest <= 9) text += "0";
    text += std::to_string(rest);
    return text;
}

std::string TextUtilsBV::getStringTimerWithHoursAndDays(int seconds, const LabelLookup& labels) {
    const int days = seconds / 86400;
    // Whole hours minus those already in the days: 90061 s is 25 h, less 24, so the parts come out
    // as 1 day, 1 hour, 1 minute and 1 second. A time of 0 gives an empty text.
    const int hours = seconds / 3600 - days * 24;
    const int minutes = seconds / 60 - (seconds / 3600) * 60;
    const int rest = seconds % 60;
    std::string text;
    if (seconds > 86399 || seconds < -86399) text += std::to_string(days) + label(labels, "day_label");
    if (hours != 0) text += std::to_string(hours) + label(labels, "hour_label");
    if (minutes != 0) text += std::to_string(minutes) + label(labels, "minute_label");
    if (rest != 0) text += std::to_string(rest) + label(labels, "second_label");
    return text;
}

std::string TextUtilsBV::getStringWithParams(const std::string& text, const std::vector<std::string>& values) {
    std::string result = text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        std::string replaced;
        std::size_t from = 0;
        // The search goes on behind the placeholder in the old string, so a value containing its
        // own placeholder is not expanded again and the loop ends.
        for (std::size_t at; (at = result.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
            replaced.append(result, from, at - from).append(values[i]);
        replaced.append(result, from, std::string::npos);
        result = std::move(replaced);
    }
    return result;
}

int TextUtilsBV::getRandomIndex(std::span<const int> weights, engine::RandomSource& random) {
    std::int64_t sum = 0;
    for (int w : weights) sum += w;
    // The 64-bit sum cannot wrap where an int would, and a sum equal to the int maximum is refused
    // too because the draw below needs sum + 1 as an int.
    if (sum >= std::numeric_limits<int>::max()) {
        engine::Log::error("getRandomIndex: the weights add up to " + std::to_string(sum) + ", too many to draw from");
        return -1;
    }
    // A sum of 0 or less skips the draw; r = 1 then exceeds the sum and the next line returns -1.
    const int r = sum <= 0 ? 1 : random.range(1, static_cast<int>(sum) + 1);
    if (r > sum || weights.empty()) return -1;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        // The first running total to reach r wins. With weights 2, 0, 3, r of 1 or 2 gives index 0
        // and 3 to 5 gives index 2; the zero weight cannot be hit.
        if (total >= r) return static_cast<int>(i);
    }
    return -1;
}

int TextUtilsBV::getRandomIndex(std::span<const int> weights) {
    engine::SeededRandom random = engine::SeededRandom::fromClock();
    return getRandomIndex(weights, random);
}

int TextUtilsBV::countLines(const std::string& text) {
    int lines = 1;
    for (char c : text) lines += c == '\n';
    return lines;
}

std::string TextUtilsBV::formatString(const std::string& text, int maxWidth, int charWidth) {
    if (text.empty()) return {};
    std::string result;
    int width = 0;
    std::size_t from = 0;
    while (true) {
        const std::size_t space = text.find(' ', from);
        const std::string word = text.substr(from, space == std::string::npos ? std::string::npos : space - from);
        const int wordWidth = charWidth * characterCount(word);
        // The space after a word is not part of this test. With maxWidth 5 and charWidth 1, "ab cd
        // ef" becomes "ab cd \nef ": "cd" ends exactly at 5, "ef" would end at 8. A first word
        // that is too wide also gets a line feed before it.
        if (width + wordWidth > maxWidth) {
            result += "\n" + word + " ";
            width = wordWidth + 1;
        } else {
            result += word + " ";
            width += wordWidth + 1;
        }
        if (space == std::string::npos) break;
        from = space + 1;
    }
    return result;
}
