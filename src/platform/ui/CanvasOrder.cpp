/*
 * Builds the bottom-to-top list of canvases that start a drawing layer, from those registered with
 * the EventSystem. Each one gets its sorting order and its path of sibling indices, and the layers
 * are sorted by the first and then the second.
 */
#include "platform/ui/CanvasOrder.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

// Sibling indices from the scene root down; `roots` is the scene's root order.
std::vector<int> hierarchyPath(const GameObject& object, const std::vector<GameObject*>& roots) {
    // The third child of the second root has the path {1, 2}.
    std::vector<int> path;
    const GameObject* o = &object;
    for (; o->parent(); o = o->parent()) path.push_back(o->siblingIndex());
    path.push_back(static_cast<int>(std::find(roots.begin(), roots.end(), o) - roots.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

// A disabled canvas above hides everything below it.
bool drawnByAncestors(const Canvas& canvas) {
    // Starts at the parent, as the caller tests the canvas itself.
    for (GameObject* o = canvas.gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(Scene& scene) {
    struct Layer {
        Canvas* canvas;
        int order;
        std::vector<int> path;
    };
    std::vector<Layer> layers;
    const std::vector<GameObject*> roots = scene.roots();
    for (Canvas* c : scene.system<EventSystem>().canvases()) {
        if (!c->isActiveAndEnabled() || !(c->isRootCanvas() || c->overrideSorting) || !drawnByAncestors(*c)) continue;
        layers.push_back({c, c->effectiveSortingOrder(), hierarchyPath(c->gameObject(), roots)});
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        if (a.order != b.order) return a.order < b.order;
        // Paths compare index by index and a prefix comes first, so {1} < {1, 2} < {2}: a canvas
        // draws before the ones nested in it.
        return a.path < b.path;
    });
    std::vector<Canvas*> ordered;
    ordered.reserve(layers.size());
    for (const Layer& layer : layers) ordered.push_back(layer.canvas);
    return ordered;
}

}  // namespace engine
