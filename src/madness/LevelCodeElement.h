#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

// One saved level code of the madness menu: its alias (or its code), a
// button that forgets it and one that puts its code into the code input.
class LevelCodeElement : public engine::Component {
public:
    engine::Ref<engine::Label> levelCodeText;
    std::string levelCode;
    std::string alias;
    // The madness menu's level-code input (MadnessScreen::trainingInputField).
    engine::Ref<engine::InputField> trainingInputField;

    // One entry of the saved-codes file: code, ":" and alias.
    void setUp(const std::string& entry);
    void removeFromMemories();
    void sendThatUpThere();
};
