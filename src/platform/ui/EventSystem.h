#pragma once

#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Scene;

// The UI's input pass, run at the start of every frame (scene.system<EventSystem>()):
// places the screen-space canvases, ray-casts the pointer of scene.input() and
// sends the pointer events to the handlers of EventHandlers.h, then hands the
// typed text to the selected text input.
//
//   press:   pointer down to the hit object (or its nearest handler); the
//            object that would be dragged gets onInitializePotentialDrag.
//   drag:    once the pointer has moved pixelDragThreshold from the press, the
//            drag handler gets begin-drag and drag events; a press on another
//            object is then cancelled (it gets pointer up, never a click).
//   release: pointer up to the pressed object; a click when the top-most
//            click handler under the pointer is the one that was pressed; drop
//            and end-drag when a drag ran.
//   hover:   enter and exit as the top-most object changes.
// Events of a press and release fed in the same frame run in that order.
class EventSystem : public FrameSystem {
public:
    float pixelDragThreshold = 10;
    double doubleClickTime = 0.3;  // presses of the same object closer than this count up clickCount

    void earlyUpdate(Scene& scene) override;

    // Ray casts at the event's position into `results` (cleared first), top-most first.
    void raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
    std::vector<RaycastResult> raycastAll(Vec2 screenPoint);
    // Whether the pointer is over a UI object this frame.
    bool isPointerOverGameObject() const { return static_cast<bool>(pointer_.pointerCurrentRaycast.gameObject); }
    const PointerEventData& pointer() const { return pointer_; }

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null: nothing selected).
    void setSelectedGameObject(GameObject* object);

    // Canvases register themselves while enabled.
    void registerCanvas(Canvas& canvas);
    void unregisterCanvas(Canvas& canvas);
    std::vector<Canvas*> canvases() const;
    void arrangeCanvases();

private:
    void processPress(PointerEventData& e, GameObject* over, double now);
    void processDrag(PointerEventData& e);
    void processRelease(PointerEventData& e, GameObject* over);
    void processHover(PointerEventData& e, GameObject* over);
    void processText(const std::string& typed);

    Scene* scene_ = nullptr;
    std::vector<Ref<Canvas>> canvases_;
    PointerEventData pointer_;
    bool havePosition_ = false;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
