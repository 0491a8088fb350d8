/*
 * Narrows the scene-wide UI ray cast down to the hits in this object's own subtree, keeping their
 * order.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/core/Scene.h"
#include "platform/ui/UiRaycast.h"

namespace engine {

void GraphicRaycaster::raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    if (!isActiveAndEnabled()) return;
    for (RaycastResult& hit : raycastUI(scene(), eventData.position)) {
        // Climbs from the hit object; meeting this object on the way up proves the hit lies in its
        // subtree.
        for (GameObject* o = hit.gameObject.get(); o; o = o->parent())
            if (o == &gameObject()) {
                results.push_back(hit);
                break;
            }
    }
}

}  // namespace engine
