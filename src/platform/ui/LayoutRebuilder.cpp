/*
 * Runs the registered layout controllers in order and answers what size an object asks for.
 * Controllers enter and leave the list as they are enabled and disabled; a pass copies the live
 * ones, sorts them by depth and rebuilds each. The frame number and screen size of the last full
 * pass are kept, so drawing repeats it only when one of them has changed. The size functions at
 * the end look at an enabled LayoutElement first, then at an enabled LayoutGroup.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {

namespace {
int depthOf(const GameObject& o) {
    int d = 0;
    for (const GameObject* p = o.parent(); p; p = p->parent()) ++d;
    return d;
}

void runInOrder(std::vector<LayoutController*> list) {
    std::vector<std::pair<int, LayoutController*>> keyed;
    for (auto* c : list) keyed.emplace_back(depthOf(c->gameObject()), c);
    // A parent sets the rectangle its children measure against, so smaller depths go first;
    // passOrder decides only on the same depth. The stable sort keeps list order for full ties.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return a.second->passOrder() < b.second->passOrder();
    });
    // An earlier rebuild may have disabled or destroyed a later entry, so the state is checked
    // right before each call.
    for (auto& [depth, c] : keyed)
        if (!c->destroyed() && c->isActiveAndEnabled()) c->rebuild();
}
}  // namespace

void LayoutController::onEnable() { scene().system<LayoutRebuilder>().registerLayout(*this); }
void LayoutController::onDisable() { scene().system<LayoutRebuilder>().unregisterLayout(*this); }

void LayoutRebuilder::endOfFrame(Scene& scene) {
    rebuildAll();
    noteLaidOut(scene);
}

void LayoutRebuilder::layOutForDrawing(Scene& scene) {
    // Done before the early return, so canvases are arranged for every drawing, even when the
    // layouts are still current.
    scene.system<EventSystem>().arrangeCanvases();
    const ScreenInfo& screen = scene.screen();
    if (laidOutFrame_ == scene.time().frameCount && laidOutWidth_ == screen.width && laidOutHeight_ == screen.height)
        return;
    rebuildAll();
    noteLaidOut(scene);
}

void LayoutRebuilder::noteLaidOut(Scene& scene) {
    laidOutFrame_ = scene.time().frameCount;
    laidOutWidth_ = scene.screen().width;
    laidOutHeight_ = scene.screen().height;
}

void LayoutRebuilder::rebuildAll() {
    // A separate list, because a rebuild that enables or disables a controller changes
    // controllers_ during the pass.
    std::vector<LayoutController*> live;
    for (auto& c : controllers_)
        if (LayoutController* controller = c.get(); controller && controller->isActiveAndEnabled())
            live.push_back(controller);
    runInOrder(live);
}

void LayoutRebuilder::forceRebuildLayoutImmediate(GameObject& root) {
    // Does not note the pass as done, so the regular one still covers the whole scene afterwards.
    runInOrder(root.getComponentsInChildren<LayoutController>());
}

void LayoutRebuilder::registerLayout(LayoutController& controller) {
    // Registering twice has no effect; a controller is rebuilt once per pass.
    for (auto& c : controllers_)
        if (c.get() == &controller) return;
    controllers_.emplace_back(&controller);
}

void LayoutRebuilder::unregisterLayout(LayoutController& controller) {
    // Also drops references whose controller is gone.
    controllers_.erase(std::remove_if(controllers_.begin(), controllers_.end(),
                                      [&](const Ref<LayoutController>& c) { return !c || c.get() == &controller; }),
                       controllers_.end());
}

// ---- content sizes ----

namespace {
LayoutElement* elementOf(GameObject& o) {
    auto* e = o.getComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}
LayoutGroup* groupOf(GameObject& o) {
    auto* g = o.getComponent<LayoutGroup>();
    return g && g->enabled() ? g : nullptr;
}
float pick(float width, float height, int axis) { return axis == 0 ? width : height; }
}  // namespace

bool hasLayoutSize(GameObject& object) { return elementOf(object) || groupOf(object); }

float layoutMinSize(GameObject& object, int axis) {
    if (auto* e = elementOf(object)) {
        float v = pick(e->minWidth, e->minHeight, axis);
        // 0 is a real value here and hides the group's own minimum; only a negative one falls
        // through.
        if (v >= 0) return v;
    }
    if (auto* g = groupOf(object)) return g->minSize(axis);
    return 0;
}

float layoutPreferredSize(GameObject& object, int axis) {
    float preferred = -1;
    if (auto* e = elementOf(object)) preferred = pick(e->preferredWidth, e->preferredHeight, axis);
    // An element without a preferred size defers to the group, and with no group the result starts
    // from 0.
    if (preferred < 0) preferred = groupOf(object) ? groupOf(object)->preferredSize(axis) : 0;
    // The preferred size is never below the minimum: preferred 60 with minimum 100 gives 100.
    return std::max(preferred, layoutMinSize(object, axis));
}

float layoutFlexibleSize(GameObject& object, int axis) {
    if (auto* e = elementOf(object)) {
        float v = pick(e->flexibleWidth, e->flexibleHeight, axis);
        if (v >= 0) return v;
    }
    if (auto* g = groupOf(object)) return g->flexibleSize(axis);
    return 0;
}

}  // namespace engine
