/*
 * Finds the known tags in a string, and from them derives the visible text and the link spans.
 * readTag does the parsing for the three public functions, so they agree on which characters are
 * markup. It works on one tag at a time and keeps no nesting, so an unmatched closing tag is
 * removed like any other.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace engine {

namespace {

// Lower case, as readTag compares after lowering the name. The array size must equal the number of
// entries: a larger one would leave empty names at the end, and "</>" would then match as a tag.
constexpr std::array<std::string_view, 33> kTagNames = {
    "b",      "i",   "u",           "s",         "color",     "size",         "link", "a",       "mark",
    "sup",    "sub", "alpha",       "font",      "material",  "sprite",       "quad", "align",   "cspace",
    "indent", "br",  "line-height", "lowercase", "uppercase", "smallcaps",    "nobr", "voffset", "width",
    "margin", "pos", "rotate",      "style",     "gradient",  "strikethrough"};

struct Tag {
    bool valid = false;
    bool closing = false;
    std::string name;     // lower case
    std::string value;    // after '=', quotes removed
    std::size_t end = 0;  // index just past '>'
};

std::string unquote(std::string v) {
    // Strips one pair of matching quotes; a lone or mismatched quote stays part of the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// Reads the tag starting at text[at] == '<'.
Tag readTag(const std::string& text, std::size_t at) {
    Tag tag;
    std::size_t close = text.find('>', at + 1);
    // Without a '>' the tag stays invalid, and callers treat the '<' as plain text.
    if (close == std::string::npos) return tag;
    std::string inner = text.substr(at + 1, close - at - 1);
    if (inner.empty()) return tag;
    tag.end = close + 1;
    if (inner[0] == '#') {  // "<#FF5656>" is a colour
        // At least one hex digit must follow the '#', and nothing else may; the number of digits
        // is not checked.
        tag.valid = inner.size() > 1 &&
                    std::all_of(inner.begin() + 1, inner.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
        tag.name = "color";
        tag.value = inner;
        return tag;
    }
    std::size_t i = 0;
    if (inner[0] == '/') {
        tag.closing = true;
        i = 1;
    }
    // The name ends at the first '=' or space. A value is read only when '=' directly follows the
    // name, so "<sprite name=x>" has the name "sprite" and an empty value.
    std::size_t nameEnd = inner.find_first_of("= ", i);
    std::string name = inner.substr(i, nameEnd == std::string::npos ? std::string::npos : nameEnd - i);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    if (nameEnd != std::string::npos && inner[nameEnd] == '=') tag.value = unquote(inner.substr(nameEnd + 1));
    tag.name = name;
    tag.valid = std::find(kTagNames.begin(), kTagNames.end(), name) != kTagNames.end();
    return tag;
}

}  // namespace

std::optional<RichTextTag> readRichTextTag(const std::string& richText, std::size_t at) {
    // An index past the end is accepted and yields no tag.
    if (at >= richText.size() || richText[at] != '<') return std::nullopt;
    Tag tag = readTag(richText, at);
    if (!tag.valid) return std::nullopt;
    return RichTextTag{tag.closing, tag.name, tag.value, tag.end};
}

std::string stripRichText(const std::string& richText) {
    std::string out;
    out.reserve(richText.size());
    for (std::size_t i = 0; i < richText.size();) {
        if (richText[i] == '<') {
            Tag tag = readTag(richText, i);
            if (tag.valid) {
                // A closing "</br>" is removed without adding a line break.
                if (tag.name == "br" && !tag.closing) out += '\n';
                i = tag.end;
                continue;
            }
        }
        // After a failed tag only the '<' is copied and reading resumes at the next character, so
        // a real tag behind it is still found: "1 <<b>2" becomes "1 <2".
        out += richText[i++];
    }
    return out;
}

std::vector<RichTextLink> richTextLinks(const std::string& richText) {
    std::vector<RichTextLink> links;
    for (std::size_t i = 0; i < richText.size(); ++i) {
        if (richText[i] != '<') continue;
        Tag open = readTag(richText, i);
        if (!open.valid || open.closing || open.name != "link") continue;
        // The span runs to the next closing link tag, or to the end of the text.
        std::size_t j = open.end;
        std::size_t spanEnd = richText.size(), after = richText.size();
        // Other tags inside the span, opening link tags included, do not end it:
        // "<link=a>x<link=b>y</link>" gives one link with id "a" and text "xy".
        for (; j < richText.size(); ++j) {
            if (richText[j] != '<') continue;
            Tag t = readTag(richText, j);
            if (t.valid && t.closing && t.name == "link") {
                spanEnd = j;
                after = t.end;
                break;
            }
        }
        links.push_back({open.value, stripRichText(richText.substr(open.end, spanEnd - open.end))});
        // One short of the next position, because the loop adds 1. For an unclosed link this ends
        // the search.
        i = after - 1;
    }
    return links;
}

}  // namespace engine
