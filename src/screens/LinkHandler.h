#pragma once

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

// On a rich-text label: a tap on the words of a "<link=address>" span opens
// that address in the browser; a tap elsewhere on the label does nothing.
// The label must take touches (raycastTarget).
class LinkHandler : public engine::Component, public engine::PointerClickHandler {
public:
    void onPointerClick(engine::PointerEventData& eventData) override;
};
