/*
 * Picks the children a layout group arranges and places them one axis at a time. startOffset turns
 * padding, alignment and spare room into a start position; setChildAlongAxis then pins, optionally
 * sizes and moves one child.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

std::vector<GameObject*> LayoutGroup::rectChildren() const {
    std::vector<GameObject*> out;
    for (GameObject* child : gameObject().children()) {
        if (child->destroyed() || !child->activeSelf()) continue;
        auto* element = child->getComponent<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout) continue;
        out.push_back(child);
    }
    return out;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    // The values run row by row, three to a row: MiddleRight is 5, so 1 across (5 % 3 = 2) and 0.5
    // down (5 / 3 = 1).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::startOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = axisValue(transform().rectSize(), axis);
    const float surplus = available - required;
    // A surplus below 0 lets centred content overflow both edges equally. Width 100, paddings 10
    // and 10, content 40, centred: 10 + 40 * 0.5 = 30.
    return (axis == 0 ? padding.left : padding.top) + surplus * alignmentOnAxis(axis);
}

void LayoutGroup::setChildAlongAxis(GameObject& child, int axis, float pos, float size) {
    Transform& t = child.transform();
    // Pin the anchors to the top-left corner, keeping the child's current size.
    if (!(t.anchorMin == Vec2{0, 1}) || !(t.anchorMax == Vec2{0, 1})) {
        // Read before the anchors move, since the rectangle's size depends on them.
        Vec2 keep = t.rectSize();
        setAnchors(t, {0, 1}, {0, 1});
        resizeKeepingAnchors(t, keep);
    }
    if (size >= 0) {
        Vec2 delta = t.sizeDelta;
        setAxisValue(delta, axis, size);
        resizeKeepingAnchors(t, delta);
    }
    const float s = axisValue(t.sizeDelta, axis);
    Vec2 anchored = t.anchoredPosition();
    // `pos` grows downward but anchored y upward, hence the minus signs: pos 10, height 40, pivot
    // 0.5 gives -30.
    setAxisValue(anchored, axis, axis == 0 ? pos + s * t.pivot.x : -pos - s * (1 - t.pivot.y));
    t.setAnchoredPosition(anchored);
}

}  // namespace engine
