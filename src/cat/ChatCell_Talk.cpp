/*
 * Shows one dialogue step of a story as speech bubbles, either within the call or over several
 * seconds. SetTalkMessage raises story->TalkAnimationStarted, stores the text and hides the reply
 * button; the fast path then builds the bubbles itself, while the slow one sets needToTalk for the
 * next update to start WriteText. Both make one bubble per part of the text, then move the head
 * holder and finally the cell itself under the last bubble. The flag on the story is lowered when
 * the talk ends.
 */
#include "cat/ChatCell_Talk.h"

#include <algorithm>

#include "cat/CatAvatar.h"
#include "cat/ChatCellTalk_sub.h"
#include "cat/SimpleStory.h"
#include "cat/SimpleStoryData.h"
#include "data/CustomisationSO.h"
#include "data/DataContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/texture/Sprite.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/SoundManager.h"
#include "screens/UiSprites.h"

using engine::GameObject;

namespace {

constexpr float CELL_HEIGHT = 350;
constexpr float HEAD_X = 410;

}  // namespace

// A 1080 by 1920 display has the ratio 0.5625, so the width is 0.7 * 1080 = 756; 1536 by 2048 has
// 0.75 and gives 0.55 * 1536 = 844.8. A height of zero counts as narrow, which avoids the
// division.
engine::Vec2 ChatCell_Talk::cellSize(int displayWidth, int displayHeight) {
    const float width = static_cast<float>(displayWidth);
    const bool wide = displayHeight > 0 && width / static_cast<float>(displayHeight) > 0.65f;
    return {(wide ? 0.55f : 0.7f) * width, CELL_HEIGHT};
}

GameObject* ChatCell_Talk::headHolder() const {
    // Kept once found: the talk moves the holder out of the cell.
    if (!holder_ && !gameObject().children().empty()) holder_ = gameObject().children().front();
    return holder_.get();
}

// Goes through the kept holder, so the head is still found after the holder has moved under a
// bubble. Null when the holder has fewer than two children.
GameObject* ChatCell_Talk::head() const {
    GameObject* holder = headHolder();
    return holder && holder->children().size() > 1 ? holder->children()[1] : nullptr;
}

GameObject* ChatCell_Talk::typingBubble() const {
    return TalkMessage ? TalkMessage->gameObject().parent() : nullptr;
}

void ChatCell_Talk::hideHolderTail() const {
    GameObject* holder = headHolder();
    if (holder && !holder->children().empty()) holder->children().front()->setActive(false);
}

void ChatCell_Talk::showReplyButton(bool shown) const {
    if (story && story->replyButton) story->replyButton->setActive(shown);
}

// A prefab without the bubble component gets one added, so the caller can rely on the reference.
// The story is set after the object is instantiated.
ChatCellTalk_sub& ChatCell_Talk::makeBubble() {
    GameObject& object = scene().instantiate(speechBubble);
    ChatCellTalk_sub* bubble = object.getComponent<ChatCellTalk_sub>();
    if (!bubble) bubble = &object.addComponent<ChatCellTalk_sub>();
    bubble->story = story;
    return *bubble;
}

// noNeedAnswer is taken from every call, but the sizing and activation below run only on the
// first. A later SetStoryCellButton therefore still switches the reply button back on for the end
// of a typed talk.
void ChatCell_Talk::InitAnswerObject(bool pNoNeedAnswer) {
    noNeedAnswer = pNoNeedAnswer;
    if (IsInitiated) return;
    IsInitiated = true;
    const engine::ScreenInfo& display = scene().screen();
    transform().sizeDelta = cellSize(display.width, display.height);
    if (GameObject* typing = typingBubble()) typing->setActive(false);
    gameObject().setActive(true);
}

