#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/Constants_quilmar.h"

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
};
