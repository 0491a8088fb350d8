#pragma once

#include "platform/ui/LayoutController.h"

namespace engine {

// Sizes its own object to the content size its layout group (or LayoutElement)
// gives, along the chosen axes; a scroll view's content grows with its list.
// On an object with neither it changes nothing.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void rebuild() override;
    int passOrder() const override { return 0; }
};

}  // namespace engine
