#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A bar whose handle shows and sets a position 0..1 (a scroll view's, or a
// carousel's). Dragging the handle moves the value; `size` is the part of the
// bar the handle covers.
class Scrollbar : public Selectable,
                  public BeginDragHandler,
                  public DragHandler,
                  public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<GameObject> handleRect;  // its parent is the sliding area
    int numberOfSteps = 0;       // above 1: the value snaps to that many positions
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float size() const { return size_; }
    void setSize(float size);

    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void onEnable() override { updateVisuals(); }

private:
    void set(float v, bool notify);
    void updateVisuals();
    int axis() const;
    bool reversed() const;
    float valueAt(Vec2 screenPoint) const;

    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;  // pointer to handle centre along the axis, in pixels
};

}  // namespace engine
