/*
 * Scrolls a content rectangle behind a view by dragging, gliding, springing back and scrollbars.
 * Bounds are compared in the view's local space, while the content is moved in its parent's units,
 * so viewToContentParent converts between the two. A drag records its start in onBeginDrag and
 * onDrag places the content from there; lateUpdate handles the motion after release, measures
 * velocity during a drag, and reports changes to the scrollbars and listeners. Scrollbars feed
 * back through setNormalizedAlong while the component is enabled.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiMath.h"

namespace engine {

using namespace uimath;

namespace {
// How far content pulled `overStretching` past its edge is shown to move: less
// and less as it is pulled further.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but never reaches it, and keeps the sign of the pull. With a
    // view of 200, a pull of 100 shows as about 43: (1 - 1 / 1.275) * 200.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}
}  // namespace

GameObject& ScrollRect::viewObject() const { return viewport ? *viewport : gameObject(); }

ScrollRect::Bounds ScrollRect::viewBounds() const {
    Rect r = viewObject().transform().rect();
    return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::contentBounds() const {
    Bounds view = viewBounds();
    // Without content the view stands in for it, so nothing overflows.
    if (!content) return view;
    const Transform& v = viewObject().transform();
    auto corners = content->transform().worldCorners();
    // All corners are converted and enclosed in an upright box, so scaled or rotated content is
    // measured in view units too.
    Vec2 lo = v.inverseTransformPoint(corners[0]).xy(), hi = lo;
    for (auto& c : corners) {
        Vec2 p = v.inverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    const Vec2 viewSize = view.size(), pivot = content->transform().pivot;
    for (int a = 0; a < 2; ++a) {
        const float excess = axisValue(viewSize, a) - axisValue(size, a);
        if (excess > 0) {
            // The shift keeps the pivot's side in place. View 100 wide, content from 0 to 40 with
            // pivot.x 0: excess 60 moves the centre from 20 to 50, so the box becomes 0 to 100.
            setAxisValue(centre, a, axisValue(centre, a) - excess * (axisValue(pivot, a) - 0.5f));
            setAxisValue(size, a, axisValue(viewSize, a));
        }
    }
    return {centre - size * 0.5f, centre + size * 0.5f};
}

// The correction that closes any gap between the content's edge and the view's after the content
// moves by `delta`, all in view units. An axis that is not enabled gets 0.
Vec2 ScrollRect::offsetToFit(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted || !content) return offset;
    Bounds view = viewBounds(), c = contentBounds();
    if (horizontal) {
        const float minOffset = view.min.x - (c.min.x + delta.x);
        const float maxOffset = view.max.x - (c.max.x + delta.x);
        // Negative means a gap on the left: with view 0 to 100, content 0 to 300 and delta.x 20
        // the offset is -20. The bounds are at least view-sized, so both sides cannot have a gap
        // at once. The small tolerance ignores rounding noise.
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float minOffset = view.min.y - (c.min.y + delta.y);
        const float maxOffset = view.max.y - (c.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

Vec2 ScrollRect::viewToContentParent() const {
    Vec3 view = viewObject().transform().lossyScale();
    Vec3 parent = content && content->parent() ? content->parent()->transform().lossyScale() : Vec3::one();
    // An axis scaled to zero gives 0 instead of a division by zero; callers that divide by this
    // scale test for 0 as well.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(view.x, parent.x), div(view.y, parent.y)};
}

Vec2 ScrollRect::toViewLocal(Vec2 p) const {
    return viewObject().transform().inverseTransformPoint({p.x, p.y, 0}).xy();
}

void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    if (!content) return;
    Transform& t = content->transform();
    Vec2 current = t.anchoredPosition();
    // A locked axis keeps its current coordinate, whatever the drag or glide computed for it.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (!(position == current)) t.setAnchoredPosition(position);
}

float ScrollRect::normalizedAlong(int axis) const {
    Bounds view = viewBounds(), c = contentBounds();
    const float contentSize = axisValue(c.size(), axis), viewSize = axisValue(view.size(), axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize || approximately(contentSize, viewSize))
        return axisValue(view.min, axis) > axisValue(c.min, axis) ? 1.f : 0.f;
    // The share of the hidden length that lies before the view: view 0 to 100 and content -50 to
    // 250 give 50 / 200 = 0.25.
    return (axisValue(view.min, axis) - axisValue(c.min, axis)) / (contentSize - viewSize);
}

void ScrollRect::setNormalizedAlong(float value, int axis) {
    if (!content) return;
    Bounds view = viewBounds(), c = contentBounds();
    const float hidden = axisValue(c.size(), axis) - axisValue(view.size(), axis);
    // The inverse of normalizedAlong: 0.25 with 200 hidden and view.min 0 puts the content's lower
    // edge at -50. Values outside 0 to 1 are not clamped.
    const float wantedMin = axisValue(view.min, axis) - value * hidden;
    const float move = (wantedMin - axisValue(c.min, axis)) * axisValue(viewToContentParent(), axis);
    // A value that matches the current place, such as one coming back from a scrollbar, must not
    // reset the velocity below and cut a glide short.
    if (std::fabs(move) <= 0.01f) return;
    Transform& t = content->transform();
    Vec3 local = t.localPosition;
    setAxisValue(local, axis, axisValue(local, axis) + move);
    t.localPosition = local;
    // Otherwise a running glide would carry the content away from the position just set.
    setAxisValue(velocity, axis, 0);
}

void ScrollRect::setNormalizedPosition(Vec2 position) {
    setNormalizedAlong(position.x, 0);
    setNormalizedAlong(position.y, 1);
}

void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
    // Pressing stops a glide at once, before the pointer has moved far enough to start a drag.
    if (e.button == PointerButton::Left) velocity = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    // From the press point, so the content stays under the finger that grabbed it.
    pointerStartLocal_ = toViewLocal(e.pressPosition);
    contentStartPosition_ = content->transform().anchoredPosition();
    dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
    const Vec2 scale = viewToContentParent();
    auto toView = [&](Vec2 d) { return Vec2{scale.x == 0 ? 0 : d.x / scale.x, scale.y == 0 ? 0 : d.y / scale.y}; };
    const Vec2 current = content->transform().anchoredPosition();
    // Measured from the start of the drag, not from the last frame, so edge corrections do not add
    // up over its course.
    Vec2 position = contentStartPosition_ + (toViewLocal(e.position) - pointerStartLocal_) * scale;
    // offsetToFit expects a move relative to the present bounds in view units, hence the
    // difference from `current` and the division by the scale.
    const Vec2 offset = offsetToFit(toView(position - current));
    position = position + offset * scale;
    // The line above has put the content fully back inside; elastic movement now lets part of the
    // pull show again. Pulled 100 too far right in a view of 200, offset.x is -100 and the content
    // ends about 43 past the edge.
    if (movementType == MovementType::Elastic) {
        const Vec2 viewSize = viewBounds().size();
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewSize.x) * scale.x;
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewSize.y) * scale.y;
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::lateUpdate() {
    if (!content) return;
    const float dt = scene().time().deltaTime;
    const Vec2 scale = viewToContentParent();
    Vec2 offset = offsetToFit({});
    const Vec2 anchored = content->transform().anchoredPosition();
    // Does nothing at rest, during a drag, or while time stands still.
    if (!dragging_ && dt > 0 && (!(offset == Vec2{}) || !(velocity == Vec2{}))) {
        Vec2 position = anchored;
        for (int a = 0; a < 2; ++a) {
            float speed = axisValue(velocity, a);
            // Springing back takes precedence over gliding on an axis that is out of bounds; the
            // other axis may still glide.
            if (movementType == MovementType::Elastic && axisValue(offset, a) != 0) {
                const float target = axisValue(anchored, a) + axisValue(offset, a) * axisValue(scale, a);
                setAxisValue(position, a, smoothDamp(axisValue(anchored, a), target, speed, elasticity, dt));
                if (std::fabs(speed) < 1) speed = 0;
            } else if (inertia) {
                // The exponent makes the slowdown independent of the frame rate. At rate 0.135, a
                // speed of 1000 falls to about 367 after half a second, however many frames that
                // takes.
                speed *= std::pow(decelerationRate, dt);
                // The decay alone would never reach zero, so slow speeds are cut off and the glide
                // ends.
                if (std::fabs(speed) < 1) speed = 0;
                setAxisValue(position, a, axisValue(position, a) + speed * dt);
            } else {
                speed = 0;
            }
            setAxisValue(velocity, a, speed);
        }
        if (movementType == MovementType::Clamped) {
            Vec2 d = position - anchored;
            // Checks the glided position before it is applied, so clamped content is not shown
            // past its edge.
            Vec2 fix = offsetToFit({scale.x == 0 ? 0 : d.x / scale.x, scale.y == 0 ? 0 : d.y / scale.y});
            position = position + fix * scale;
        }
        setContentAnchoredPosition(position);
    }
    // Read again, since the position may have been changed above and locked axes ignore what was
    // asked.
    const Vec2 now = content->transform().anchoredPosition();
    if (dragging_ && inertia && dt > 0) {
        Vec2 newVelocity = (now - previousPosition_) * (1 / dt);
        // Smooths the speed that the glide starts with: at dt 0.02 a fifth of the new value is
        // mixed in, from 0.1 up all of it. Holding the pointer still before release lets the
        // velocity fade.
        velocity = lerp(velocity, newVelocity, std::min(1.f, dt * 10));
    }
    // A resized view or content counts as movement too, because both alter the normalized
    // position.
    const bool moved = !havePrevious_ || !(viewBounds() == previousView_) || !(contentBounds() == previousContent_) ||
                       !(now == previousPosition_);
    if (moved || scrollbarsDirty_) {
        scrollbarsDirty_ = false;
        // The offset is computed afresh; the one from the start of the method predates this
        // frame's move.
        updateScrollbars(offsetToFit({}));
    }
    if (moved) {
        // The first update after enabling only records the state. Recording comes after the
        // listeners, so a move they make themselves is not reported again next frame.
        if (havePrevious_) onValueChanged.invoke(normalizedPosition());
        rememberState();
    }
}

void ScrollRect::rememberState() {
    havePrevious_ = true;
    previousPosition_ = content ? content->transform().anchoredPosition() : Vec2{};
    previousView_ = viewBounds();
    previousContent_ = contentBounds();
}

void ScrollRect::updateScrollbars(Vec2 offset) {
    Bounds view = viewBounds(), c = contentBounds();
    if (Scrollbar* bar = horizontalBar_.get()) {
        // The handle covers the visible share of the content and shrinks while it is pulled past
        // an edge: view 200 and content 800 give 0.25, or 0.1875 when pulled 50 too far.
        bar->setSize(c.size().x > 0 ? clamp01((view.size().x - std::fabs(offset.x)) / c.size().x) : 1);
        bar->setValue(horizontalNormalizedPosition());
    }
    if (Scrollbar* bar = verticalBar_.get()) {
        bar->setSize(c.size().y > 0 ? clamp01((view.size().y - std::fabs(offset.y)) / c.size().y) : 1);
        bar->setValue(verticalNormalizedPosition());
    }
}

// Bound like a scene binding, so that game code clearing a bar's listeners
// does not cut the bar off from its scroll view.
void ScrollRect::hookScrollbars() {
    // Removes earlier hooks first, so that hooking again never leaves two listeners on one bar.
    unhookScrollbars();
    if (Scrollbar* bar = horizontalBar_.get())
        horizontalHook_ =
            bar->onValueChanged.addPersistentListener(*this, [this](float v) { setHorizontalNormalizedPosition(v); });
    if (Scrollbar* bar = verticalBar_.get())
        verticalHook_ =
            bar->onValueChanged.addPersistentListener(*this, [this](float v) { setVerticalNormalizedPosition(v); });
}

void ScrollRect::unhookScrollbars() {
    if (Scrollbar* bar = horizontalBar_.get(); bar && horizontalHook_)
        bar->onValueChanged.removeListener(horizontalHook_);
    if (Scrollbar* bar = verticalBar_.get(); bar && verticalHook_) bar->onValueChanged.removeListener(verticalHook_);
    // Cleared even when a bar no longer exists, so a stale id is not used on a later one.
    horizontalHook_ = verticalHook_ = {};
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* bar) {
    // Must come before the bar is replaced, because the stored id belongs to the old one. This
    // drops both bars' hooks, and hookScrollbars restores both; while disabled that is left to
    // onEnable.
    unhookScrollbars();
    horizontalBar_ = bar;
    scrollbarsDirty_ = true;
    if (isActiveAndEnabled()) hookScrollbars();
}

void ScrollRect::setVerticalScrollbar(Scrollbar* bar) {
    unhookScrollbars();
    verticalBar_ = bar;
    // Makes the next lateUpdate fill in the new bar's size and value even if nothing has moved.
    scrollbarsDirty_ = true;
    if (isActiveAndEnabled()) hookScrollbars();
}

void ScrollRect::onEnable() {
    hookScrollbars();
    // Whatever changed while disabled is taken as the new starting state, without an
    // onValueChanged call.
    havePrevious_ = false;
}

void ScrollRect::onDisable() {
    unhookScrollbars();
    // Ends a drag in progress: onDrag then ignores further events until a new onBeginDrag, even if
    // the component is enabled again meanwhile.
    dragging_ = false;
    velocity = {};
}

}  // namespace engine
