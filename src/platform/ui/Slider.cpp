/*
 * Keeps a value within a range and shows it through a fill, a handle or both. Pointer input goes
 * through moveTo, which turns a position into a 0..1 fraction, and setNormalizedValue, which
 * scales that to the range; set then clamps, stores, redraws and notifies. The range setters pass
 * the current value through set again.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/ui/Image.h"
#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

int Slider::axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

bool Slider::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

float Slider::clampValue(float v) const {
    // std::clamp needs its bounds in order, so sorting them lets a range run backwards, such as 10
    // to 0.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::nearbyint(v);  // halves to even
    return v;
}

void Slider::set(float v, bool notify) {
    v = clampValue(v);
    // Compared after clamping and rounding, so dragging on past an end doesn't notify again.
    if (value_ == v) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float value) {
    if (min_ == value) return;
    min_ = value;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    if (max_ == value) return;
    max_ = value;
    set(value_, true);
    // set returns early when the value survives the new range, yet its position may have shifted:
    // 5 in 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
    updateVisuals();
}

void Slider::setWholeNumbers(bool value) {
    if (wholeNumbers_ == value) return;
    wholeNumbers_ = value;
    set(value_, true);
    updateVisuals();
}

// A range of almost no width counts as 0, so the fraction isn't computed from a tiny divisor.
float Slider::normalizedValue() const { return approximately(min_, max_) ? 0.f : inverseLerp(min_, max_, value_); }

void Slider::setNormalizedValue(float value) { setValue(lerp(min_, max_, clamp01(value))); }

// Only the anchors move; the sizes and anchored offsets the scene gave stay.
void Slider::updateVisuals() {
    const int a = axis();
    const float n = normalizedValue();
    if (GameObject* fill = fillRect.get()) {
        auto* image = fill->getComponent<Image>();
        // A filled image shows the fraction through its fill amount and keeps its anchors; any
        // other fill is stretched by them.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
        } else {
            Vec2 anchorMin{0, 0}, anchorMax{1, 1};
            if (reversed())
                setAxisValue(anchorMin, a, 1 - n);
            else
                setAxisValue(anchorMax, a, n);
            setAnchors(fill->transform(), anchorMin, anchorMax);
        }
    }
    if (GameObject* handle = handleRect.get()) {
        Vec2 anchorMin{0, 0}, anchorMax{1, 1};
        // Both anchors meet at this point along the axis, while the other axis stays stretched
        // over the full 0..1.
        const float at = reversed() ? 1 - n : n;
        setAxisValue(anchorMin, a, at);
        setAxisValue(anchorMax, a, at);
        setAnchors(handle->transform(), anchorMin, anchorMax);
    }
}

void Slider::moveTo(Vec2 p) {
    GameObject* container = nullptr;
    // Measures against the area the handle moves in, then the fill's parent, and the slider itself
    // only when neither exists.
    if (handleRect && handleRect->parent())
        container = handleRect->parent();
    else if (fillRect && fillRect->parent())
        container = fillRect->parent();
    else
        container = &gameObject();
    Rect r = container->transform().worldRect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0) return;
    float t = clamp01(((a == 0 ? p.x - r.x : p.y - r.y)) / length);
    // Reversed directions count from the far end: right to left on a width of 200, a pointer 50
    // from the left gives 0.25 and so 0.75.
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isUsable()) return;
    // The base runs first, so value listeners called from moveTo already find the slider pressed.
    Selectable::onPointerDown(e);
    moveTo(e.position);
}

void Slider::onDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isUsable()) return;
    moveTo(e.position);
}

void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
