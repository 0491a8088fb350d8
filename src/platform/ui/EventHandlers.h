#pragma once

#include <string>

#include "platform/ui/PointerEventData.h"

namespace engine {

// Interfaces a component may implement to receive pointer events from the
// event system. An event goes to the hit object or, when it has no handler of
// that kind, to the nearest ancestor that has one; only components that are
// active and enabled receive events.

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(PointerEventData& eventData) = 0;
};

struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(PointerEventData& eventData) = 0;
};

// Down and up on the same object, without a drag in between.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(PointerEventData& eventData) = 0;
};

struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void onPointerEnter(PointerEventData& eventData) = 0;
};

struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void onPointerExit(PointerEventData& eventData) = 0;
};

// At the press, on the object that would be dragged.
struct InitializePotentialDragHandler {
    virtual ~InitializePotentialDragHandler() = default;
    virtual void onInitializePotentialDrag(PointerEventData& eventData) = 0;
};

struct BeginDragHandler {
    virtual ~BeginDragHandler() = default;
    virtual void onBeginDrag(PointerEventData& eventData) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void onDrag(PointerEventData& eventData) = 0;
};

struct EndDragHandler {
    virtual ~EndDragHandler() = default;
    virtual void onEndDrag(PointerEventData& eventData) = 0;
};

// A drag released over this object.
struct DropHandler {
    virtual ~DropHandler() = default;
    virtual void onDrop(PointerEventData& eventData) = 0;
};

// The event system's selected object changed to or from this one.
struct SelectHandler {
    virtual ~SelectHandler() = default;
    virtual void onSelect() = 0;
};

struct DeselectHandler {
    virtual ~DeselectHandler() = default;
    virtual void onDeselect() = 0;
};

// The selected object receives the text typed this frame ("\b" backspace, "\n" return).
struct TextInputHandler {
    virtual ~TextInputHandler() = default;
    virtual void onTextInput(const std::string& typed) = 0;
};

}  // namespace engine
