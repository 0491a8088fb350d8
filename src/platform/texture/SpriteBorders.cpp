/*
 * Turns the border file into a map from picture name to border, and back into text. readFile hands
 * the file's text to parse, which checks each entry through readBorder and keeps the good ones.
 * Names lose their ".png" both when parsed and when looked up, so either spelling in the file
 * matches either spelling in a query.
 */
#include "platform/texture/SpriteBorders.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace engine {

namespace {

// readBorder and toText pair these names with the border's fields by index, so their arrays must
// keep this same order.
constexpr const char* kSides[] = {"left", "bottom", "right", "top"};

// Why the entry is no border, or empty.
std::string readBorder(const Json& entry, SpriteBorder& border) {
    if (!entry.isObject()) return "not an object of left, bottom, right and top";
    float* sides[] = {&border.left, &border.bottom, &border.right, &border.top};
    // Sides are written into the border as they are read, so after a failure it may be half
    // filled; parse then discards it.
    for (int i = 0; i < 4; ++i) {
        const Json side = entry.get(kSides[i]);
        if (!side.isNumber()) return std::string("\"") + kSides[i] + "\" is missing or not a number";
        *sides[i] = side.asFloat(-1);
        if (!std::isfinite(*sides[i]) || *sides[i] < 0) return std::string("\"") + kSides[i] + "\" is below 0";
    }
    // All four sides are known to be present by now, so this only looks for extras. One extra
    // member rejects the entire entry.
    for (const std::string& key : entry.keys()) {
        bool known = false;
        for (const char* side : kSides) known = known || key == side;
        if (!known) return "unknown member \"" + key + "\"";
    }
    return {};
}

// The name must be longer than the extension, so a bare ".png" stays as it is. The match is
// case-sensitive: "a.png" becomes "a", but "a.PNG" is kept whole.
std::string withoutPngExtension(std::string_view name) {
    constexpr std::string_view png = ".png";
    if (name.size() > png.size() && name.substr(name.size() - png.size()) == png) name.remove_suffix(png.size());
    return std::string(name);
}

}  // namespace

SpriteBorders SpriteBorders::parse(std::string_view text, const std::string& source) {
    SpriteBorders borders;
    const JsonParseResult parsed = Json::parse(text);
    if (!parsed.ok()) {
        Log::warning("SpriteBorders: " + source + " is not JSON (" + parsed.error + "); pictures load without borders");
        return borders;
    }
    if (!parsed.value.isObject()) {
        Log::warning("SpriteBorders: " + source + " is not an object of pictures; pictures load without borders");
        return borders;
    }
    for (const std::string& picture : parsed.value.keys()) {
        SpriteBorder border;
        // An empty name is refused before its entry is read.
        std::string why = picture.empty() ? "the picture has no name" : readBorder(parsed.value.get(picture), border);
        if (!why.empty()) {
            Log::warning("SpriteBorders: " + source + ": the border of \"" + picture + "\" is skipped: " + why);
            continue;
        }
        // "ui/button" and "ui/button.png" end up under one key, and the one that comes later in
        // keys() replaces the earlier.
        borders.borders_[withoutPngExtension(picture)] = border;
    }
    return borders;
}

SpriteBorders SpriteBorders::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::warning("SpriteBorders: cannot read " + file.string() + "; pictures load without borders");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

// The pointer leads into the map, so it is valid only while this object and that entry live, and a
// later set() of the same name changes what it shows.
const SpriteBorder* SpriteBorders::find(std::string_view picture) const {
    auto it = borders_.find(withoutPngExtension(picture));
    return it == borders_.end() ? nullptr : &it->second;
}

std::string SpriteBorders::toText() const {
    // Written by hand rather than dumped, so that each picture reads on one line.
    std::string text = "{\n";
    std::size_t i = 0;
    for (const auto& [picture, border] : borders_) {
        const float values[] = {border.left, border.bottom, border.right, border.top};
        std::string sides;
        for (int k = 0; k < 4; ++k) {
            const float v = values[k];
            // Whole values are written as integers, 32 rather than a float form, while 0.5 stays a
            // float. The 1e6 bound keeps the cast within the range of int.
            const Json number = v == std::floor(v) && std::fabs(v) < 1e6f ? Json(static_cast<int>(v)) : Json(v);
            sides += std::string(k ? ", " : "") + "\"" + kSides[k] + "\": " + number.dump();
        }
        // Dumping the name as Json quotes and escapes it.
        text += "  " + Json(picture).dump() + ": {" + sides + "}";
        // JSON allows no comma after the last member: with two pictures i is 1 after the first,
        // giving a comma, and 2 after the second, giving none.
        text += ++i < borders_.size() ? ",\n" : "\n";
    }
    return text + "}\n";
}

}  // namespace engine
