#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// Base of every owner of pooled objects: remembers what it took from the pool
// and gives it back when asked, and (with DISABLE) when it is disabled.
//
// An owner with its own set-up or disable step overrides awake / onDisable
// and so replaces the base's step; it then returns its objects itself.
class SpawnableBehaviour : public engine::Component {
public:
    enum RESET_OBJECT_STATE : std::int32_t {
        DISABLE = 0,  // return every listed object when disabled
        DESTROY = 1,  // the base does nothing on disable
        MANUAL = 2,   // the base does nothing on disable
    };

    // One object taken from the pool, with the lease it was handed out under:
    // once the pool has it back, the entry no longer speaks for it.
    struct SpawnedObject {
        engine::Ref<engine::GameObject> object;
        std::uint64_t lease = 0;
    };

    // Set on the scene object; no code of the game changes it.
    RESET_OBJECT_STATE resetObjectState = DISABLE;
    // What this owner took and has not given back, in the order taken.
    std::vector<SpawnedObject> listOfObjectsToRemove;

    // A copy from the pool, always active, listed as this owner's.
    engine::GameObject& Spawn(const engine::Prefab& prefab);
    // Unlists the object at once; the pool takes it back after `delay`
    // (on the pool's own object, so it happens even if this owner is disabled).
    void Despwan(engine::GameObject* object, float delay);
    // Returns every listed object to the pool now, in list order, and empties
    // the list. Objects already back in the pool (and maybe out again with
    // someone else) are left alone.
    void RemoveListOfObjects();
    void InitListOfObjectsToRemove();

protected:
    // The base's disable step. (Its set-up step has nothing to do: the list
    // exists from construction.)
    void onDisable() override;
};
