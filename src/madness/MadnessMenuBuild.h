#pragma once

#include <string>

#include "platform/core/Math.h"

class MadnessScreen;
class RandomManager;
class UiBuild;

namespace engine {
class GameObject;
class InputField;
}  // namespace engine

// The madness menu as the scene lays it out: the season's numbers (score,
// best, rank), its items and ultimate item, the chests a run can give, the
// play and resume buttons, then the training part: a training turn, the
// level-code input and the saved codes.
struct MadnessMenuBuild {
    static MadnessScreen& build(UiBuild& ui, engine::GameObject& menu, RandomManager& madness);
    // A one-line text input on a plain plate, with its hint shown while empty.
    static engine::InputField& inputField(UiBuild& ui, engine::GameObject& parent, const std::string& name,
                                          const std::string& hintKey, engine::Vec2 anchor, engine::Vec2 position,
                                          engine::Vec2 size);
    // The chest types whose content the menu's chest buttons tell: a run's rewards.
    static constexpr int CHEST_TYPES[2] = {4, 5};
};
