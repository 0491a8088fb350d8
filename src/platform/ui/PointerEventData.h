#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Graphic;

// One hit of a UI ray cast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the canvas that draws it
    int depth = 0;         // draw position inside that canvas: higher draws later, on top
    Vec2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left, Right, Middle };

// What the event system knows about the pointer, handed to every handler.
// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the current press began
    PointerButton button = PointerButton::Left;

    Ref<GameObject> pointerEnter;     // top-most object under the pointer with its hover chain
    Ref<GameObject> pointerPress;     // object whose handler took the press (or would take the click)
    Ref<GameObject> rawPointerPress;  // object hit at the press, handler or not
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;  // object that receives drag events for this press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may clear it to drag at once
    int clickCount = 0;
    double clickTime = -1;
    // Set by a handler that consumed the event; the event system does not read it.
    bool used = false;

    bool isPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
};

}  // namespace engine
