/*
 * Works out a graphic's canvas, alpha, visibility and hit area on demand from its object and those
 * above it; nothing is cached here.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

Canvas* Graphic::canvas() const { return Canvas::of(gameObject()); }

float Graphic::visibleAlpha() const { return visibleAlpha(groupAlpha(gameObject())); }

bool Graphic::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    // One disabled canvas, on the object or at any level above, hides the graphic even when a
    // nearer canvas is enabled.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return false;
    return canvas() != nullptr && visibleAlpha() > 0;
}

bool Graphic::containsScreenPoint(Vec2 p) const {
    Rect r = transform().worldRect();
    return r.width > 0 && r.height > 0 && p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

}  // namespace engine
