#include "screens/GamePanelHandler.h"

#include <cmath>
#include <optional>

#include "platform/core/Scene.h"
#include "screens/TransformExtension.h"

namespace {
float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void GamePanelHandler::update() {
    const engine::Input& input = scene().input();
    if (input.touchCount() != 2 || !isActiveAndEnabled()) {
        firstTouch = true;
        // The desktop's pinch, Ctrl and the wheel, measures from its own start the same way.
        const std::optional<float> wheel = input.wheelPinch();
        if (wheel && isActiveAndEnabled() && *wheel > 0.8f) TransformExtension::setXYScale(transform(), *wheel, *wheel);
        return;
    }
    touchZero = input.getTouch(0);
    touchOne = input.getTouch(1);
    const float current = distance(touchZero.position, touchOne.position);
    if (firstTouch) {
        firstmagintude = current;
        firstTouch = false;
    }
    // Two fingers on the same point give no distance to measure from: the
    // pinch starts at the next frame instead.
    if (!(firstmagintude > 0)) {
        firstTouch = true;
        return;
    }
    const float scale = current / firstmagintude;
    if (scale > 0.8f) TransformExtension::setXYScale(transform(), scale, scale);
}
