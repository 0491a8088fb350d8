/*
 * Works out world positions, scales and rectangles from values stored relative to the parent. Each
 * query walks up the parent chain and nothing is cached, so a change to a parent shows at once.
 * There is no rotation: a transform only scales and shifts.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace engine {

namespace {
// An axis scaled to zero cannot be inverted, so it gives 0 instead of infinity.
float safeDivide(float a, float b) { return b == 0 ? 0 : a / b; }
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale;
    for (Transform* p = parent(); p; p = p->parent()) s = s * p->localScale;
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const { return position() + local * lossyScale(); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 d = world - position();
    return {safeDivide(d.x, s.x), safeDivide(d.y, s.y), safeDivide(d.z, s.z)};
}

// Recurses with transformPoint up to the root, whose local position is its world position.
Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->transformPoint(localPosition) : localPosition;
}

void Transform::setPosition(Vec3 world) {
    Transform* p = parent();
    localPosition = p ? p->inverseTransformPoint(world) : world;
}

// The anchors take a share of the parent's size and sizeDelta is added: a parent 1000 wide,
// anchors 0 and 1 and a delta of -40 give 960. With equal anchors the size is sizeDelta alone.
Vec2 Transform::rectSize() const {
    Transform* p = parent();
    Vec2 box = p ? p->rectSize() * (anchorMax - anchorMin) : Vec2{};
    return box + sizeDelta;
}

// In local space with the pivot at the origin: width 200 and pivot 0.5 give x = -100.
Rect Transform::rect() const {
    Vec2 size = rectSize();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The point, in the parent's space, from which anchoredPosition is measured. For a parent rect
// from -500 to 500, anchors 0 and 0.5 span -500 to 0, and pivot 0.5 picks -250.
Vec2 Transform::anchorReference() const {
    Transform* p = parent();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 boxMin = pr.min() + Vec2{pr.width, pr.height} * anchorMin;
    Vec2 boxMax = pr.min() + Vec2{pr.width, pr.height} * anchorMax;
    return {lerp(boxMin.x, boxMax.x, pivot.x), lerp(boxMin.y, boxMax.y, pivot.y)};
}

Vec2 Transform::anchoredPosition() const { return localPosition.xy() - anchorReference(); }

void Transform::setAnchoredPosition(Vec2 anchored) {
    Vec2 local = anchored + anchorReference();
    // z is left alone.
    localPosition.x = local.x;
    localPosition.y = local.y;
}

std::array<Vec3, 4> Transform::worldCorners() const {
    Rect r = rect();
    return {transformPoint({r.x, r.y, 0}), transformPoint({r.x, r.y + r.height, 0}),
            transformPoint({r.x + r.width, r.y + r.height, 0}), transformPoint({r.x + r.width, r.y, 0})};
}

Rect Transform::worldRect() const {
    // Corners 0 and 2 are opposite, which is enough without rotation; min and max keep the size
    // positive under a negative scale.
    auto c = worldCorners();
    float x0 = std::fmin(c[0].x, c[2].x), x1 = std::fmax(c[0].x, c[2].x);
    float y0 = std::fmin(c[0].y, c[2].y), y1 = std::fmax(c[0].y, c[2].y);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
