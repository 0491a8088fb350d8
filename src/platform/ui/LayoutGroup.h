#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutController.h"

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places its children inside its rectangle. The children it lays out are the
// active ones without an ignoring LayoutElement, in sibling order; each gets
// its anchors at the parent's top-left corner and its anchored position from
// there (so the positions do not depend on the children's previous anchors).
class LayoutGroup : public LayoutController {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The group's own content size along an axis (0 = width, 1 = height).
    virtual float minSize(int axis) = 0;
    virtual float preferredSize(int axis) = 0;
    virtual float flexibleSize(int axis) { return 0; }
    int passOrder() const override { return 1; }

    std::vector<GameObject*> rectChildren() const;

protected:
    float alignmentOnAxis(int axis) const;
    // Where content of that size starts from the top-left, given the padding and alignment.
    float startOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places one child: `pos` from the parent's left (axis 0) or top (axis 1)
    // edge to the child's; with size >= 0 the child also takes that size.
    static void setChildAlongAxis(GameObject& child, int axis, float pos, float size = -1);
};

}  // namespace engine
