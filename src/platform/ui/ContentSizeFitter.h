#pragma once

#include "platform/ui/LayoutController.h"

namespace engine {

// Sizes its own object to the content size its layout group (or LayoutElement)
// gives, along the chosen axes; a scroll view's content grows with its list.
// A text label with neither is sized to its text (its height wrapped at its
// width when only the height is fitted). On anything else it changes nothing.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void rebuild() override;
    int passOrder() const override { return 0; }
};

}  // namespace engine
