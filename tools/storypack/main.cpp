// pack_stories: turns the readable story sources of assets/stories into the
// story bundles the game server hands out, one "story<n>" per "story<n>.json".
//
//   pack_stories <assets folder> <output folder>
//
// A bundle is a content archive of kind "story" and number n holding the
// story's description under "assets/Story/StoryDATA/story<n>.asset". A
// source that the game would refuse stops the build.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <string>

#include "cat/SimpleStoryData.h"
#include "platform/assets/ContentArchive.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pack_stories <assets folder> <output folder>\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1], output = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(output, ec);
    const std::regex storyFile(R"(story([1-9][0-9]{0,5})\.json)");
    int packed = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / "stories")) {
        std::smatch match;
        const std::string name = file.path().filename().string();
        if (!std::regex_match(name, match, storyFile)) continue;
        const int number = std::stoi(match[1]);
        std::ifstream in(file.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        if (!in.good() && !in.eof()) error = "cannot be read";
        if (error.empty() && !SimpleStoryData::fromJson(text, error)) error = "would be refused: " + error;
        if (!error.empty()) {
            std::cerr << file.path().string() << ": " << error << "\n";
            return 1;
        }
        engine::ContentArchiveWriter writer(SimpleStoryData::ARCHIVE_KIND, number);
        writer.add(SimpleStoryData::assetName(number), std::string_view(text));
        if (!writer.writeFile(output / SimpleStoryData::bundleName(number), error)) {
            std::cerr << name << ": " << error << "\n";
            return 1;
        }
        ++packed;
    }
    std::cout << packed << " stories packed into " << output.string() << "\n";
    return 0;
}
