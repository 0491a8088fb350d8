#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/LevelStructClass.h"

namespace engine {
class XmlElement;
}

// The reader of one level document as the game server sends it: any root,
// one backgroundColor element (attributes r, g, b from 0 to 1), one colors
// element per palette colour in palette order (r, g, b, and as text the
// comma-separated 0-based indexes of the cells of that colour, row by row),
// and as many line and column elements as the board has lines and columns.
class LevelsSO {
public:
    static constexpr int MAX_COLORS = 4;
    // The board's largest side (Board::MAX_SIDE): a level the board cannot
    // play is refused before its cells are made.
    static constexpr int MAX_SIDE = 15;
    // Far more than a 15 x 15 document of four colours takes; a larger text
    // is refused before it is parsed.
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 64 * 1024;

    struct Result {
        LevelStructClass level;
        std::string error;  // empty when the document was read
        bool ok() const { return error.empty(); }
    };

    // The server's error answer (isErrorAnswer) is an empty level of that id
    // (white, no colours, no cells); a document that merely holds the word
    // is read like any other. Anything that does not parse, a text past
    // MAX_DOCUMENT_BYTES, a cell index outside the board, a board without
    // cells or with a side past MAX_SIDE, or a palette without colours or
    // with more than four is a failure, logged and reported in the result.
    static Result FillData(std::string_view text, int levelId, bool skipFirstCharacter);
    // The server's error form: "Error" first (blanks around allowed) and no
    // markup at all, as in "Error: no gallery 99".
    static bool isErrorAnswer(std::string_view text);

    // White for no element; r, g and b start at 1 and take the attributes
    // present (a point as decimal separator); alpha is 1. False, with the
    // colour unchanged, when an attribute is not a number.
    static bool getColor(const engine::XmlElement* element, engine::Color& color);
    static engine::Color getColor(const engine::XmlElement* element);

    virtual ~LevelsSO() = default;

    // Does nothing.
    void test(int) {}
};
