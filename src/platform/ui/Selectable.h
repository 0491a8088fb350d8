#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace engine {

// The base of the widgets a player uses (buttons, toggles, sliders, scroll
// bars, text inputs): the interactable switch and the press/hover/selection
// state a backend draws from.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;  // the graphic that shows the state

    // Its own switch and every canvas group above allow interaction.
    bool isInteractable() const;
    // Active in the hierarchy, enabled and interactable: only then does it react to the player.
    bool isUsable() const { return isActiveAndEnabled() && isInteractable(); }

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    bool hasSelection() const { return selected_; }
    // Makes this the event system's selected object.
    void select();

    void onPointerDown(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;
    void onPointerEnter(PointerEventData& eventData) override;
    void onPointerExit(PointerEventData& eventData) override;
    void onSelect() override;
    void onDeselect() override;

protected:
    void onDisable() override;

private:
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
};

}  // namespace engine
