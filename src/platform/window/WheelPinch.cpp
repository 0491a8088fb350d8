#include "platform/window/WheelPinch.h"

#include <algorithm>
#include <cmath>

namespace engine {

void WheelPinch::wheel(float notches, bool ctrlHeld) {
    if (!ctrlHeld || !std::isfinite(notches)) {
        scale_.reset();
        return;
    }
    // Bounded, as fingers are by the screen: a spun wheel never zooms without end.
    scale_ = std::clamp(scale_.value_or(1.0f) * std::pow(1.1f, notches), 0.05f, 20.0f);
}

}  // namespace engine
