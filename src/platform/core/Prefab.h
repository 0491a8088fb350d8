#pragma once

#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

// A template of an object: the pool and the screens make copies of it.
// `build` adds the copy's components and children; a copy bears the name.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
    bool active = true;
    Vec3 position{};
};

}  // namespace engine
