#pragma once

#include "platform/core/Component.h"

namespace engine {

class GameObject;

// Settings inherited by everything at and below its object: the drawn alpha is
// multiplied, and interaction or ray casts can be switched off for a whole
// panel. A group that ignores its parent groups stops the inheritance there.
// A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

// The combined effect of the groups on an object and its ancestors.
float groupAlpha(const GameObject& object);
bool groupsAllowInteraction(const GameObject& object);
bool groupsBlockRaycasts(const GameObject& object);

}  // namespace engine
