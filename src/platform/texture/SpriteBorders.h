#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/texture/SpriteBorder.h"

namespace engine {

// The borders of a pictures folder's nine-slice pictures, kept as data beside
// them in one readable file: each member names a picture by its path without
// extension and gives its border in pixels,
//
//   { "ui/button": { "left": 32, "bottom": 32, "right": 32, "top": 32 } }
//
// Pictures the file does not name have no border. Reading never fails: a
// missing or unreadable file, or one that is not such an object, is a logged
// warning and gives no borders; a bad entry is a logged warning and skipped.
class SpriteBorders {
public:
    static constexpr const char* FILE_NAME = "borders.json";

    static SpriteBorders parse(std::string_view text, const std::string& source);
    static SpriteBorders readFile(const std::filesystem::path& file);

    // Null when the picture has no border. "ui/button.png" names "ui/button".
    const SpriteBorder* find(std::string_view picture) const;
    std::size_t size() const { return borders_.size(); }
    const std::map<std::string, SpriteBorder, std::less<>>& all() const { return borders_; }
    void set(std::string picture, SpriteBorder border) { borders_[std::move(picture)] = border; }

    // The file's text for these borders, one picture a line, sorted by name.
    std::string toText() const;

private:
    std::map<std::string, SpriteBorder, std::less<>> borders_;
};

}  // namespace engine
