#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/Tween.h"

class ChatCellTalk_sub;
class SimpleStory;
struct SimpleStoryData;

namespace engine {
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace engine

// The story cat's talk in the chat: a step's speech shown as speech bubbles,
// at once, or typed behind dots with the cat's mouth moving and a
// notification sound per bubble; then its head settles by the last bubble.
//
// Its layout: the first child is the head holder, whose second child is the
// cat head and whose first child is hidden once the talk ends; the typing
// bubble is the parent of TalkMessage.
class ChatCell_Talk : public engine::Component {
public:
    engine::Ref<SimpleStory> story;
    engine::Ref<engine::Label> TalkMessage;
    engine::Ref<engine::Label> CatName;
    engine::Ref<engine::Image> CatHead, CatHead_earLeft, CatHead_earRight, CatHead_nose, Collar, Glasses, Hat;
    bool IsInitiated = false;
    bool needToTalk = false;
    std::string talkContent;
    bool noNeedAnswer = false;
    engine::Prefab speechBubble;
    engine::Ref<engine::Image> mouthSprite;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteTalkingAnimation;  // two mouth frames
    engine::Tween transformCatHeadTween;

    // The cell's size at that screen shape: 0.55 of the display's width when
    // its width / height is above 0.65, else 0.7, and 350 high.
    static engine::Vec2 cellSize(int displayWidth, int displayHeight);

    void InitAnswerObject(bool pNoNeedAnswer);
    void SetCat(int catId, std::shared_ptr<engine::Sprite> collar, std::shared_ptr<engine::Sprite> glasses,
                std::shared_ptr<engine::Sprite> hat);
    void SetStoryCellButton(const SimpleStoryData& data, int k);
    void SetCatName(const SimpleStoryData& data);
    void SetTalkMessage(int step, bool fast);
    void AdjustTransformScale();
    void HideSmallAnswerObject() {}
    engine::Routine WriteText(std::string text);
    engine::Routine MoveMouth(float time);

protected:
    void update() override;
    void onDisable() override;

private:
    engine::GameObject* headHolder() const;
    engine::GameObject* head() const;
    engine::GameObject* typingBubble() const;
    void hideHolderTail() const;
    ChatCellTalk_sub& makeBubble();
    void showReplyButton(bool shown) const;

    mutable engine::Ref<engine::GameObject> holder_;
};
