#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace engine::uimath {

inline float axisValue(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void setAxisValue(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline float axisValue(Vec3 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void setAxisValue(Vec3& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float inverseLerp(float a, float b, float v) { return a == b ? 0.f : clamp01((v - a) / (b - a)); }
inline bool approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

// Moves the anchors and keeps the anchored position, so the object follows its
// anchors (the transform stores its local position, not the anchored one).
inline void setAnchors(Transform& t, Vec2 anchorMin, Vec2 anchorMax) {
    Vec2 anchored = t.anchoredPosition();
    t.anchorMin = anchorMin;
    t.anchorMax = anchorMax;
    t.setAnchoredPosition(anchored);
}

// Changes an object's size so that everything below it keeps its anchored
// position, as if positions were stored relative to the anchors.
inline void resizeKeepingAnchors(Transform& t, Vec2 sizeDelta) {
    if (t.sizeDelta == sizeDelta) return;
    std::vector<std::pair<Transform*, Vec2>> kept;
    std::vector<GameObject*> pending(t.gameObject().children().begin(), t.gameObject().children().end());
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        kept.emplace_back(&o->transform(), o->transform().anchoredPosition());
        pending.insert(pending.end(), o->children().begin(), o->children().end());
    }
    t.sizeDelta = sizeDelta;
    for (auto& [child, anchored] : kept) child->setAnchoredPosition(anchored);
}

// A critically damped spring toward `target` (Game Programming Gems 4, 1.10):
// smooth approach without overshoot, `velocity` carried between calls.
inline float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt,
                        float maxSpeed = std::numeric_limits<float>::infinity()) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float originalTarget = target;
    target = current - change;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((originalTarget - current > 0) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / dt;
    }
    return output;
}

}  // namespace engine::uimath
