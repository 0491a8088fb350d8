/*
 * Gathers what the built-in JSON data names into one AssetRefs value: items, themes, chests and
 * kits, each with its sprite paths and colours. The three main files are loaded and parsed before
 * anything is filled in, then the lists are built from the catalogue, the kits, the themes and the
 * chests, in that order. A file that cannot be read or parsed ends the whole read with no result,
 * and the error text names that file.
 */
#include "AssetRefs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/formats/Json.h"

namespace pictures {

namespace {

std::optional<engine::Json> readJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    engine::JsonParseResult parsed = engine::Json::parse(text.str());
    if (!parsed.ok()) {
        error = file.string() + ": " + parsed.error;
        return std::nullopt;
    }
    return std::move(parsed.value);
}

// Takes the six hex digits after '#', so "#FF8040" becomes 0xFF8040 and anything after the seventh
// character is ignored. Text that is too short or lacks the '#' gives magenta, which stands out in
// a picture.
Color colorOf(const std::string& text) {
    if (text.size() < 7 || text[0] != '#') return hex(0xFF00FF);
    const auto value = static_cast<std::uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16));
    return hex(value);
}

}  // namespace

// Returns the first match, and kit themes are stored ahead of those of themes.json, so a kit's
// theme wins when both use a name. The pointer goes into the themes vector and dangles once that
// vector grows or is destroyed.
const AssetRefs::Theme* AssetRefs::theme(const std::string& name) const {
    for (const Theme& t : themes)
        if (t.name == name) return &t;
    return nullptr;
}

std::optional<AssetRefs> AssetRefs::read(const std::filesystem::path& dir, std::string& error) {
    const auto catalogue = readJson(dir / "catalogue.json", error);
    // Each load runs only if the one before it succeeded, so the single test of chests covers all
    // three and error keeps the first failure.
    const auto themes = catalogue ? readJson(dir / "themes.json", error) : std::nullopt;
    const auto chests = themes ? readJson(dir / "chests.json", error) : std::nullopt;
    if (!chests) return std::nullopt;

    AssetRefs refs;
    for (const std::string& kind : catalogue->keys())
        for (const engine::Json& entry : catalogue->get(kind).elements()) {
            Item item{kind, entry.getString("name"), entry.getString("sprite"), {}};
            const engine::Json parts = entry.get("parts");
            for (const std::string& part : parts.keys()) item.parts[part] = parts.getString(part);
            refs.items.push_back(std::move(item));
        }
    // The name is passed separately because a kit keeps it outside the object that holds the
    // colours. The values must follow the field order of Theme: swapping two colours or two
    // sprites would still compile.
    auto readTheme = [](const std::string& name, const engine::Json& entry) {
        return Theme{name, colorOf(entry.getString("lightColor")), colorOf(entry.getString("darkColor")),
                     colorOf(entry.getString("buttonColor")), colorOf(entry.getString("catavatarBackgroundColor")),
                     colorOf(entry.getString("completionColor")), entry.getString("headerSprite"),
                     entry.getString("frameSprite"), entry.getString("labelSprite")};
    };
    // The kits' pieces are drawn like the catalogue's, their theme like a theme.
    std::vector<std::filesystem::path> kitFiles;
    // With the error code, a kits folder that cannot be opened yields an empty listing instead of
    // an exception, and the result simply has no kits.
    std::error_code noKits;
    for (const auto& file : std::filesystem::directory_iterator(dir / "kits", noKits))
        if (file.path().extension() == ".json") kitFiles.push_back(file.path());
    // Directory listings come in no fixed order; sorting gives the same item, theme and kit order
    // on every run.
    std::sort(kitFiles.begin(), kitFiles.end());
    for (const std::filesystem::path& file : kitFiles) {
        const auto kit = readJson(file, error);
        if (!kit) return std::nullopt;
        const std::pair<const char*, const char*> slots[] = {{"Box", "boxes"},   {"Cat", "cats"},   {"Collar", "collars"},
                                                             {"Hat", "hats"},    {"Theme", "themes"}, {"Glasses", "glasses"}};
        for (const auto& [slot, kind] : slots) {
            const engine::Json piece = kit->get(slot);
            // A kit need not fill every slot: one without a name adds no item.
            if (piece.getString("name").empty()) continue;
            Item item{kind, piece.getString("name"), piece.getString("sprite"), {}};
            if (item.kind == "cats")
                for (const char* part : {"cat", "ear_l", "ear_r", "nose", "body", "paw_l", "paw_r"})
                    item.parts[part] = piece.getString(part);
            refs.items.push_back(std::move(item));
        }
        const engine::Json look = kit->get("themeStruct");
        refs.themes.push_back(readTheme(kit->get("Theme").getString("name"), look));
        // Drops the last four characters without looking at them: "a/b.png" becomes "a/b", while
        // text of four characters or fewer stays whole.
        auto stem = [](std::string entry) { return entry.size() > 4 ? entry.substr(0, entry.size() - 4) : entry; };
        refs.kits.push_back({stem(kit->getString("corner")), stem(kit->getString("frame")), colorOf(look.getString("lightColor")),
                             colorOf(look.getString("darkColor")), colorOf(look.getString("buttonColor"))});
    }
    for (const engine::Json& entry : themes->get("themes").elements())
        refs.themes.push_back(readTheme(entry.getString("name"), entry));
    for (const engine::Json& entry : chests->get("chests").elements())
        refs.chests.push_back({entry.getString("name"), entry.getString("openSprite"), entry.getString("closeSprite")});
    return refs;
}

}  // namespace pictures
