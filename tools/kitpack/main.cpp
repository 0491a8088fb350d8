// pack_kits: turns the readable kit sources of assets/kits into the content
// archives the game ships with, one "dezova<n>" per "dezova<n>.json".
//
//   pack_kits <assets folder> <output folder>
//
// An archive holds the kit's record and every picture it names: the stand's
// corner and frame (entries named in the record), and the pictures of its
// pieces, cat parts and theme ("<picture>.png"), taken from the sprites
// folder. A picture the record names that is missing stops the build.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/ContentArchive.h"
#include "platform/formats/Json.h"

namespace {

std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The archive entries of the pictures a kit record names, in a stable order.
std::vector<std::string> pictureEntries(const engine::Json& record) {
    std::vector<std::string> entries;
    std::set<std::string> seen;
    auto add = [&](const std::string& entry) {
        if (!entry.empty() && seen.insert(entry).second) entries.push_back(entry);
    };
    add(record.getString("corner"));
    add(record.getString("frame"));
    for (const char* slot : {"Box", "Cat", "Collar", "Hat", "Theme", "Glasses"}) {
        const engine::Json piece = record.get(slot);
        if (piece.getString("name").empty()) continue;
        if (const std::string sprite = piece.getString("sprite"); !sprite.empty()) add(sprite + ".png");
    }
    const engine::Json cat = record.get("Cat");
    for (const char* part : {"cat", "ear_l", "ear_r", "nose", "body", "paw_l", "paw_r"})
        if (const std::string name = cat.getString(part); !name.empty()) add(name + ".png");
    const engine::Json theme = record.get("themeStruct");
    for (const char* field : {"headerSprite", "frameSprite", "labelSprite"})
        if (const std::string name = theme.getString(field); !name.empty()) add(name + ".png");
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_kits <assets folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1], output = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    const std::regex kitFile(R"(dezova([1-9][0-9]{0,2})\.json)");
    int packed = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / "kits")) {
        std::smatch match;
        const std::string name = file.path().filename().string();
        if (!std::regex_match(name, match, kitFile)) continue;
        const int number = std::stoi(match[1]);
        const auto text = readBytes(file.path());
        if (!text) {
            std::cerr << "cannot read " << file.path() << "\n";
            return 1;
        }
        const std::string recordText(text->begin(), text->end());
        engine::JsonParseResult record = engine::Json::parse(recordText);
        if (!record.ok()) {
            std::cerr << file.path().string() << ": " << record.error << "\n";
            return 1;
        }
        engine::ContentArchiveWriter writer("dezova", number);
        writer.add("dezova" + std::to_string(number), std::string_view(recordText));
        for (const std::string& entry : pictureEntries(record.value)) {
            const auto picture = readBytes(assets / "sprites" / entry);
            if (!picture) {
                std::cerr << name << ": the picture " << entry << " is missing from " << (assets / "sprites").string() << "\n";
                return 1;
            }
            writer.add(entry, *picture);
        }
        std::string error;
        if (!writer.writeFile(output / ("dezova" + std::to_string(number)), error)) {
            std::cerr << name << ": " << error << "\n";
            return 1;
        }
        ++packed;
    }
    std::cout << packed << " kits packed into " << output.string() << "\n";
    return 0;
}
