#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// Text comes from downloads and players too: no size tag may ask for a font
// bigger than this (in the label's units; the screen is 1080 wide), and only
// this many bytes of a label's text are set (cut at a character boundary).
inline constexpr float kMaxRichTextSize = 400;
inline constexpr std::size_t kMaxLabelTextBytes = 8192;

// A stretch of a label's text drawn in one style. `text` may hold line breaks.
struct TextRun {
    std::string text;
    Color color;
    float size = 36;  // in the label's units, before the canvas scale
    bool bold = false;
    bool italic = false;
    std::string link;  // the id of the "<link=...>" span it lies in; empty outside links
    bool operator==(const TextRun&) const = default;
};

// Splits a label's text into styled runs. With `richText`, the tags the label
// hides from a player (RichText.h) are taken out and "<color=...>" / "<#...>",
// "<b>", "<i>", "<size=...>" (units, "150%", "+8" or "-8"), "<link=id>" and
// "<br>" are applied, nested as written; a closing tag ends the innermost open one of its
// kind. A tag colour replaces the label colour's red, green and blue and
// multiplies its alpha. Adjacent runs of the same style are merged; empty
// runs are dropped. The run texts together are always Label::plainText() of
// the text's first kMaxLabelTextBytes; every size is within 1 to kMaxRichTextSize.
std::vector<TextRun> richTextRuns(const std::string& text, Color labelColor, float fontSize, bool richText = true);

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "orange",
// "lightblue", ...); none when it is neither.
std::optional<Color> parseRichTextColor(std::string_view value);

}  // namespace engine
