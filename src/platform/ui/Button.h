#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A button: a click (press and release on it) runs onClick, but only while the
// button is usable (active, enabled, interactable). A button that is not usable
// still takes the click: what lies under it gets nothing.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // A click from code, with the same rule as a player's; true when onClick ran.
    // (onClick.invoke() runs the listeners whatever the state.)
    bool click();

    void onPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
