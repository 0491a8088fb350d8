#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

// The ray cast of one canvas tree: the hits at the event's position that lie
// at or below this object, top-most first. Every canvas is ray-cast by the
// event system whether or not it carries one of these.
class GraphicRaycaster : public Component {
public:
    // Appends to `results`.
    void raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results);
};

}  // namespace engine
