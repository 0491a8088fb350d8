/*
 * Finds the UI objects under a screen point by walking the canvas layers from the top-most down
 * and listing each layer's hits front to back. A fresh Walker descends one layer's tree, and for a
 * graphic that contains the point passesFilters climbs back up through the masks and groups above
 * it. topMostUI takes the front of that list, so its answer rests on the order built here.
 */
#include "platform/ui/UiRaycast.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {

namespace {

// The left and bottom edges count, the right and top ones do not, so a shared edge belongs to one
// rectangle: with x = 0 and width 10, 0 is inside and 10 is not.
bool insideRect(const GameObject& o, Vec2 p) {
    Rect r = o.transform().worldRect();
    return r.width > 0 && r.height > 0 && p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}


// Masks and canvas groups between the graphic and the top of its canvas tree.
bool passesFilters(const GameObject& object, Vec2 p) {
    bool ignoreParentGroups = false;
    for (const GameObject* o = &object; o;) {
        bool goOn = true;
        for (auto& c : o->components()) {
            Component* comp = c.get();
            if (comp->destroyed()) continue;
            // Read before the enabled check, so even a disabled canvas with overrideSorting ends
            // the climb, once this object's other components are tested.
            if (auto* canvas = dynamic_cast<Canvas*>(comp); canvas && canvas->overrideSorting) goOn = false;
            if (!comp->enabled()) continue;
            if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                // Skips groups only; masks higher up must still contain the point.
                if (ignoreParentGroups) continue;
                if (!group->blocksRaycasts) return false;
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            } else if (dynamic_cast<Mask*>(comp) || dynamic_cast<RectMask2D*>(comp)) {
                if (!insideRect(*o, p)) return false;
            }
        }
        o = goOn ? o->parent() : nullptr;
    }
    return true;
}


struct Walker {
    Vec2 point;
    int order = 0;
    int depth = 0;
    std::vector<RaycastResult> hits;

    void visit(GameObject& o, bool isLayerRoot) {
        if (o.destroyed() || !o.activeSelf()) return;
        if (!isLayerRoot)
            if (auto* canvas = o.getComponent<Canvas>(); canvas && (!canvas->enabled() || canvas->overrideSorting))
                return;  // not drawn, or drawn as a layer of its own
        // Not lowered on the way back, so it gives visiting order, not nesting: root 1, A 2, A's
        // child 3, A's next sibling B 4, and B sorts first.
        ++depth;
        for (auto& c : o.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || g->destroyed() || !g->enabled() || !g->raycastTarget) continue;
            if (!g->containsScreenPoint(point) || !passesFilters(o, point)) continue;
            RaycastResult hit;
            hit.gameObject = &o;
            hit.graphic = g;
            hit.sortingOrder = order;
            hit.depth = depth;
            hit.screenPosition = point;
            hits.push_back(hit);
            // One hit per object, however many of its graphics contain the point.
            break;
        }
        std::vector<Ref<GameObject>> children(o.children().begin(), o.children().end());
        for (auto& child : children)
            if (child) visit(*child, false);
    }
};


}  // namespace

std::vector<RaycastResult> raycastUI(Scene& scene, Vec2 screenPoint) {
    std::vector<Canvas*> layers = canvasesInDrawOrder(scene);
    std::reverse(layers.begin(), layers.end());  // top-most layer first
    std::vector<RaycastResult> results;
    for (Canvas* layer : layers) {
        Walker walker;
        walker.point = screenPoint;
        walker.order = layer->effectiveSortingOrder();
        walker.visit(layer->gameObject(), true);
        std::stable_sort(walker.hits.begin(), walker.hits.end(),
                         [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
        results.insert(results.end(), walker.hits.begin(), walker.hits.end());
    }
    return results;
}

GameObject* topMostUI(Scene& scene, Vec2 screenPoint) {
    auto hits = raycastUI(scene, screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

}  // namespace engine
