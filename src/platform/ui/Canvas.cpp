/*
 * Places screen-space root canvases on the screen and answers questions about nesting by walking
 * up the parents. Enabling a canvas registers it with the EventSystem and places it at once; from
 * then on the EventSystem calls arrange() in each early update. Nested and world-space canvases
 * pass through arrange() untouched.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Scene.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiMath.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortingOrder() {
    for (Canvas* c = this; c;) {
        // The nearest canvas that overrides decides, not always the root: a plain canvas inside an
        // overriding one of order 5 gives 5, even when the root has 0.
        if (c->overrideSorting || c->isRootCanvas()) return c->sortingOrder;
        GameObject* parent = c->gameObject().parent();
        c = parent ? Canvas::of(*parent) : nullptr;
    }
    return sortingOrder;
}

float Canvas::scaleFactor() {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1;
    auto* scaler = root->gameObject().getComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1;
    float s = scaler->scaleFactorFor(scene().screen());
    return s > 0 ? s : 1;
}

void Canvas::arrange() {
    if (destroyed() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const ScreenInfo& screen = scene().screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // On a 1920x1080 screen a factor of 2 gives a rectangle of 960x540 units, which the scale
    // below brings back to 1920x1080 pixels.
    const float s = scaleFactor();
    Transform& t = transform();
    t.anchorMin = t.anchorMax = t.pivot = {0.5f, 0.5f};
    // Widgets anchored to the screen's edges follow them when the screen changes.
    uimath::resizeKeepingAnchors(t, {w / s, h / s});
    t.localEulerAngles = {};
    // A canvas may hang under a plain object (a manager); cancel that object's scale.
    Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3::one();
    // A parent scale of 0 cannot be cancelled, so the value is then left undivided.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    t.localScale = {div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)};
    // The pivot is the centre, so half the screen size puts the bottom left corner at the origin.
    t.setPosition({w / 2, h / 2, 0});
}

void Canvas::forceUpdateCanvases(Scene& scene) {
    // Placement goes first because layouts may read the size of the canvas.
    scene.system<EventSystem>().arrangeCanvases();
    scene.system<LayoutRebuilder>().rebuildAll();
}

Canvas* Canvas::of(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (Canvas* c = o->getComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::awake() {
    // Make sure the per-frame UI passes exist before the first frame runs.
    scene().system<EventSystem>();
    scene().system<LayoutRebuilder>();
}

void Canvas::onEnable() {
    scene().system<EventSystem>().registerCanvas(*this);
    arrange();
}

void Canvas::onDisable() { scene().system<EventSystem>().unregisterCanvas(*this); }

}  // namespace engine
