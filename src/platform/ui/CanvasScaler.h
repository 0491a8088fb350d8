#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"

namespace engine {

// Sits beside a root Canvas and sets how many screen pixels one canvas unit is.
class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        ConstantPixelSize,    // scaleFactor as given
        ScaleWithScreenSize,  // from the screen against referenceResolution
    };
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // blend of width and height ratios by matchWidthOrHeight
        Expand,              // the smaller ratio: the whole reference area fits
        Shrink,              // the larger ratio: the reference area covers the screen
    };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 = match the width, 1 = match the height

    // The factor for a screen of that size. The width-or-height blend is taken
    // on a logarithmic scale, so that matching halfway between a screen twice
    // as wide and one twice as high gives the same factor.
    float scaleFactorFor(const ScreenInfo& screen) const;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
