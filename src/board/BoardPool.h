#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "screens/PoolManager.h"

// The board's objects come from the scene's pool; without one (a scene that
// was never given a pool) they are plain copies, and "returning" one only
// deactivates it.
namespace BoardPool {

inline engine::GameObject& take(engine::Scene& scene, const engine::Prefab& prefab, bool activate) {
    if (PoolManager* pool = PoolManager::Instance()) return pool->Spwan(prefab, activate);
    engine::GameObject& copy = scene.instantiate(prefab);
    if (activate) copy.setActive(true);
    return copy;
}

inline void give(engine::GameObject* object) {
    if (!object || object->destroyed()) return;
    if (PoolManager* pool = PoolManager::Instance())
        pool->Despawn(object);
    else
        object->setActive(false);
}

inline void give(engine::GameObject* object, float delay) {
    if (!object || object->destroyed()) return;
    if (PoolManager* pool = PoolManager::Instance())
        pool->Despawn(object, delay);
    else
        object->setActive(false);
}

}  // namespace BoardPool
