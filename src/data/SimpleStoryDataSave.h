#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class BinaryReader;
class BinaryWriter;
}  // namespace engine

// The progress of one story, written whole to "StoryFolder/story<N>.dat".
struct SimpleStoryDataSave {
    static constexpr std::size_t STORY_PAINTINGS = 4;

    std::int32_t ID = 0;  // the story number
    std::vector<bool> levelsDone = std::vector<bool>(STORY_PAINTINGS, false);  // one per story painting
    bool gotReward = false;

    bool operator==(const SimpleStoryDataSave&) const = default;

    void write(engine::BinaryWriter& writer) const;
    // Throws InvalidDataError when the bytes are not a whole record. A stored
    // list shorter than the story's paintings is padded with levels not done.
    static SimpleStoryDataSave read(engine::BinaryReader& reader);
};
