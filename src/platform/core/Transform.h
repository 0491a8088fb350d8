#pragma once

#include <array>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

// Position, scale and rotation of an object, plus the rectangle a UI object
// occupies. Rotation is kept for drawing only: it does not turn the children's
// positions, which is all a flat, screen-aligned game needs.
//
// Rect layout: the anchors pick a box inside the parent's rectangle; the
// object's pivot sits at anchoredPosition from that box's pivot point, and its
// size is the box size plus sizeDelta.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition{};
    Vec3 localScale{1, 1, 1};
    Vec3 localEulerAngles{};

    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};

    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vec2 rectSize() const;
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 anchored);
    // Bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vec3, 4> worldCorners() const;
    // The world rectangle spanned by the corners.
    Rect worldRect() const;

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

private:
    Vec2 anchorReference() const;
    GameObject& owner_;
};

}  // namespace engine
