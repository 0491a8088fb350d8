#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/Constants_quilmar.h"

namespace engine {
class ContentArchive;
}

// One painting of a story: the painting at index paintingIDs (0-based, so its
// id is paintingIDs + 1) of its group's database, played through its first
// level.
struct StoryPaintingData {
    std::int32_t paintingIDs = 0;
    Constants_quilmar::PAINTING_GROUP PaintingGroup = Constants_quilmar::STORY_PAINTING;

    bool operator==(const StoryPaintingData&) const = default;
};

// The description of one week's story, carried by its bundle under
// "assets/Story/StoryDATA/story<n>.asset".
struct SimpleStoryData {
    static constexpr std::size_t STORY_PAINTINGS = 4;

    std::int32_t ID = 0;          // the story number (only logged)
    std::string CatName;          // the story cat, and the prefix of "<CatName>_hello"
    std::string textDB_radical;   // the prefix of the dialogue keys
    std::vector<StoryPaintingData> paintingIDs;  // the four paintings, in playing order
    // Carried and never read: the reward is configured on the reward button.
    bool isChest = false;
    std::int32_t rewardIndex = 0;
    Constants_quilmar::ITEM_TYPE eventualSpecificRewardType = Constants_quilmar::Coins;

    bool operator==(const SimpleStoryData&) const = default;

    // The bundle of story n: a content archive of kind "story" and number n
    // holding the description as JSON under assetName(n).
    static constexpr const char* ARCHIVE_KIND = "story";
    static std::string assetName(int n);  // "assets/Story/StoryDATA/story<n>.asset"
    static std::string bundleName(int n);  // "story<n>", the bundle's file and download name

    // The description of story n in its bundle, checked as the chat needs it:
    // a cat name, a dialogue prefix, four paintings of groups 0 to 4 with
    // indexes from 0. None, with the reason, for anything else.
    static std::optional<SimpleStoryData> fromArchive(const engine::ContentArchive& archive, int n, std::string& error);
    static std::optional<SimpleStoryData> fromJson(std::string_view text, std::string& error);
};
