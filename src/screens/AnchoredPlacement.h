#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Keeps its object at one anchored position while the parent's rectangle
// changes size: a transform keeps its local position, so a child anchored to
// an edge of a growing parent would otherwise stay where the edge was.
class AnchoredPlacement : public engine::Component {
public:
    engine::Vec2 anchoredPosition{};

    // Takes the object's current anchored position as the one to keep.
    void keepCurrent();

protected:
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

private:
    void apply();
};
