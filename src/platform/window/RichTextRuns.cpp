/*
 * Turns a label's marked-up text into a flat list of styled runs. richTextRuns cuts the text to
 * the byte limit and walks it once, keeping stacks of open colours, sizes and links and counters
 * for bold and italic. At each tag the text before it is flushed through append in the style then
 * in force, and after that the tag changes the state. Values that parseSize or parseRichTextColor
 * cannot read leave the span in the surrounding style.
 */
#include "platform/window/RichTextRuns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/ui/RichText.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    unsigned rgb;
};

// Names must be lower case, since the lookup lowers the value first. The count must match the
// list: spare entries would have an empty name, which an empty value would match.
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00ffff},   {"black", 0x000000},  {"blue", 0x0000ff},      {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"lightblue", 0xadd8e6},
    {"lime", 0x00ff00},   {"magenta", 0xff00ff}, {"maroon", 0x800000},    {"navy", 0x000080},   {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0}, {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
}};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A percentage is of `base`, the label's own size, while a signed number adds to `current`, the
// innermost open size. With base 36 inside a span of 20, "150%" gives 54 and "+8" gives 28.
std::optional<float> parseSize(const std::string& value, float current, float base) {
    if (value.empty()) return std::nullopt;
    const char* begin = value.c_str();
    char* end = nullptr;
    const float number = std::strtof(begin, &end);
    if (end == begin) return std::nullopt;
    const std::string_view rest(end);
    float size;
    // Tested before the sign, so "+50%" is half the base and not an increase.
    if (rest == "%")
        size = base * number / 100.0f;
    else if (!rest.empty() && rest != "px")
        return std::nullopt;
    else if (value[0] == '+' || value[0] == '-')
        size = current + number;
    else
        size = number;
    // Written this way round so that a NaN is refused along with zero and negatives; an infinity
    // passes and is cut to the maximum.
    if (!(size > 0)) return std::nullopt;
    return std::min(size, kMaxRichTextSize);
}

// The first kMaxLabelTextBytes of the text, never ending inside a character.
std::string_view capped(const std::string& text) {
    if (text.size() <= kMaxLabelTextBytes) return text;
    // text[end] is the first byte left out. If a three-byte character starts at 8190, byte 8192
    // continues it, so the cut steps back to 8190 and drops the whole character.
    std::size_t end = kMaxLabelTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string_view(text).substr(0, end);
}


}  // namespace

std::optional<Color> parseRichTextColor(std::string_view value) {
    if (!value.empty() && value[0] == '#') {
        std::string_view hex = value.substr(1);
        std::array<int, 4> channel{0, 0, 0, 255};
        if (!std::all_of(hex.begin(), hex.end(), [](char c) { return hexDigit(c) >= 0; })) return std::nullopt;
        if (hex.size() == 3 || hex.size() == 4) {
            // One digit stands for two equal ones: 8 becomes 8 * 17 = 136, or 0x88. With three
            // digits the alpha stays 255.
            for (std::size_t i = 0; i < hex.size(); ++i) channel[i] = hexDigit(hex[i]) * 17;
        } else if (hex.size() == 6 || hex.size() == 8) {
            for (std::size_t i = 0; i < hex.size() / 2; ++i)
                channel[i] = hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]);
        } else {
            return std::nullopt;
        }
        return Color{channel[0] / 255.0f, channel[1] / 255.0f, channel[2] / 255.0f, channel[3] / 255.0f};
    }
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const NamedColor& named : kNamedColors)
        if (named.name == lower)
            return Color{((named.rgb >> 16) & 0xff) / 255.0f, ((named.rgb >> 8) & 0xff) / 255.0f,
                         (named.rgb & 0xff) / 255.0f, 1.0f};
    return std::nullopt;
}

std::vector<TextRun> richTextRuns(const std::string& fullText, Color labelColor, float fontSize, bool richText) {
    const std::string text(capped(fullText));
    fontSize = std::clamp(std::isfinite(fontSize) ? fontSize : 1.0f, 1.0f, kMaxRichTextSize);
    std::vector<TextRun> runs;
    // The bottom entry of each stack is the label's own style and is never popped, so back() is
    // valid even after stray closing tags.
    std::vector<Color> colors{labelColor};
    std::vector<float> sizes{fontSize};
    std::vector<std::string> links{std::string()};
    int bold = 0, italic = 0;

    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextRun style{{}, colors.back(), sizes.back(), bold > 0, italic > 0, links.back()};
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.color == style.color && last.size == style.size && last.bold == style.bold &&
                last.italic == style.italic && last.link == style.link) {
                last.text += piece;
                return;
            }
        }
        style.text = std::string(piece);
        runs.push_back(std::move(style));
    };

    if (!richText) {
        append(text);
        return runs;
    }

    std::size_t plainStart = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::optional<RichTextTag> tag = text[i] == '<' ? readRichTextTag(text, i) : std::nullopt;
        if (!tag) {
            ++i;
            continue;
        }
        append(std::string_view(text).substr(plainStart, i - plainStart));
        const std::string& name = tag->name;
        if (name == "br" && !tag->closing) {
            append("\n");
        } else if (name == "b") {
            // A count and not a flag, so in "<b><b>x</b>y</b>" the y is still bold. Stopping at 0
            // keeps a stray closing tag from cancelling a later opening one.
            bold = tag->closing ? std::max(0, bold - 1) : bold + 1;
        } else if (name == "i") {
            italic = tag->closing ? std::max(0, italic - 1) : italic + 1;
        } else if (name == "color") {
            if (tag->closing) {
                if (colors.size() > 1) colors.pop_back();
            } else if (auto c = parseRichTextColor(tag->value)) {
                // The alpha is multiplied by the label's, not by the enclosing span's, so nested
                // colours do not fade step by step.
                colors.push_back({c->r, c->g, c->b, c->a * labelColor.a});
            } else {
                colors.push_back(colors.back());  // still opens a span, so its closing tag pairs with it
            }
        } else if (name == "link") {
            if (!tag->closing)
                links.push_back(tag->value);
            else if (links.size() > 1)
                links.pop_back();
        } else if (name == "size") {
            if (tag->closing) {
                if (sizes.size() > 1) sizes.pop_back();
            } else {
                sizes.push_back(parseSize(tag->value, sizes.back(), fontSize).value_or(sizes.back()));
            }
        }
        i = plainStart = tag->end;
    }
    append(std::string_view(text).substr(plainStart));
    return runs;
}

}  // namespace engine
