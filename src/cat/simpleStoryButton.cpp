/*
 * Drives the button that opens the story: its reward mark, its dressed cat and its tap. The mark
 * follows the story's record, which CheckExclamationMark asks for and onEnable merely reads if
 * present. Dressing picks the cat's character by name, stores it in the story and applies its
 * items to an avatar copied once and then kept. Every one of these entry points does nothing while
 * StoryMode is hidden.
 */
#include "cat/simpleStoryButton.h"

#include <algorithm>
#include <cctype>

#include "cat/CatAvatar.h"
#include "cat/SimpleStory.h"
#include "data/ContentManager.h"
#include "data/StoryMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "screens/ScreensManager.h"

namespace {

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has. The
    // characters are taken as unsigned since std::tolower is undefined for negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

const CatCharacter* simpleStoryButton::storyCat(const CatCharacterSO& characters, const std::string& name) {
    const auto& list = characters.listOfCatCharacters;
    for (const CatCharacter& character : list)
        if (sameIgnoringCase(character.CatCharacterName, name)) return &character;
    if (list.empty()) return nullptr;
    engine::Log::warning("no story cat is named \"" + name + "\": " + list.front().CatCharacterName + " stands in");
    return &list.front();
}

// Without a record the mark keeps its present state, as nothing is known about the reward.
void simpleStoryButton::setMarkFromRecord() {
    if (!story || !story->SimpleStorySave || !exclamationPoint) return;
    exclamationPoint->setActive(!story->SimpleStorySave->gotReward);
}

void simpleStoryButton::CheckExclamationMark() {
    if (StoryMode::hidden() || !story) return;
    // Must run before the mark is set, as setMarkFromRecord does nothing without a record.
    story->silentInit();
    setMarkFromRecord();
}

void simpleStoryButton::onEnable() {
    if (StoryMode::hidden()) return;
    setMarkFromRecord();
}

void simpleStoryButton::UpdateStoryButtonCatSkin() {
    if (StoryMode::hidden() || !story) return;
    const ContentManager* content = ContentManager::instance;
    const CatCharacter* character =
        content ? storyCat(content->catCharacterSO, story->currentStoryData.CatName) : nullptr;
    if (!character) {
        engine::Log::error("the story button has no story cat: the cat characters are missing");
        return;
    }
    // Stored by value, so the story keeps its own character independent of the list.
    story->currentStoryDataCat = *character;
    // Made only while the button has no cat, so later calls redress the same copy. If the main
    // avatar does not exist yet, the rest is skipped and a later call can still make it.
    if (!catAvatarButton && CatAvatar::Instance) {
        if (CatAvatar* copy = CatAvatar::Instance->SpawnCopy(*this)) {
            // The avatar's parent object is what gets moved and scaled, so the whole cat follows
            // the button.
            engine::GameObject& holder = *copy->rectTransformParent;
            holder.setParent(&gameObject(), false);
            holder.transform().localPosition = {};
            copy->targetScale = 0.5f;
            catAvatarButton = copy;
        }
    }
    engine::Transform& button = gameObject().transform();
    button.localScale = {1, 1, 1};
    if (CatAvatar* cat = catAvatarButton.get()) {
        if (cat->rectTransformParent) {
            cat->rectTransformParent->setActive(true);
            // Uses the avatar's own target scale: 0.5 gives {0.5, 0.5, 1}, half size on the
            // button.
            cat->rectTransformParent->transform().localScale = {cat->targetScale, cat->targetScale, 1};
        }
        cat->gameObject().setActive(true);
        cat->SetCustomisationCollar(character->GetCollarIndex());
        cat->SetCustomisationHat(character->GetHatIndex());
        cat->SetCustomisationCat(character->GetCatIndex());
        cat->SetCustomisationGlasses(character->GetGlassesIndex());
    }
    button.localScale = {1, 1, 1};
}

void simpleStoryButton::OpenStory() {
    if (StoryMode::hidden()) return;
    if (ScreensManager* screens = ScreensManager::instance) screens->displayStoryMenu(false);
}
