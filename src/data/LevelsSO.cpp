/*
 * Turns the text of a level document into a LevelStructClass, or into a failure that is logged and
 * returned. FillData drives the work: it drops the optional first character, answers the server's
 * error form with an empty level, checks the size, parses, and then takes background, board size
 * and palette in that order. The board size has to come before the palette because each cell index
 * is checked against it. No state is kept between calls.
 */
#include "data/LevelsSO.h"

#include <charconv>
#include <vector>

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"

namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// from_chars accepts neither blanks nor a leading plus, so both are removed first, and it ignores
// the locale. The whole text must be consumed: "0.5" reads, while "0,5" stops at the comma and is
// refused. In that case value already holds 0, so callers must go by the return value.
bool parseFloat(std::string_view text, float& value) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    return !text.empty() && error == std::errc() && stop == end;
}

// Unlike parseFloat this refuses "+3". "-1" is a valid number here and is left to the caller's
// range check.
bool parseInt(std::string_view text, long long& value) {
    text = trim(text);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

// Builds a fresh result, so whatever FillData had already put in its own level is dropped and only
// the id survives.
LevelsSO::Result failure(int levelId, std::string why) {
    LevelsSO::Result result;
    result.level.id = levelId;
    result.error = "level " + std::to_string(levelId) + ": " + std::move(why);
    engine::Log::error("level document not read: " + result.error);
    return result;
}

}  // namespace

bool LevelsSO::getColor(const engine::XmlElement* element, engine::Color& color) {
    if (!element || !element->valid()) {
        color = engine::Color::white();
        return true;
    }
    // Channels are read into a local copy, so r="0.2" g="x" fails without leaving a half-changed
    // colour behind.
    engine::Color read = engine::Color::white();
    struct Channel {
        const char* name;
        float* value;
    };
    for (const Channel& channel : {Channel{"r", &read.r}, Channel{"g", &read.g}, Channel{"b", &read.b}}) {
        // A missing channel keeps its 1: an element with only r="0" gives (0, 1, 1). Values are
        // not clamped to the 0 to 1 range.
        if (!element->hasAttribute(channel.name)) continue;
        if (!parseFloat(element->attribute(channel.name), *channel.value)) return false;
    }
    read.a = 1;
    color = read;
    return true;
}

engine::Color LevelsSO::getColor(const engine::XmlElement* element) {
    engine::Color color = engine::Color::white();
    // A null element never reaches the message, since the two-argument form accepts it as white.
    if (!getColor(element, color)) engine::Log::error("colour of <" + element->name() + "> is not a number; white used");
    return color;
}

bool LevelsSO::isErrorAnswer(std::string_view text) {
    return trim(text).starts_with("Error") && text.find('<') == std::string_view::npos;
}

LevelsSO::Result LevelsSO::FillData(std::string_view text, int levelId, bool skipFirstCharacter) {
    if (skipFirstCharacter && !text.empty()) text.remove_prefix(1);

    Result result;
    LevelStructClass& level = result.level;
    level.id = levelId;
    // This result has ok() true but no cells, so a caller that needs a board must also look at
    // slots.
    if (isErrorAnswer(text)) return result;
    if (text.size() > MAX_DOCUMENT_BYTES)
        return failure(levelId, "a document of " + std::to_string(text.size()) + " bytes, at most " +
                                    std::to_string(MAX_DOCUMENT_BYTES));

    const engine::XmlDocument document = engine::XmlDocument::parse(text);
    if (!document.ok()) return failure(levelId, "not well-formed XML: " + document.error());

    const engine::XmlElement background = document.selectFirst("//backgroundColor");
    if (!getColor(background.valid() ? &background : nullptr, level.backgroundColor))
        return failure(levelId, "the background colour is not a number");

    const long long lines = static_cast<long long>(document.select("//line").size());
    const long long columns = static_cast<long long>(document.select("//column").size());
    if (columns == 0 || lines == 0)
        return failure(levelId, "a board of " + std::to_string(lines) + " lines and " + std::to_string(columns) +
                                    " columns has no cells");
    if (columns > MAX_SIDE || lines > MAX_SIDE)
        return failure(levelId, "a board of " + std::to_string(lines) + " lines and " + std::to_string(columns) +
                                    " columns, at most " + std::to_string(MAX_SIDE) + " each");
    level.numberOfColumns = static_cast<std::int16_t>(columns);
    // Both sides are at most 15 here, so the product is at most 225 and the narrowing of the
    // column count loses nothing.
    const long long cellCount = lines * columns;

    const std::vector<engine::XmlElement> palette = document.select("//colors");
    if (palette.empty()) return failure(levelId, "no colours");
    if (palette.size() > MAX_COLORS)
        return failure(levelId, std::to_string(palette.size()) + " colours, at most " + std::to_string(MAX_COLORS));

    // A cell that no colour lists stays 0, the first palette colour. On a 2 x 2 board where colour
    // 1 lists "1,2", slots becomes "0110".
    std::vector<int> cells(static_cast<std::size_t>(cellCount), 0);
    for (std::size_t colour = 0; colour < palette.size(); ++colour) {
        engine::Color value;
        if (!getColor(&palette[colour], value))
            return failure(levelId, "colour " + std::to_string(colour) + " is not a number");
        level.colors.push_back(value);

        const std::string list = palette[colour].text();
        std::string_view rest = list;
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view piece = trim(rest.substr(0, comma));
            // Without a comma the rest becomes empty, which ends the loop after this last piece.
            // Empty pieces are skipped, so "3, ,5," gives cells 3 and 5.
            rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            if (piece.empty()) continue;
            long long index = 0;
            if (!parseInt(piece, index))
                return failure(levelId, "cell '" + std::string(piece) + "' of colour " + std::to_string(colour) +
                                            " is not a number");
            if (index < 0 || index >= cellCount)
                return failure(levelId, "cell " + std::to_string(index) + " is outside the " +
                                            std::to_string(cellCount) + " cells");
            // A cell listed by two colours takes the later one.
            cells[static_cast<std::size_t>(index)] = static_cast<int>(colour);
        }
    }

    level.slots.reserve(cells.size());
    // One character per cell is enough because MAX_COLORS keeps the palette index to a single
    // digit: colour 2 becomes '2'.
    for (int cell : cells) level.slots.push_back(static_cast<char>('0' + cell));
    return result;
}
