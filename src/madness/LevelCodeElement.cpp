/*
 * Splits one saved entry into code and alias for its row, and carries out the row's two buttons:
 * forget the code, or copy it into the code input.
 */
#include "madness/LevelCodeElement.h"

#include "data/SaveManager.h"
#include "data/SideFileEntries.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

// For example, "1.2.3.4.5:cat" shows "cat", while a bare "1.2.3.4.5" shows the code itself.
void LevelCodeElement::setUp(const std::string& entry) {
    const std::vector<std::string> parts = side_file_entries::split(entry, ':');
    if (parts.size() == 2) {
        levelCode = parts[0];
        alias = parts[1];
        if (levelCodeText) levelCodeText->text = alias.empty() ? levelCode : alias;
    } else if (parts.size() == 1) {
        levelCode = parts[0];
        alias.clear();
        if (levelCodeText) levelCodeText->text = levelCode;
    } else {
        // An alias that held a ":" (written before aliases were cleaned).
        levelCode = "0.0.0.0.0";
        alias = "empty";
    }
}

void LevelCodeElement::removeFromMemories() {
    SaveManager* saves = SaveManager::Instance;
    if (!saves) {
        engine::Log::error("no save manager: level code " + levelCode + " is not forgotten");
        return;
    }
    // The row is destroyed only if the save manager reports success; otherwise it stays in the
    // list.
    if (saves->removeFromMemory(levelCode)) engine::destroy(&gameObject());
}

void LevelCodeElement::sendThatUpThere() {
    if (trainingInputField) trainingInputField->setText(levelCode);
}
