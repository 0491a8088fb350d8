#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Scrollbar;

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle
// when no viewport is set) along the enabled axes. Elastic movement lets the
// content be pulled past its edges and springs it back; clamped keeps it
// inside; inertia lets it glide on after a release. Positions are normalized:
// 0 = left or bottom edge shown, 1 = right or top edge shown.
// onValueChanged gets the normalized position whenever the content moved in a frame.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds for the spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    Vec2 velocity;                    // of the content, in its parent's units per second
    UiEvent<Vec2> onValueChanged;

    Scrollbar* horizontalScrollbar() const { return horizontalBar_.get(); }
    void setHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return verticalBar_.get(); }
    void setVerticalScrollbar(Scrollbar* bar);

    Vec2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedAlong(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedAlong(value, 0); }
    float verticalNormalizedPosition() const { return normalizedAlong(1); }
    void setVerticalNormalizedPosition(float value) { setNormalizedAlong(value, 1); }

    void stopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }

    void onInitializePotentialDrag(PointerEventData& eventData) override;
    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    GameObject& viewObject() const;
    Bounds viewBounds() const;
    Bounds contentBounds() const;  // in the view's local space, at least the view's size
    Vec2 offsetToFit(Vec2 viewDelta) const;
    Vec2 viewToContentParent() const;  // scale from view-local units to the content parent's
    Vec2 toViewLocal(Vec2 screenPoint) const;
    void setContentAnchoredPosition(Vec2 position);
    float normalizedAlong(int axis) const;
    void setNormalizedAlong(float value, int axis);
    void updateScrollbars(Vec2 offset);
    void hookScrollbars();
    void unhookScrollbars();
    void rememberState();

    bool dragging_ = false;
    bool scrollbarsDirty_ = true;
    Vec2 pointerStartLocal_;
    Vec2 contentStartPosition_;
    bool havePrevious_ = false;
    Vec2 previousPosition_;
    Bounds previousView_, previousContent_;
    Ref<Scrollbar> horizontalBar_, verticalBar_;
    ListenerId horizontalHook_, verticalHook_;
};

}  // namespace engine
