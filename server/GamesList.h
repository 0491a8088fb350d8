#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zarnikel::server {

// The maker's other games, as the game asks for them: one leading
// character, then an XML list of `game` elements (name first, then url, icon
// and tags joined by "_"). Written from "games/games.json" of the content
// folder: a list of {"name", "url", "icon", "tags": [...]}; an icon that is
// a file name of "games/icons/" is served by this server at `iconBase`.
class GamesList {
public:
    static constexpr const char* SOURCE = "games/games.json";
    static constexpr const char* ICONS = "games/icons/";

    // Nothing when the source is missing or malformed (why is logged).
    static std::optional<std::string> reply(const std::filesystem::path& content, const std::string& iconBase);
};

}  // namespace zarnikel::server
