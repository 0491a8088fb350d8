#pragma once

#include <string>

#include "cat/CatCharacter.h"
#include "platform/core/Ref.h"
#include "screens/SpawnableBehaviour.h"

class CatAvatar;
class SimpleStory;

// The title screen's story button: a cat of its own dressed as the story
// cat, and the mark shown while the story's reward is not taken. It is shown
// only by a successful load of the week's story.
class simpleStoryButton : public SpawnableBehaviour {
public:
    engine::Ref<CatAvatar> catAvatarButton;  // made on the first dressing, from the main cat's template
    engine::Ref<engine::GameObject> exclamationPoint;
    engine::Ref<SimpleStory> story;  // the story it opens (set with the scene)

    simpleStoryButton() { resetObjectState = MANUAL; }  // its cat stays its own when hidden

    // Loads or makes the story's record and sets the mark from it.
    void CheckExclamationMark();
    // The story cat on the button.
    void UpdateStoryButtonCatSkin();
    // The tap: the story screen.
    void OpenStory();

    // The story cat: the first character named `name` ignoring case, else the
    // list's first; null only for an empty list.
    static const CatCharacter* storyCat(const CatCharacterSO& characters, const std::string& name);

protected:
    void onEnable() override;

private:
    void setMarkFromRecord();
};
