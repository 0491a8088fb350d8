/*
 * Turns the pointer and the typed text of a frame into events on UI objects. earlyUpdate() places
 * the canvases, casts a ray at the pointer, then handles press, drag, release, hover and text in
 * that order. The steps share their state through pointer_: a press picks the pressed and the
 * draggable object, a drag may take the press away, and a release clears both.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventDispatch.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiRaycast.h"

namespace engine {

namespace {
bool farEnoughToDrag(Vec2 press, Vec2 now, float threshold, bool useThreshold) {
    if (!useThreshold) return true;
    Vec2 d = now - press;
    // Squares are compared, which needs no root: with a threshold of 10, a move of (6, 8) gives 36
    // + 64 = 100 and starts the drag.
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

// The nearest object that is the same as, or an ancestor of, both.
GameObject* commonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

void EventSystem::registerCanvas(Canvas& canvas) {
    scene_ = &canvas.scene();
    for (auto& c : canvases_)
        if (c.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void EventSystem::unregisterCanvas(Canvas& canvas) {
    // References that have gone null are swept out along with the canvas.
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; }),
                    canvases_.end());
}

std::vector<Canvas*> EventSystem::canvases() const {
    std::vector<Canvas*> live;
    for (auto& c : canvases_)
        if (Canvas* canvas = c.get()) live.push_back(canvas);
    return live;
}

void EventSystem::arrangeCanvases() {
    for (Canvas* c : canvases()) c->arrange();
}

void EventSystem::raycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // No scene is known until a canvas registers or the first early update runs.
    if (scene_) results = raycastUI(*scene_, eventData.position);
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screenPoint) {
    return scene_ ? raycastUI(*scene_, screenPoint) : std::vector<RaycastResult>{};
}

void EventSystem::setSelectedGameObject(GameObject* object) {
    if (selecting_) return;  // a select handler that selects again would loop
    if (object && object->destroyed()) object = nullptr;
    if (selected_.get() == object) return;
    selecting_ = true;
    GameObject* old = selected_.get();
    // Deselect handlers still find the old object selected; select handlers find the new one.
    sendEvent<DeselectHandler>(old, [](DeselectHandler& h) { h.onDeselect(); });
    selected_ = object;
    sendEvent<SelectHandler>(object, [](SelectHandler& h) { h.onSelect(); });
    // Reached even when a handler throws, because sendEvent() catches and logs it.
    selecting_ = false;
}

void EventSystem::earlyUpdate(Scene& scene) {
    scene_ = &scene;
    arrangeCanvases();

    Input& input = scene.input();
    PointerEventData& e = pointer_;
    const Vec2 position = input.mousePosition();
    // The first frame has no earlier position, so it counts as no movement.
    e.delta = havePosition_ ? position - e.position : Vec2{};
    e.position = position;
    havePosition_ = true;

    auto hits = raycastUI(scene, position);
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* over = e.pointerCurrentRaycast.gameObject.get();

    const bool pressed = input.getMouseButtonDown();
    const bool released = input.getMouseButtonUp();
    if (pressed) processPress(e, over, scene.time().time);
    // The frame of the release still drags, so the last movement arrives before the drag ends.
    if (e.pointerDrag && (input.getMouseButton() || released)) processDrag(e);
    if (released) processRelease(e, over);
    processHover(e, over);
    // Text goes last, so it reaches the selection that this frame's press has left.
    if (!input.inputString().empty()) processText(input.inputString());
}

void EventSystem::processPress(PointerEventData& e, GameObject* over, double now) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.used = false;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    // Pressing outside the selected object deselects it (a text field ends its edit).
    if (findEventHandler<SelectHandler>(over) != selected_.get()) setSelectedGameObject(nullptr);

    GameObject* pressedObject =
        sendEventUpwards<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.onPointerDown(e); });
    // An object that handles only clicks must still become the pressed one, or the release would
    // have nothing to click.
    if (!pressedObject) pressedObject = findEventHandler<PointerClickHandler>(over);

    // Quick presses on one object count 1, 2, 3. A drag that took the press over leaves lastPress
    // null at the release, so the next press starts again at 1.
    if (pressedObject && pressedObject == e.lastPress.get() && now - e.clickTime < doubleClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;
    e.pointerPress = pressedObject;
    e.rawPointerPress = over;

    // Found apart from the pressed object: a press on a button in a scroll view holds both until
    // movement decides.
    e.pointerDrag = findEventHandler<DragHandler>(over);
    sendEvent<InitializePotentialDragHandler>(
        e.pointerDrag.get(), [&](InitializePotentialDragHandler& h) { h.onInitializePotentialDrag(e); });
}

void EventSystem::processDrag(PointerEventData& e) {
    if (!e.isPointerMoving() || !e.pointerDrag) return;
    // Distance is measured from the press, not from the last frame, so slow movement adds up.
    if (!e.dragging && farEnoughToDrag(e.pressPosition, e.position, pixelDragThreshold, e.useDragThreshold)) {
        sendEvent<BeginDragHandler>(e.pointerDrag.get(), [&](BeginDragHandler& h) { h.onBeginDrag(e); });
        e.dragging = true;
    }
    if (!e.dragging) return;
    // The press belonged to something else (a button inside a scroll view): it ends without a click.
    if (e.pointerPress && e.pointerPress.get() != e.pointerDrag.get()) {
        sendEvent<PointerUpHandler>(e.pointerPress.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
        e.eligibleForClick = false;
        // Cleared so that the release does not send a second onPointerUp.
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    sendEvent<DragHandler>(e.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::processRelease(PointerEventData& e, GameObject* over) {
    GameObject* pressedObject = e.pointerPress.get();
    sendEvent<PointerUpHandler>(pressedObject, [&](PointerUpHandler& h) { h.onPointerUp(e); });
    // Searched upwards from what is under the pointer, so a release on a button's child still
    // finds the button.
    GameObject* clickHandler = findEventHandler<PointerClickHandler>(over);
    if (pressedObject && pressedObject == clickHandler && e.eligibleForClick)
        sendEvent<PointerClickHandler>(pressedObject, [&](PointerClickHandler& h) { h.onPointerClick(e); });
    else if (e.pointerDrag && e.dragging)
        sendEventUpwards<DropHandler>(over, [&](DropHandler& h) { h.onDrop(e); });

    e.eligibleForClick = false;
    e.lastPress = pressedObject;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    // Sent after the drop, with dragging and pointerDrag still set for the handlers to read.
    if (e.pointerDrag && e.dragging)
        sendEvent<EndDragHandler>(e.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(e); });
    e.dragging = false;
    e.pointerDrag = nullptr;
}

void EventSystem::processHover(PointerEventData& e, GameObject* over) {
    GameObject* old = e.pointerEnter.get();
    // Null with entries left in hovered means the entered object is gone; the others must still
    // get their exit.
    if (old == over && (old || e.hovered.empty())) return;
    if (!over || !old) {
        // Leave everything still hovered (old objects may have been destroyed).
        auto hovered = e.hovered;
        e.hovered.clear();
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            sendEvent<PointerExitHandler>(it->get(), [&](PointerExitHandler& h) { h.onPointerExit(e); });
        e.pointerEnter = nullptr;
        old = nullptr;
        if (!over) return;
    }
    // Moving between two children of a button makes the button the root, so it gets neither exit
    // nor enter. With no old object the root is null, and all ancestors are entered.
    GameObject* root = commonRoot(old, over);
    if (old) {
        for (GameObject* t = old; t && t != root; t = t->parent()) {
            sendEvent<PointerExitHandler>(t, [&](PointerExitHandler& h) { h.onPointerExit(e); });
            e.hovered.erase(std::remove(e.hovered.begin(), e.hovered.end(), Ref<GameObject>(t)), e.hovered.end());
        }
    }
    e.pointerEnter = over;
    for (GameObject* t = over; t && t != root; t = t->parent()) {
        sendEvent<PointerEnterHandler>(t, [&](PointerEnterHandler& h) { h.onPointerEnter(e); });
        e.hovered.emplace_back(t);
    }
}

void EventSystem::processText(const std::string& typed) {
    sendEvent<TextInputHandler>(selected_.get(), [&](TextInputHandler& h) { h.onTextInput(typed); });
}

}  // namespace engine
