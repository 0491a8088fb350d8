#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Scene;

// Every UI object under a screen point, top-most first. Counted are graphics
// with raycastTarget set that are active and enabled, under an enabled canvas,
// inside every mask above them, and not under a canvas group that stops ray
// casts. A widget that cannot be used (a non-interactable button) is still hit
// and so still covers what lies under it.
std::vector<RaycastResult> raycastUI(Scene& scene, Vec2 screenPoint);

// The top-most hit, or null.
GameObject* topMostUI(Scene& scene, Vec2 screenPoint);

}  // namespace engine
