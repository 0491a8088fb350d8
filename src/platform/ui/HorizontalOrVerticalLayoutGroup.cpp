/*
 * Lays children out in one row or column, handling each axis on its own. Per-child sizes feed the
 * group's totals, and placement compares those totals with the actual rectangle to decide whether
 * children shrink towards their minimum, sit at their preferred size or share spare room. The axis
 * across the line has no sharing: there each child is fitted to the rectangle by itself.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::childSizes(GameObject& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    Sizes s;
    if (!control) {
        // An uncontrolled child has one fixed size, so its minimum and preferred are equal and
        // shrinking cannot affect its slot.
        s.min = s.preferred = axisValue(child.transform().rectSize(), axis);
    } else {
        s.min = layoutMinSize(child, axis);
        s.preferred = layoutPreferredSize(child, axis);
        s.flexible = layoutFlexibleSize(child, axis);
    }
    // Force-expand raises the weight to at least 1 but leaves a larger one alone, so such a child
    // still takes a bigger share.
    if (expand) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::totals(int axis) {
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    // True when this axis runs across the line: the width of a column or the height of a row.
    const bool across = vertical_ != (axis == 1);
    auto children = rectChildren();
    Sizes t{pad, pad, 0};
    for (GameObject* child : children) {
        Sizes s = childSizes(*child, axis);
        if (across) {
            // Across the line the largest child decides, padding included; along it the sizes add
            // up.
            t.min = std::max(s.min + pad, t.min);
            t.preferred = std::max(s.preferred + pad, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    // The loop added a gap after every child, one more than lies between them.
    if (!across && !children.empty()) {
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::placeAlong(int axis) {
    auto children = rectChildren();
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const float size = axisValue(transform().rectSize(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float align = alignmentOnAxis(axis);
    const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    const bool across = vertical_ != (axis == 1);

    if (across) {
        const float inner = size - pad;
        for (GameObject* child : children) {
            Sizes s = childSizes(*child, axis);
            // A flexible child fills the inner size, others stop at their preferred size, and
            // neither goes below its minimum. With size 200 and padding 20, a force-expanded child
            // of 100 gets a slot of 180.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
            const float start = startOffset(axis, required);
            if (control) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axisValue(child->transform().rectSize(), axis);
                // The child keeps its size and moves inside its slot: slot 180, own size 100 and
                // alignment 0.5 shift it by 40.
                setChildAlongAxis(*child, axis, start + (required - own) * align);
            }
        }
        return;
    }

    Sizes total = totals(axis);
    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    // Spare room is split by flexible weight. Two children of 100 with spacing 10 in a width of
    // 300 leave 90; with weight 1 each they get 45 more, so the slots are 145 wide and the second
    // starts at 155. With no weight at all, the whole line is aligned instead.
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = startOffset(axis, total.preferred - pad);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, all children shrink by the same fraction of their range: size 150
    // between a minimum of 100 and a preferred 200 gives 0.5. The check avoids dividing by zero.
    if (total.min != total.preferred) minMaxLerp = clamp01((size - total.min) / (total.preferred - total.min));
    for (GameObject* child : children) {
        Sizes s = childSizes(*child, axis);
        const float childSize = lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (control) {
            setChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float own = axisValue(child->transform().rectSize(), axis);
            setChildAlongAxis(*child, axis, pos + (childSize - own) * align);
        }
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::rebuild() {
    // Widths go first because a child's preferred height may depend on its width, as in a flexible
    // GridLayoutGroup.
    placeAlong(0);
    placeAlong(1);
}

}  // namespace engine
