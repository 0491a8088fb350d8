#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

class Scene;

// What a tween animates, as far as the tween system needs to know it: the
// address that `killTweensOf` matches, and the object's life token, so that a
// tween whose object was destroyed is dropped without touching its memory.
struct TweenTarget {
    const void* key = nullptr;
    // For a transform: its object, so that killing an object's tweens also
    // stops those of its transform (they share one life).
    const void* objectKey = nullptr;
    std::weak_ptr<char> life;
    bool bound = false;

    bool alive() const { return !bound || !life.expired(); }
    bool matches(const void* k) const { return k && alive() && (key == k || objectKey == k); }
};

namespace tween::detail {

// Components are keyed by their most derived address, so an image reached
// through any of its base classes is the same target.
inline const void* keyOf(const Component& c) { return dynamic_cast<const void*>(&c); }
inline const void* keyOf(const GameObject& o) { return &o; }
inline const void* keyOf(const Transform& t) { return &t; }

inline TweenTarget targetOf(Component& c) { return {keyOf(c), nullptr, c.lifetime().watch(), true}; }
inline TweenTarget targetOf(GameObject& o) { return {keyOf(o), nullptr, o.lifetime().watch(), true}; }
inline TweenTarget targetOf(Transform& t) {
    return {keyOf(t), keyOf(t.gameObject()), t.gameObject().lifetime().watch(), true};
}

inline Scene& sceneOf(const Component& c) { return c.scene(); }
inline Scene& sceneOf(const GameObject& o) { return o.scene(); }
inline Scene& sceneOf(const Transform& t) { return t.gameObject().scene(); }

}  // namespace tween::detail
}  // namespace engine
