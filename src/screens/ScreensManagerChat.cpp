/*
 * Passes a chat background reset to the story menu's SimpleStory, if any.
 */
#include "cat/SimpleStory.h"
#include "screens/ScreensManager.h"

void ScreensManager::ResetChatBackground() {
    if (!storyMenu) return;
    if (auto* story = storyMenu->getComponent<SimpleStory>()) story->ResetChatBackGround();
}
