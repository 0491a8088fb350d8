#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

void ContentSizeFitter::rebuild() {
    GameObject& o = gameObject();
    if (!hasLayoutSize(o)) return;
    Transform& t = transform();
    Vec2 delta = t.sizeDelta;
    const Vec2 parentSize = t.parent() ? t.parent()->rectSize() : Vec2{};
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        const float size = mode == FitMode::MinSize ? layoutMinSize(o, axis) : layoutPreferredSize(o, axis);
        // The size stands whatever the anchors stretch.
        const float stretch =
            axisValue(parentSize, axis) * (axisValue(t.anchorMax, axis) - axisValue(t.anchorMin, axis));
        setAxisValue(delta, axis, size - stretch);
    }
    resizeKeepingAnchors(t, delta);
}

}  // namespace engine
