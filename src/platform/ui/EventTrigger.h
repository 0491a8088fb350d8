#pragma once

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// Pointer notifications of an object as bindable events (a hold button binds
// its press and release here). It takes no drag events, so it never keeps a
// scroll view around it from scrolling.
class EventTrigger : public Component,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler {
public:
    UiEvent<PointerEventData&> pointerDown;
    UiEvent<PointerEventData&> pointerUp;
    UiEvent<PointerEventData&> pointerClick;
    UiEvent<PointerEventData&> pointerEnter;
    UiEvent<PointerEventData&> pointerExit;

    void onPointerDown(PointerEventData& e) override { pointerDown.invoke(e); }
    void onPointerUp(PointerEventData& e) override { pointerUp.invoke(e); }
    void onPointerClick(PointerEventData& e) override { pointerClick.invoke(e); }
    void onPointerEnter(PointerEventData& e) override { pointerEnter.invoke(e); }
    void onPointerExit(PointerEventData& e) override { pointerExit.invoke(e); }
};

}  // namespace engine
