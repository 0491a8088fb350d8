#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SimpleStory;
struct SimpleStoryData;

namespace engine {
class Label;
}

// The story screen's title: "Talk_", the story cat's shown name and the
// story's own part of its dialogue prefix.
class StoryTitleText : public engine::Component {
public:
    engine::Ref<engine::Label> label;
    engine::Ref<SimpleStory> story;

    // The prefix without the cat's name and the separator after it; a prefix
    // too short to hold them is shown whole.
    static std::string storyPart(const SimpleStoryData& story);
    static std::string titleOf(const SimpleStoryData& story);

protected:
    void onEnable() override;
};
