#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The visible text of a rich-text string: known tags ("<b>", "<color=#FF5656>",
// "<#FF5656>", "<size=40>", "<link=\"...\">", "<u>" and the like) removed,
// "<br>" turned into a line break. Anything else in angle brackets stays.
std::string stripRichText(const std::string& richText);

// A "<link=id>text</link>" span: its id (quotes removed) and its visible text.
struct RichTextLink {
    std::string id;
    std::string text;
    bool operator==(const RichTextLink&) const = default;
};
std::vector<RichTextLink> richTextLinks(const std::string& richText);

// One known tag, read as the functions above read it, so a drawing backend
// takes exactly the same characters for markup.
struct RichTextTag {
    bool closing = false;
    std::string name;     // lower case; "color" for "<#FF5656>"
    std::string value;    // after '=', quotes removed; "#FF5656" for "<#FF5656>"
    std::size_t end = 0;  // index just past '>'
};
// The known tag starting at richText[at] == '<'; none when those characters are plain text.
std::optional<RichTextTag> readRichTextTag(const std::string& richText, std::size_t at);

}  // namespace engine
