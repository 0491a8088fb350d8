#pragma once

#include <optional>
#include <string>
#include <string_view>

// Level codes: one base-36 word per grid row (the row's colour digits read as
// a base-4 number, first cell most significant), the words joined by ".".
// A code of N words stands for a grid of N rows of N cells.
class SeedBuilder {
public:
    SeedBuilder() = delete;

    static const std::string baseChars;
    // The longest row a word can stand for: the row's value must fit 32 bits.
    static constexpr int MAX_ROW_CELLS = 15;

    // The word of one row of digits '0' to '3'; empty when the row has no word
    // (longer than MAX_ROW_CELLS, or a character that is not a colour digit).
    static std::string TurnLevelIntoSeed(std::string_view row);
    // The digits of the N x N grid, row after row; none (with a logged error)
    // when the code cannot stand for such a grid: a character outside the
    // alphabet, more than MAX_ROW_CELLS words, or a word too large for a row
    // of N cells.
    static std::optional<std::string> TurnSeedIntoLevel(std::string_view code);
    // The code of a whole level, or empty when no code would replay it
    // exactly: only square levels of rows that have words get one.
    static std::string levelCodeOf(std::string_view levelString, int columns);

    static std::string DoubleToString(double value);
    static double StringToDouble(std::string_view word);
    // The character's index in the alphabet, 0 when it is not in it.
    static int findIndex(char character);
};
