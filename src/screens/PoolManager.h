#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

// Keeps every returned copy of a template, inactive, in a first-in first-out
// queue per object name, and hands it out again instead of making a new one.
// Nothing is ever destroyed here. Main thread only.
//
// Each object also carries a lease number that changes whenever it is handed
// out or returned. A return asked for under an old lease (a delayed return, an
// owner's list) is dropped, so an object that came back and went to a new
// owner is never taken from that owner.
class PoolManager : public engine::Component {
public:
    // The one pool of the scene; null before it is set up and after it is gone.
    static PoolManager* Instance() { return _instance; }

    // A copy of the template: the front of its name's queue, or a new copy
    // bearing exactly the template's name. Its local scale is set to 1; it is
    // activated when `needToSetActive`, otherwise a reused copy stays inactive
    // and a new one has the template's activation. Parent and position are the
    // caller's business (a reused copy keeps those it was returned with).
    engine::GameObject& Spwan(const engine::Prefab& prefab, bool needToSetActive);

    // Deactivates the object and queues it under its current name, once.
    // Null and destroyed objects are ignored.
    void Despawn(engine::GameObject* object);
    // Returns the object after `delay` seconds of game time (no earlier than
    // the next frame), unless it was returned or handed out again meanwhile.
    void Despawn(engine::GameObject* object, float delay);
    // The waiting routine of the delayed return; runs on the pool's object.
    engine::Routine WaitAndDespawn(engine::Ref<engine::GameObject> object, float delay);

    // The object's current lease: 0 for one the pool never saw.
    std::uint64_t leaseOf(const engine::GameObject* object) const;
    // Returns the object unless its lease moved on since `lease` was read.
    // Returns whether it did.
    bool DespawnIfLease(engine::GameObject* object, std::uint64_t lease);

    // How many live objects wait in the queue of that name.
    int queuedCount(const std::string& name) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    struct Lease {
        engine::Ref<engine::GameObject> object;
        std::uint64_t number = 0;
        bool queued = false;  // waits in a queue: a second return adds nothing
    };
    struct Queue {
        std::deque<engine::Ref<engine::GameObject>> objects;
        std::size_t sizeAfterSweep = 0;
    };
    Lease& renewLease(engine::GameObject& object);
    void forgetDestroyed();

    static PoolManager* _instance;
    std::unordered_map<std::string, Queue> poolObjects;
    // Keyed by address; an entry whose object is gone is stale (the address may be reused).
    std::unordered_map<const engine::GameObject*, Lease> leases_;
    std::size_t leasesAfterSweep_ = 0;
    std::uint64_t nextLease_ = 0;
};
