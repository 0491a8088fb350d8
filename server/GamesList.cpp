/*
 * Builds the games reply from the JSON list on disk, reading the file afresh on each call, so an
 * edited list shows without a restart. A missing file or a text that is not a list ends the call
 * with nothing, while a faulty entry costs only itself or its icon. Texts from the file pass
 * through escaped() before they enter the XML.
 */
#include "GamesList.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/formats/Json.h"

namespace zarnikel::server {

using engine::Log;

namespace {

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

bool isWebAddress(const std::string& text) { return text.rfind("https://", 0) == 0 || text.rfind("http://", 0) == 0; }

}  // namespace

std::optional<std::string> GamesList::reply(const std::filesystem::path& content, const std::string& iconBase) {
    std::ifstream in(content / SOURCE, std::ios::binary);
    if (!in) {
        Log::warning(std::string("games list: no ") + SOURCE + " in the content folder");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const engine::JsonParseResult parsed = engine::Json::parse(text.str());
    if (!parsed.ok() || !parsed.value.isArray()) {
        Log::error(std::string("games list: ") + SOURCE + " is not a JSON list: " + parsed.error);
        return std::nullopt;
    }
    std::string xml = "#<games>";
    for (const engine::Json& game : parsed.value.elements()) {
        const std::string name = game.getString("name");
        // An entry without a name is left out; the others still go into the reply.
        if (name.empty()) continue;
        std::string icon = game.getString("icon");
        // A bare file name is one of our own icons; anything else must be a web address.
        if (!icon.empty() && !isWebAddress(icon)) {
            const bool plainName = icon.find('/') == std::string::npos && icon.find("..") == std::string::npos;
            icon = plainName ? iconBase + "/" + ICONS + icon : std::string();
        }
        std::string tags;
        // The separator is added only once something is stored: "a", "b" gives "a_b".
        for (const engine::Json& tag : game.get("tags").elements()) tags += (tags.empty() ? "" : "_") + tag.asString();
        xml += "<game name=\"" + escaped(name) + "\" url=\"" + escaped(game.getString("url")) + "\"";
        if (!icon.empty()) xml += " icon=\"" + escaped(icon) + "\"";
        xml += " tags=\"" + escaped(tags) + "\"/>";
    }
    return xml + "</games>";
}

}  // namespace zarnikel::server
