#pragma once

#include "platform/core/Component.h"

namespace engine {

// A component that sets sizes or positions of rectangles: layout groups and
// content-size fitters. The layout pass runs them every frame, parents before
// children, and on one object the fitter before the group.
class LayoutController : public Component {
public:
    virtual void rebuild() = 0;
    // Lower runs first on the same object.
    virtual int passOrder() const = 0;

protected:
    void onEnable() override;
    void onDisable() override;
};

// The size a layout gives an object along an axis (0 = width, 1 = height): its
// LayoutElement's value when set, else its layout group's, else 0 (a plain
// rectangle has no content size here: text and sprite sizes belong to the backend).
float layoutMinSize(GameObject& object, int axis);
float layoutPreferredSize(GameObject& object, int axis);
float layoutFlexibleSize(GameObject& object, int axis);
// Whether anything on the object gives it a content size (a group or an element).
bool hasLayoutSize(GameObject& object);

}  // namespace engine
