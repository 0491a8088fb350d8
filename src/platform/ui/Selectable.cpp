/*
 * Tracks hover, press and selection as three separate flags that the pointer and selection
 * handlers set, and reduces them to one state on request. Selection goes through the scene's event
 * system: select only asks for it, and selected_ follows in onSelect and onDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable && groupsAllowInteraction(gameObject()); }

// The order is the priority: a pressed widget that is also selected and hovered reports Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::select() {
    if (isActiveAndEnabled()) scene().system<EventSystem>().setSelectedGameObject(&gameObject());
}

void Selectable::onPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isUsable()) return;
    select();
    pointerDown_ = true;
}

void Selectable::onPointerUp(PointerEventData& e) {
    // Release doesn't check isUsable, so a widget made non-interactable during a press still drops
    // its pressed flag.
    if (e.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::onPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::onPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::onSelect() { selected_ = true; }
void Selectable::onDeselect() { selected_ = false; }

void Selectable::onDisable() {
    pointerInside_ = pointerDown_ = false;
    // Only the selected widget clears the selection; otherwise disabling one would deselect
    // another.
    if (selected_) scene().system<EventSystem>().setSelectedGameObject(nullptr);
    selected_ = false;
}

}  // namespace engine
