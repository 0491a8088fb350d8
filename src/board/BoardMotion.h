#pragma once

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace BoardMotion {

// Moves the world position toward `target` by at most `step`, landing on it
// exactly when it is closer than that.
inline void moveTowards(engine::Transform& transform, engine::Vec3 target, float step) {
    const engine::Vec3 position = transform.position();
    const engine::Vec3 offset = target - position;
    const float distance = offset.length();
    if (distance <= step || distance == 0)
        transform.setPosition(target);
    else
        transform.setPosition(position + offset * (step / distance));
}

}  // namespace BoardMotion
