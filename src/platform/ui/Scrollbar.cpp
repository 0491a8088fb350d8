/*
 * Maps a value and a handle size, both kept in 0..1, to the handle's anchors within its parent,
 * and maps a pointer position back to a value. In a drag, onBeginDrag records where on the handle
 * the press landed, then onDrag passes valueAt's result to set, which snaps, stores, redraws and
 * finally notifies.
 */
#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

int Scrollbar::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::set(float v, bool notify) {
    v = clamp01(v);
    // Snaps to evenly spaced positions: with 5 steps, 0.3 * 4 = 1.2 rounds to 1, giving 0.25.
    // Snapping comes before the comparison below, so dragging within one step notifies nobody.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (value_ == v) return;
    value_ = v;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float size) {
    size_ = clamp01(size);
    updateVisuals();
}

void Scrollbar::updateVisuals() {
    GameObject* handle = handleRect.get();
    if (!handle) return;
    const int a = axis();
    // The handle travels only the part it doesn't cover. Value 0.25 with size 0.2 gives 0.2, so it
    // spans 0.2..0.4, or 0.6..0.8 when reversed.
    const float movement = value_ * (1 - size_);
    Vec2 anchorMin{0, 0}, anchorMax{1, 1};
    if (reversed()) {
        setAxisValue(anchorMin, a, 1 - movement - size_);
        setAxisValue(anchorMax, a, 1 - movement);
    } else {
        setAxisValue(anchorMin, a, movement);
        setAxisValue(anchorMax, a, movement + size_);
    }
    setAnchors(handle->transform(), anchorMin, anchorMax);
}

float Scrollbar::valueAt(Vec2 p) const {
    GameObject* handle = handleRect.get();
    GameObject* area = handle && handle->parent() ? handle->parent() : &gameObject();
    Rect r = area->transform().worldRect();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    const float remaining = length * (1 - size_);
    // A handle as long as its area has nowhere to go; this also keeps the division below from
    // dividing by zero.
    if (remaining <= 0) return value_;
    // Pointer less grab offset is the handle's centre; half its length less is its start. On a
    // length of 200 with size 0.2, a pointer at 100 gives 80 of 160, so 0.5.
    const float handleStart = (a == 0 ? p.x - r.x : p.y - r.y) - grabOffset_ - length * size_ / 2;
    const float t = clamp01(handleStart / remaining);
    return reversed() ? 1 - t : t;
}

void Scrollbar::onBeginDrag(PointerEventData& e) {
    // Stays zero when the press misses the handle, which then centres on the pointer.
    grabOffset_ = 0;
    GameObject* handle = handleRect.get();
    if (!handle || !isUsable()) return;
    Rect h = handle->transform().worldRect();
    if (h.width > 0 && h.height > 0 && e.pressPosition.x >= h.x && e.pressPosition.x < h.x + h.width &&
        e.pressPosition.y >= h.y && e.pressPosition.y < h.y + h.height)
        grabOffset_ = axis() == 0 ? e.pressPosition.x - h.center().x : e.pressPosition.y - h.center().y;
}

void Scrollbar::onDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isUsable()) return;
    setValue(valueAt(e.position));
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