void ChatCell_Talk::SetCat(int catId, std::shared_ptr<engine::Sprite> collar, std::shared_ptr<engine::Sprite> glasses,
                           std::shared_ptr<engine::Sprite> hat) {
    auto setPicture = [](engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
        if (!image) return;
        image->sprite = std::move(sprite);
        CatAvatar::SetNativeSize(*image);
    };
    const CustomisationSO* catalogue = DataContext::current().catalogue;
    // An unknown or negative id leaves the four head pictures as they are; the collar, glasses and
    // hat are still applied.
    if (catalogue && catId >= 0) {
        const auto& cats = catalogue->listOfCats;
        const auto found = std::find_if(cats.begin(), cats.end(), [catId](const auto& cat) { return cat.id == catId; });
        if (found != cats.end()) {
            UiSprites& sprites = UiSprites::of(scene());
            setPicture(CatHead.get(), sprites.get(found->cat));
            setPicture(CatHead_earLeft.get(), sprites.get(found->ear_l));
            setPicture(CatHead_earRight.get(), sprites.get(found->ear_r));
            setPicture(CatHead_nose.get(), sprites.get(found->nose));
        }
    }
    // Unlike the glasses and hat, a null collar only empties the picture and leaves its object's
    // active state alone.
    setPicture(Collar.get(), std::move(collar));
    for (auto [image, sprite] : {std::pair{Glasses.get(), std::move(glasses)}, std::pair{Hat.get(), std::move(hat)}}) {
        if (!image) continue;
        // Read before the move below, which leaves the local pointer null.
        const bool shown = sprite != nullptr;
        setPicture(image, std::move(sprite));
        image->gameObject().setActive(shown);
    }
}

void ChatCell_Talk::SetStoryCellButton(const SimpleStoryData&, int) { InitAnswerObject(false); }

void ChatCell_Talk::SetCatName(const SimpleStoryData& data) {
    if (CatName) CatName->text = data.CatName;
}

void ChatCell_Talk::AdjustTransformScale() { transform().localScale = {0.8f, 0.8f, 1}; }

// In the slow mode nothing is typed until update runs, and a second call before then replaces the
// first text. In the fast mode the story's flag is up only for the length of the call.
void ChatCell_Talk::SetTalkMessage(int step, bool fast) {
    if (!story) return;
    story->TalkAnimationStarted = true;
    const std::string text = story->getDialogueStringCorrespondingToStringIndex(step);
    showReplyButton(false);
    talkContent = text;
    gameObject().setActive(true);
    if (!fast) {
        needToTalk = true;
        return;
    }
    const std::vector<std::string> parts = SimpleStory::splitParts(text);
    GameObject* typing = typingBubble();
    if (typing) typing->setActive(true);
    const float displayHeight = static_cast<float>(scene().screen().height);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Set before the bubble is made, so the story already holds this part while the bubble
        // object is being created.
        story->TextBuffer = parts[i];
        ChatCellTalk_sub& bubble = makeBubble();
        bubble.StrBuffer = parts[i];
        bubble.storyIndex = step;
        bubble.chatIndex = static_cast<int>(i);
        // Only the last part takes the head and the cell. The order matters for a first talk:
        // headHolder finds the holder as the cell's first child and keeps it before it is moved
        // away. A text with no parts moves nothing.
        if (i + 1 == parts.size()) {
            if (GameObject* holder = headHolder()) {
                holder->setParent(&bubble.gameObject(), false);
                holder->transform().localScale = {1, 1, 1};
            }
            if (GameObject* catHead = head()) {
                const float z = catHead->transform().localPosition.z;
                // The height follows the display: 0.035 * 1920 is 67.2. The typed talk uses
                // another offset, below the bubble's origin.
                catHead->transform().localPosition = {HEAD_X, 0.035f * displayHeight, z};
            }
            hideHolderTail();
            gameObject().setParent(&bubble.gameObject(), false);
        } else if (typing) {
            typing->setActive(true);
        }
    }
    if (TalkMessage) TalkMessage->text = text;
    // The speech is in its bubbles: the typing bubble would only say it again.
    if (typing) typing->setActive(false);
    story->TalkAnimationStarted = false;
}

void ChatCell_Talk::update() {
    if (!needToTalk) return;
    // Cleared before the routine starts, so one request gives one talk.
    needToTalk = false;
    startRoutine(WriteText(talkContent));
}

