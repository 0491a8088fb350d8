/*
 * Takes objects from the PoolManager for an owner, lists them with their leases and hands them
 * back one by one or all together. The list is the owner's record: Spawn adds to it, Despwan
 * removes one entry, RemoveListOfObjects empties it. Without a pool, objects are plain copies that
 * are deactivated instead of returned.
 */
#include "screens/SpawnableBehaviour.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "screens/PoolManager.h"

engine::GameObject& SpawnableBehaviour::Spawn(const engine::Prefab& prefab) {
    PoolManager* pool = PoolManager::Instance();
    engine::GameObject* object = nullptr;
    std::uint64_t lease = 0;
    if (pool) {
        object = &pool->Spwan(prefab, true);
        // Read right after the hand-out, so the number belongs to this use of the object.
        lease = pool->leaseOf(object);
    } else {
        // Still give the owner its object; it simply will not be reused.
        engine::Log::error("no pool in the scene: '" + gameObject().name() + "' makes a plain copy of '" +
                           prefab.name + "'");
        object = &scene().instantiate(prefab);
        object->transform().localScale = engine::Vec3::one();
        object->setActive(true);
    }
    listOfObjectsToRemove.push_back({engine::Ref<engine::GameObject>(object), lease});
    return *object;
}

void SpawnableBehaviour::Despwan(engine::GameObject* object, float delay) {
    // Unlisted before the delay starts, so a later RemoveListOfObjects does not cut the delay
    // short.
    std::erase_if(listOfObjectsToRemove, [&](const SpawnedObject& s) { return s.object == object; });
    if (PoolManager* pool = PoolManager::Instance()) {
        pool->Despawn(object, delay);
    } else if (object && !object->destroyed()) {
        engine::Log::error("no pool in the scene: '" + object->name() + "' is only deactivated");
        object->setActive(false);
    }
}

void SpawnableBehaviour::RemoveListOfObjects() {
    // Returning an object runs its disable handlers, which may spawn or
    // return objects of their own: work on a list of our own.
    std::vector<SpawnedObject> toReturn;
    toReturn.swap(listOfObjectsToRemove);
    PoolManager* pool = PoolManager::Instance();
    for (SpawnedObject& s : toReturn) {
        engine::GameObject* object = s.object.get();
        // The reference may have gone empty since the object was listed.
        if (!object) continue;
        if (pool)
            pool->DespawnIfLease(object, s.lease);
        else
            object->setActive(false);
    }
}

void SpawnableBehaviour::InitListOfObjectsToRemove() { RemoveListOfObjects(); }

void SpawnableBehaviour::onDisable() {
    // With DESTROY or MANUAL the objects stay listed until RemoveListOfObjects is called.
    if (resetObjectState == DISABLE) RemoveListOfObjects();
}
