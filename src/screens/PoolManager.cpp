#include "screens/PoolManager.h"

#include <algorithm>

using engine::GameObject;
using engine::Ref;

PoolManager* PoolManager::_instance = nullptr;

void PoolManager::awake() {
    if (_instance && _instance != this) {
        engine::destroy(&gameObject());
        return;
    }
    _instance = this;
}

void PoolManager::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

GameObject& PoolManager::Spwan(const engine::Prefab& prefab, bool needToSetActive) {
    GameObject* object = nullptr;
    if (auto it = poolObjects.find(prefab.name); it != poolObjects.end()) {
        auto& queue = it->second.objects;
        // A queued object may have gone with its former parent: never hand that out.
        while (!queue.empty() && !object) {
            object = queue.front().get();
            queue.pop_front();
        }
    }
    if (!object) object = &scene().instantiate(prefab);
    renewLease(*object).queued = false;
    object->transform().localScale = engine::Vec3::one();
    if (needToSetActive) object->setActive(true);
    return *object;
}

void PoolManager::Despawn(GameObject* object) {
    if (!object || object->destroyed()) return;
    renewLease(*object);
    object->setActive(false);
    // setActive ran the object's disable handlers, which may have destroyed it.
    if (object->destroyed()) return;
    // Its disable handlers may also have returned it already: look the lease up again.
    Lease& lease = leases_[object];
    if (lease.queued) return;
    lease.queued = true;
    Queue& queue = poolObjects[object->name()];
    queue.objects.emplace_back(object);
    // Objects destroyed while they wait are dropped now and then, so a return stays cheap.
    if (queue.objects.size() > 2 * queue.sizeAfterSweep + 64) {
        std::erase_if(queue.objects, [](const Ref<GameObject>& r) { return !r; });
        queue.sizeAfterSweep = queue.objects.size();
    }
}

void PoolManager::Despawn(GameObject* object, float delay) {
    if (!object || object->destroyed()) return;
    startRoutine(WaitAndDespawn(Ref<GameObject>(object), delay));
}

engine::Routine PoolManager::WaitAndDespawn(Ref<GameObject> object, float delay) {
    const std::uint64_t lease = leaseOf(object.get());
    co_await engine::waitSeconds(delay);
    DespawnIfLease(object.get(), lease);
}

bool PoolManager::DespawnIfLease(GameObject* object, std::uint64_t lease) {
    if (!object || object->destroyed() || leaseOf(object) != lease) return false;
    Despawn(object);
    return true;
}

std::uint64_t PoolManager::leaseOf(const GameObject* object) const {
    auto it = leases_.find(object);
    if (it == leases_.end() || it->second.object.get() != object) return 0;
    return it->second.number;
}

int PoolManager::queuedCount(const std::string& name) const {
    auto it = poolObjects.find(name);
    if (it == poolObjects.end()) return 0;
    return static_cast<int>(std::count_if(it->second.objects.begin(), it->second.objects.end(),
                                          [](const Ref<GameObject>& r) { return static_cast<bool>(r); }));
}

PoolManager::Lease& PoolManager::renewLease(GameObject& object) {
    if (leases_.size() > 2 * leasesAfterSweep_ + 64) forgetDestroyed();
    Lease& lease = leases_[&object];
    // A stale entry (an object gone, its address reused) says nothing of this one.
    if (lease.object.get() != &object) lease = Lease{Ref<GameObject>(&object)};
    lease.number = ++nextLease_;
    return lease;
}

void PoolManager::forgetDestroyed() {
    std::erase_if(leases_, [](const auto& entry) { return entry.second.object.get() != entry.first; });
    leasesAfterSweep_ = leases_.size();
}
