/*
 * Combines the enabled groups on an object and its ancestors, read afresh on each call. The three
 * queries share one upward walk and differ only in what they gather and when they stop it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// Calls `visit` for each enabled group from the object up, until one ignores
// its parents or `visit` returns false.
template <class F>
void forEachGroup(const GameObject& object, F visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        // Checked only after the whole object is visited, so a second group beside one that
        // ignores its parents still counts.
        bool stop = false;
        for (auto& c : o->components()) {
            auto* group = dynamic_cast<CanvasGroup*>(c.get());
            if (!group || group->destroyed() || !group->enabled()) continue;
            if (!visit(*group)) return;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float groupAlpha(const GameObject& object) {
    float alpha = 1;
    // Alphas multiply: 0.5 inside 0.5 gives 0.25.
    forEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool groupsAllowInteraction(const GameObject& object) {
    bool allowed = true;
    forEachGroup(object, [&](const CanvasGroup& g) {
        allowed = g.interactable;
        // The first refusal ends the walk, so a group higher up cannot allow it again.
        return allowed;
    });
    return allowed;
}

bool groupsBlockRaycasts(const GameObject& object) {
    bool blocks = true;
    forEachGroup(object, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
