#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

void ContentSizeFitter::rebuild() {
    GameObject& o = gameObject();
    const Label* text = hasLayoutSize(o) ? nullptr : o.getComponent<Label>();
    if (!hasLayoutSize(o) && !text) return;
    Transform& t = transform();
    Vec2 delta = t.sizeDelta;
    const Vec2 parentSize = t.parent() ? t.parent()->rectSize() : Vec2{};
    for (int axis = 0; axis < 2; ++axis) {
        FitMode mode = axis == 0 ? horizontalFit : verticalFit;
        if (mode == FitMode::Unconstrained) continue;
        float size = 0;
        if (text) {
            // A text's least size is none; its preferred one is what it takes,
            // lines broken at the width it has unless that width is being fitted too.
            if (mode == FitMode::PreferredSize) {
                const float wrap = horizontalFit == FitMode::Unconstrained ? t.rectSize().x : 0;
                size = axisValue(preferredTextSize(*text, axis == 0 ? 0 : wrap), axis);
            }
        } else {
            size = mode == FitMode::MinSize ? layoutMinSize(o, axis) : layoutPreferredSize(o, axis);
        }
        // The size stands whatever the anchors stretch.
        const float stretch =
            axisValue(parentSize, axis) * (axisValue(t.anchorMax, axis) - axisValue(t.anchorMin, axis));
        setAxisValue(delta, axis, size - stretch);
    }
    resizeKeepingAnchors(t, delta);
}

}  // namespace engine
