#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

class SimpleStory;

namespace engine {
class GameObject;
class Label;
}  // namespace engine

// One speech bubble of the story chat. Made outside the chat, it joins the
// chat's content before its first frame, at the place its step and part give
// (or after the elements already there when it takes the story's text
// buffer), pops in and has the chat laid out again.
class ChatCellTalk_sub : public engine::Component {
public:
    engine::Ref<SimpleStory> story;
    std::string StrBuffer;  // its text; empty: it takes SimpleStory::TextBuffer
    int storyIndex = 0;     // its step
    int chatIndex = 0;      // its part within the step
    engine::Tween transformTween;

    // The label, the first child of the bubble's first child.
    engine::Label* label() const;

protected:
    void start() override;
    void onDisable() override;
};
