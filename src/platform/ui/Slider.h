#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, set by code or by the pointer
// (press or drag along it). The value is always clamped to the range (and
// rounded with wholeNumbers), so a maximum set after the value has already cut
// it: set the range first. Changing the range re-clamps the value and notifies
// when that moved it.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Ref<GameObject> fillRect;    // stretched from the start to the value
    Ref<GameObject> handleRect;  // placed at the value
    UiEvent<float> onValueChanged;

    float minValue() const { return min_; }
    void setMinValue(float value);
    float maxValue() const { return max_; }
    void setMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool value);

    float value() const { return value_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float value);

    void onPointerDown(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void onEnable() override { updateVisuals(); }

private:
    float clampValue(float v) const;
    void set(float v, bool notify);
    void updateVisuals();
    void moveTo(Vec2 screenPoint);
    int axis() const;
    bool reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
};

}  // namespace engine
