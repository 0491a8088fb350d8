#pragma once

#include <optional>
#include <string>

// A saved look: six catalogue ids joined by ";" in the order box, collar,
// cat, hat, glasses, theme ("cats.dat" entries, the cloud's saved cats).
struct CatCode {
    int box = 0;
    int collar = 0;
    int cat = 0;
    int hat = 0;
    int glasses = 0;
    int theme = 0;

    // None, with the reason logged, unless the text is exactly six whole
    // numbers that fit an int, joined by ";".
    static std::optional<CatCode> parse(const std::string& code);
    std::string toString() const;
    bool operator==(const CatCode&) const = default;
};
