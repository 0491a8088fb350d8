/*
 * Computes the factor that Canvas::scaleFactor() asks for, and has the canvas placed again when
 * the scaler is switched on or off.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

float CanvasScaler::scaleFactorFor(const ScreenInfo& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less would break the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1;
    const float rw = static_cast<float>(screen.width) / referenceResolution.x;
    const float rh = static_cast<float>(screen.height) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    // Ratios of 2 and 0.5 matched at 0.5 give exp2((1 - 1) / 2) = 1, where a plain average would
    // give 1.25.
    return std::exp2(lerp(std::log2(rw), std::log2(rh), match));
}

void CanvasScaler::onEnable() {
    if (auto* canvas = gameObject().getComponent<Canvas>()) canvas->arrange();
}

void CanvasScaler::onDisable() {
    if (auto* canvas = gameObject().getComponent<Canvas>()) canvas->arrange();
}

}  // namespace engine
