#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// A stretch of a label's text drawn in one style. `text` may hold line breaks.
struct TextRun {
    std::string text;
    Color color;
    float size = 36;  // in the label's units, before the canvas scale
    bool bold = false;
    bool italic = false;
    bool operator==(const TextRun&) const = default;
};

// Splits a label's text into styled runs. With `richText`, the tags the label
// hides from a player (RichText.h) are taken out and "<color=...>" / "<#...>",
// "<b>", "<i>", "<size=...>" (units, "150%", "+8" or "-8") and "<br>" are
// applied, nested as written; a closing tag ends the innermost open one of its
// kind. A tag colour replaces the label colour's red, green and blue and
// multiplies its alpha. Adjacent runs of the same style are merged; empty
// runs are dropped. The run texts together are always Label::plainText().
std::vector<TextRun> richTextRuns(const std::string& text, Color labelColor, float fontSize, bool richText = true);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange",
// "lightblue", ...); none when it is neither.
std::optional<Color> parseRichTextColor(std::string_view value);

}  // namespace engine
