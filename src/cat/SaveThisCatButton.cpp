/*
 * Lets the player name the cat's current look, save it, and step through or remove saved looks.
 * catName is the name that gets saved, equipped or removed, and catIndex is its place in the list
 * from savedNames. The list is read anew from the SaveManager each time, so the index has to be
 * brought back into range after it changes, which step does. showEditor switches between typing a
 * name and showing one.
 */
#include "cat/SaveThisCatButton.h"

#include "cat/CatAvatar.h"
#include "data/DataContext.h"
#include "data/SaveManager.h"
#include "platform/ui/InputField.h"

std::vector<std::string> SaveThisCatButton::savedNames() const {
    std::vector<std::string> names;
    if (const SaveManager* saves = SaveManager::Instance)
        for (const auto& [name, look] : saves->personnalCats) names.push_back(name);
    return names;
}

void SaveThisCatButton::showEditor(bool editor) {
    if (editCatObject) {
        // A look not saved yet starts from an empty name, not the one typed for the last look.
        if (editor && !editCatObject->activeSelf()) {
            if (auto* field = editCatObject->getComponentInChildren<engine::InputField>(true))
                field->setTextWithoutNotify("");
            if (validCatNameButton) validCatNameButton->interactable = false;
        }
        editCatObject->setActive(editor);
    }
    if (catName_text) catName_text->gameObject().setActive(!editor);
}

void SaveThisCatButton::updateNextButton() {
    // With a single saved look, the next one would be the same look again.
    if (nextCatButton) nextCatButton->setActive(savedNames().size() > 1);
}

void SaveThisCatButton::ResetPictureContent() {
    SaveManager* saves = SaveManager::Instance;
    // The current look is turned into its string form and searched among the saved ones; an empty
    // name means it is not saved, which opens the editor.
    catName = saves ? saves->getCatNameFromCatString(saves->changeCatIntoString()) : std::string();
    if (!catName.empty()) {
        equipCat();
        showEditor(false);
        setCatIndexFromName(catName);
    } else {
        showEditor(true);
        catIndex = 0;
    }
    updateNextButton();
}

void SaveThisCatButton::UpdateCatName(const std::string& pCatName) {
    catName = pCatName;
    if (catName_text) catName_text->text = catName;
    if (validCatNameButton) validCatNameButton->interactable = catName.size() > 1;
}

bool SaveThisCatButton::SaveThisCat() {
    SaveManager* saves = SaveManager::Instance;
    // The same length rule as for the button, so a direct call cannot save a shorter name: "A" is
    // refused, "Al" goes through.
    if (!saves || catName.size() <= 1) return false;
    if (!saves->saveActualCat(catName)) {
        // Refused (":" or "_" in the name, or the file could not be written):
        // the editor stays for another name.
        if (CatAvatar* cat = CatAvatar::Instance)
            cat->SpeakError(DataContext::current().text("cat_name_refused"), 3);
        return false;
    }
    showEditor(false);
    catIndex = 0;
    // From index 0, a step of -1 wraps to the last name in the list, which is then shown and
    // equipped.
    step(-1);
    updateNextButton();
    return true;
}

void SaveThisCatButton::equipPreviousCatOnTheList() { step(-1); }
void SaveThisCatButton::equipNextCatOnTheList() { step(+1); }

void SaveThisCatButton::step(int by) {
    showEditor(false);
    const std::vector<std::string> names = savedNames();
    if (names.empty()) return;
    const int count = static_cast<int>(names.size());
    // The remainder of a negative number is negative in C++, so count is added before the second
    // remainder. With 3 names, -1 gives (-1 + 3) % 3 = 2 and 3 gives 0.
    catIndex = ((catIndex + by) % count + count) % count;
    // catName has to be set before equipCat, which equips by that name.
    catName = names[static_cast<std::size_t>(catIndex)];
    if (catName_text) catName_text->text = catName;
    equipCat();
}

void SaveThisCatButton::removeActualcat() {
    SaveManager* saves = SaveManager::Instance;
    if (!saves) return;
    if (!catName.empty()) saves->removeCatFromMemory(catName);
    if (!savedNames().empty()) {
        // The next look takes the removed one's place.
        catIndex -= 1;
        equipNextCatOnTheList();
    } else {
        catName.clear();
        showEditor(true);
        catIndex = 0;
    }
    updateNextButton();
}

void SaveThisCatButton::equipCat() {
    if (SaveManager* saves = SaveManager::Instance) saves->equipCat(catName);
}

void SaveThisCatButton::setCatIndexFromName(const std::string& pCatName) {
    const std::vector<std::string> names = savedNames();
    // A name that is not in the list leaves both the index and the label as they were.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == pCatName) {
            catIndex = static_cast<int>(i);
            if (catName_text) catName_text->text = pCatName;
            return;
        }
}
