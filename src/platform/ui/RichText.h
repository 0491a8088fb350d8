#pragma once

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

}  // namespace engine
