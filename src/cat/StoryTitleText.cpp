/*
 * Writes the story screen's title each time the component is enabled, from the story's current
 * data, so a story changed meanwhile shows on the next enabling.
 */
#include "cat/StoryTitleText.h"

#include "cat/SimpleStory.h"
#include "data/LanguageManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"

std::string StoryTitleText::storyPart(const SimpleStoryData& story) {
    // The extra 1 is the separator: "Milo_03" with cat "Milo" cuts 5 characters and leaves "03".
    const std::size_t cut = story.CatName.size() + 1;
    if (story.textDB_radical.size() < cut) {
        engine::Log::warning("the story's prefix \"" + story.textDB_radical + "\" is shorter than its cat's name: shown whole");
        return story.textDB_radical;
    }
    return story.textDB_radical.substr(cut);
}

std::string StoryTitleText::titleOf(const SimpleStoryData& story) {
    return LanguageManager::getString("Talk_") + " " + LanguageManager::getStoryString(story.CatName) + " " +
           storyPart(story);
}

void StoryTitleText::onEnable() {
    if (!story) return;
    engine::Label* shown = label ? label.get() : gameObject().getComponent<engine::Label>();
    if (shown) shown->text = titleOf(story->currentStoryData);
}
