#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/RandomSource.h"

// Timer texts, numbered placeholders, word wrap and a weighted random index.
class TextUtilsBV {
public:
    // The text of a key in the player's language. The text manager supplies
    // it (its getString); an empty lookup shows the keys themselves.
    using LabelLookup = std::function<std::string(const std::string& key)>;

    // "mm:ss" with at least two digits of minutes and no hours: 65 -> "01:05",
    // 3600 -> "60:00". A negative time keeps the zeros: -5 -> "00:0-5".
    static std::string getStringTimer(int seconds);
    // Days, hours, minutes and seconds, each part only when it is not zero,
    // each number followed by the text of "day_label", "hour_label",
    // "minute_label" or "second_label" (the labels carry their own spacing).
    static std::string getStringTimerWithHoursAndDays(int seconds, const LabelLookup& labels);
    // Replaces "{0}" by values[0], then "{1}" by values[1], and so on; a value
    // holding a later placeholder is filled again by that later step.
    static std::string getStringWithParams(const std::string& text, const std::vector<std::string>& values);
    // A random index, each with odds proportional to its weight; -1 when there
    // are no weights or they add up to 0 or less.
    static int getRandomIndex(std::span<const int> weights, engine::RandomSource& random);
    static int getRandomIndex(std::span<const int> weights);
    // Parts of the text split at each line feed, empty ones included.
    static int countLines(const std::string& text);
    // Word wrap: a line feed before a word that would pass maxWidth, each
    // character counting charWidth and each space 1; every word is followed by
    // a space.
    static std::string formatString(const std::string& text, int maxWidth, int charWidth);

    TextUtilsBV() = delete;
};