// The text is taken by value because the routine lives across many waits, during which talkContent
// may be replaced. Each part takes 3 * 0.6 seconds of dots and 0.35 after its bubble, 2.15 in all.
// Two parts thus take about 1.1 + 4.3 + 2.3 = 7.7 seconds until the reply button may appear.
engine::Routine ChatCell_Talk::WriteText(std::string text) {
    co_await engine::waitSeconds(0.1);
    if (TalkMessage) TalkMessage->text.clear();
    co_await engine::waitSeconds(1);
    if (GameObject* typing = typingBubble()) typing->setActive(true);
    const std::vector<std::string> parts = SimpleStory::splitParts(text);
    co_await engine::endOfFrame();
    ChatCellTalk_sub* last = nullptr;
    for (std::size_t j = 0; j < parts.size(); ++j) {
        for (int round = 0; round < 3; ++round) {
            co_await engine::waitSeconds(0.3);
            if (TalkMessage) TalkMessage->text = ".";
            co_await engine::waitSeconds(0.15);
            if (TalkMessage) TalkMessage->text = "..";
            co_await engine::waitSeconds(0.15);
            if (TalkMessage) TalkMessage->text = "...";
        }
        // Started, not awaited: the mouth moves for about 0.6 seconds while the bubble, the sound
        // and the next dots go on.
        startRoutine(MoveMouth(0.6f));
        if (GameObject* typing = typingBubble()) typing->setActive(false);
        if (story) story->TextBuffer = parts[j];
        // The bubble is given only the story here, so TextBuffer must already hold this part.
        last = &makeBubble();
        if (SoundManager::Instance) SoundManager::Instance->playSound(SoundManager::NOTIF);
        co_await engine::waitSeconds(0.35);
        if (j + 1 < parts.size())
            if (GameObject* typing = typingBubble()) typing->setActive(true);
    }
    co_await engine::waitSeconds(0.5);
    // Kept as a Ref through the waits below and tested before each use. It is null when the text
    // had no parts, and then neither the holder nor the cell is moved.
    engine::Ref<GameObject> lastBubble = last ? &last->gameObject() : nullptr;
    GameObject* catHead = head();
    // Remembered before the shrink, so the head grows back to the size it had and not to a fixed
    // one.
    const engine::Vec3 scale = catHead ? catHead->transform().localScale : engine::Vec3{1, 1, 1};
    if (catHead) {
        transformCatHeadTween.kill();
        transformCatHeadTween = engine::tween::scaleTo(catHead->transform(), engine::Vec3{0, 0, 0}, 0.3f)
                                    .setEase(engine::Ease::OutBack)
                                    .setDelay(0.03f);
    }
    co_await engine::waitSeconds(0.3);
    if (GameObject* holder = headHolder(); holder && lastBubble) holder->setParent(lastBubble.get(), false);
    // Looked up again, since the pointer from before the wait may no longer be valid.
    if ((catHead = head())) {
        const float z = catHead->transform().localPosition.z;
        catHead->transform().localPosition = {HEAD_X, -0.05f * static_cast<float>(scene().screen().height), z};
        // With its delay the shrink lasts 0.33 seconds but the wait was 0.3, so it can still be
        // running. Ending it here keeps two tweens from writing the same scale.
        transformCatHeadTween.kill();
        transformCatHeadTween =
            engine::tween::scaleTo(catHead->transform(), scale, 0.3f).setEase(engine::Ease::OutBack).setDelay(0.03f);
    }
    hideHolderTail();
    co_await engine::waitSeconds(0.5);
    if (lastBubble) gameObject().setParent(lastBubble.get(), false);
    co_await engine::waitSeconds(1);
    if (story) story->TalkAnimationStarted = false;
    // The reply comes last, after the story's flag is down, and only when this step needs an
    // answer.
    if (!noNeedAnswer) showReplyButton(true);
}

// The time is counted in nominal steps of 0.06, so 0.6 gives about ten rounds. The mouth is left
// on the second frame when there is one.
engine::Routine ChatCell_Talk::MoveMouth(float time) {
    for (float counter = 0; counter < time; counter += 0.06f) {
        if (mouthSprite && !SpriteTalkingAnimation.empty()) mouthSprite->sprite = SpriteTalkingAnimation.front();
        co_await engine::waitSeconds(0.06);
        if (mouthSprite && SpriteTalkingAnimation.size() > 1) mouthSprite->sprite = SpriteTalkingAnimation[1];
    }
}

// The head's tween would otherwise go on while the cell is disabled.
void ChatCell_Talk::onDisable() { transformCatHeadTween.kill(); }
