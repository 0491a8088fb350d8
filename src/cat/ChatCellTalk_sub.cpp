/*
 * On start the bubble moves into the story's chat content, takes its sibling place, grows in with
 * a tween, receives its text and then asks for a new chat layout. An empty StrBuffer decides both
 * the place and the text source.
 */
#include "cat/ChatCellTalk_sub.h"

#include "cat/ChatCell_Answer.h"
#include "cat/SimpleStory.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "screens/ScreensManager.h"

engine::Label* ChatCellTalk_sub::label() const {
    const auto& children = gameObject().children();
    if (children.empty() || children.front()->children().empty()) return nullptr;
    return children.front()->children().front()->getComponent<engine::Label>();
}

void ChatCellTalk_sub::start() {
    if (!story || !story->ChatBackground) return;
    engine::GameObject& content = *story->ChatBackground;
    engine::Transform& t = transform();
    gameObject().setParent(&content, false);
    t.localScale = {0.4f, 0.4f, t.localScale.z};
    if (StrBuffer.empty()) {
        int elements = 0;
        for (engine::GameObject* child : content.children())
            if (SimpleStory::isChatElement(*child)) ++elements;
        // The count is taken after joining the content: five chat elements give index 4.
        gameObject().setSiblingIndex(elements - 1);
    } else {
        // The part is an offset from its step's index: a step at 6 puts part 2 at 8.
        gameObject().setSiblingIndex(story->getElaborateSiblingIndex(storyIndex) + chatIndex);
    }
    transformTween.kill();
    transformTween = engine::tween::scaleTo(t, engine::Vec3{0.8f, 0.8f, 1}, 0.3f)
                         .setEase(engine::Ease::OutBack)
                         .setDelay(0.03f);
    if (engine::Label* text = label()) text->text = StrBuffer.empty() ? story->TextBuffer : StrBuffer;
    if (ScreensManager* screens = ScreensManager::Instance()) screens->ResetChatBackground();
}

// Stops the tween from scaling the bubble further once it is disabled.
void ChatCellTalk_sub::onDisable() { transformTween.kill(); }
