#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

// The bottom menu bar, which can grow to its parent's size and shrink back.
class BottomMenuUI : public engine::Component {
public:
    float initHeight = 0;     // the contracted height, taken at creation
    engine::Vec2 parentRect;  // the parent's size at the last expand
    engine::Tween rectTransformTween;

    void ToggleBottomMenu(bool pValue);
    void Expand();
    void Contract();

protected:
    void awake() override;
    void onDisable() override { rectTransformTween.kill(); }
};
