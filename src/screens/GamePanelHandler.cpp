#include "screens/GamePanelHandler.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "screens/TransformExtension.h"

namespace {
float distance(engine::Vec2 a, engine::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void GamePanelHandler::update() {
    const engine::Input& input = scene().input();
    if (input.touchCount() != 2 || !isActiveAndEnabled()) {
        firstTouch = true;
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
